#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/routes/ToolExports.h"
#include "backend/world/World.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "tests/support/Tables.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"
#include "tools/dev/ToolOperations.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/drive/Census.h"

// The operator's audit of the whole world: the backend's export of its 10,000 characters loaded by the tool,
// and every audit run over it (time), with the process's peak memory (peak_mb).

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

void AuditWorldExport(benchmark::State& state) {
    const TemporaryFolder folder;
    {
        backend::LocalBackend server(
            {.dataFolder = folder.Path(), .seed = WORLD_SEED, .worldSize = backend::World::SIZE});
        server.Operate([](backend::Context& context) { backend::ToolExports::Write(context); });
    }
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
        tool.LoadDataAll();
        RunToEnd(tool);
        for (const ToolOperation& operation : ToolOperations::All()) {
            if (std::ranges::find(NOT_AUDITS, operation.name) == std::end(NOT_AUDITS)) {
                operation.run(tool, AUDITED_NUMBER);
                RunToEnd(tool);
            }
        }
        state.counters["players"] = static_cast<double>(tool.userDataList.size());
    }
    state.counters["peak_mb"] = static_cast<double>(Census::Take().peakResidentKb) / KB_PER_MB;
}
BENCHMARK(AuditWorldExport)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
