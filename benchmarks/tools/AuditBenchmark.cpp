#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "backend/LocalBackend.h"
#include "backend/routes/ToolExports.h"
#include "backend/world/World.h"
#include "engine/base/Errors.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "tests/support/Tables.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"
#include "tools/dev/ToolOperations.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/drive/Census.h"

// The operator's audit of the whole world: the backend's export of its 10,000 characters loaded by the tool,
// and every audit run over it (time; load_s of it the load), with the process's peak memory (peak_mb).

namespace ember {
namespace {

constexpr uint64_t WORLD_SEED = 1;
constexpr double KB_PER_MB = 1024;
/// The audits that take a number get one that the world holds.
constexpr int AUDITED_NUMBER = 22;
/// Operations that are no audit of the loaded players.
constexpr std::string_view NOT_AUDITS[] = {
    "LoadDataAll",         "LoadDataAllFromFiles",     "LoadUserDataByNickname",    "LoadUserDataByAuthKey",
    "LoadUserNicknameAll", "SaveUserDataIndivisually", "ProcessThanksGivingBugUser"};

void RunToEnd(DatabaseDataTool& tool) {
    while (tool.IsBusy()) {
        tool.Tick();
    }
}

/// A compare refuses the file of an export that found nobody, as in a world where no one has gained gold; it
/// has read the file and the players all the same.
bool RunAudit(DatabaseDataTool& tool, const ToolOperation& operation) {
    try {
        operation.run(tool, AUDITED_NUMBER);
        RunToEnd(tool);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// In a process of its own, so that the backend's memory is no part of the tool's peak.
void WriteWorldExport(const std::string& folder) {
    const pid_t child = fork();
    if (child == 0) {
        int written = EXIT_FAILURE;
        try {
            backend::LocalBackend server(
                {.dataFolder = folder, .seed = WORLD_SEED, .worldSize = backend::World::SIZE});
            server.Operate([](backend::Context& context) { backend::ToolExports::Write(context); });
            written = EXIT_SUCCESS;
        } catch (...) {
        }
        _exit(written);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw std::runtime_error("The backend did not write its export");
    }
}

void AuditWorldExport(benchmark::State& state) {
    const TemporaryFolder folder;
    WriteWorldExport(folder.Path());
    for (auto iteration : state) {
        TestEngine engine;
        LoadShippedTables();
        LoadShippedTexts();
        UserInfoManager& user = *Node::Create("UserInfoManager")->AddComponent<UserInfoManager>();
        DatabaseDataTool tool(user, {.dataFolder = folder.Path(), .workingFolder = folder.Path()},
                              [](const std::string&, const JsonObject&) {});
        // The listing that the scene writes at its load is no part of the audit.
        tool.SetFolders();
        tool.OnTablesLoaded();
        tool.successResponseTime = true;
        const auto start = std::chrono::steady_clock::now();
        tool.LoadDataAll();
        RunToEnd(tool);
        state.counters["load_s"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int refused = 0;
        for (const ToolOperation& operation : ToolOperations::All()) {
            if (std::ranges::find(NOT_AUDITS, operation.name) == std::end(NOT_AUDITS)) {
                refused += RunAudit(tool, operation) ? 0 : 1;
            }
        }
        state.counters["players"] = static_cast<double>(tool.userDataList.size());
        state.counters["refused"] = refused;
    }
    state.counters["peak_mb"] = static_cast<double>(Census::Take().peakResidentKb) / KB_PER_MB;
}
BENCHMARK(AuditWorldExport)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
