/*
 * Runs the developer tools as one process, from parsed options to an exit status. RunTools starts
 * the engine, loads the shipped tables and texts, builds one player state and hands it to a
 * DatabaseDataTool, so every operation of a run works on the same loaded data. Control then goes
 * either to the window, which receives the operations with its own options, or to RunOperation for
 * each call in the order given. That helper starts the operation, ticks the tool until no routine
 * is left and prints the rows if they were shown anew. Errors are thrown to the caller and end the
 * run before later operations.
 */
#include "tools/dev/ToolProgram.h"

#include <filesystem>
#include <ostream>

#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Errors.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "tables/GameTables.h"
#include "tables/TableCaches.h"
#include "tables/format/TableFormat.h"
#include "tools/dev/OperatorClient.h"
#include "tools/dev/ToolOperations.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/dev/window/ToolWindow.h"

namespace ember {
namespace {

constexpr int PROGRESS_BAR_WIDTH = 40;
constexpr std::string_view DEFAULT_SPLIT_BASE = "/datas/split/";
constexpr std::string_view OPERATOR_KEY_FILE = "operator.key";

/// Every table from the holders that ship with the game, as the game reads them when it has no download.
void LoadShippedTables() {
    for (const TableFormat* table : TableFormat::All()) {
        GameTables::Adopt(table->Name(), table->LoadHolder()->GetRuntimeDictionaryObject());
    }
    TableCaches::MakeCacheTable();
    LocalizationReader::SetDatas(LocalizationDataSO::Load().RuntimeDictionary);
}

void DrawProgress(std::ostream& stream, std::string_view name, ToolProgress progress) {
    // Multiplying before dividing keeps the integer division from cutting the share to zero: 50 of
    // 200 gives 2000 / 200 = 10 filled places out of 40. A total of zero draws an empty bar
    // instead of dividing by zero.
    const int filled = progress.total > 0 ? progress.done * PROGRESS_BAR_WIDTH / progress.total : 0;
    // The carriage return redraws over the same console line, so the caller has to end that line
    // once the work is over.
    stream << '\r' << name << " [" << std::string(static_cast<size_t>(filled), '#')
           << std::string(static_cast<size_t>(PROGRESS_BAR_WIDTH - filled), ' ') << "] " << progress.done
           << '/' << progress.total << std::flush;
}

void PrintRows(std::ostream& out, const DatabaseDataTool& tool) {
    for (int index = 0; index < tool.OnGetItemCount(); ++index) {
        const DatabaseDataToolSlotData& row = tool.RowAt(index);
        out << DatabaseDataTool::DefaultTextOf(index, row) << '\t' << DatabaseDataTool::ValueTextOf(row)
            << '\n';
    }
}

void PrintOperations(std::ostream& out) {
    for (const ToolOperation& operation : ToolOperations::All()) {
        out << operation.name << (operation.takesArgument ? ":N" : "") << "\t" << operation.description
            << '\n';
    }
}

RestoreUploader MakeUploader(const ToolOptions& options) {
    // Without a URL the failure waits until a restore is really tried, so audits and exports still
    // run with no backend.
    if (options.backendUrl.empty()) {
        return [](const std::string&, const JsonObject&) {
            throw ArgumentError("A restore needs the backend's --backend URL");
        };
    }
    const std::string keyFile = options.operatorKeyFile.empty()
                                    ? options.dataFolder + "/" + std::string(OPERATOR_KEY_FILE)
                                    : options.operatorKeyFile;
    // The key is read here, before any operation runs, even if none of them restores a player. The
    // client is shared because a std::function must be copyable, and copies of the uploader then
    // use the same client.
    auto client = std::make_shared<OperatorClient>(options.backendUrl, OperatorClient::ReadKey(keyFile));
    return [client](const std::string& authKey, const JsonObject& records) {
        client->RestorePlayer(authKey, records);
    };
}

void RunOperation(DatabaseDataTool& tool, std::string_view call, std::ostream& out, std::ostream& progress) {
    const auto [name, number] = ToolOperations::Split(call);
    const ToolOperation& operation = ToolOperations::Find(name);
    // Both mismatches are refused before anything runs: a missing number for an operation that
    // takes one, and a number given to one that takes none.
    if (operation.takesArgument != number.has_value()) {
        throw ArgumentError(std::string(name) + (operation.takesArgument ? " takes a number: " + name + ":N"
                                                                         : " takes no number"));
    }
    // The version from before the run tells afterwards whether this operation showed rows.
    const int shown = tool.RowsVersion();
    bool drewProgress = false;
    tool.onProgress = [&](const ToolProgress& done) {
        DrawProgress(progress, name, done);
        drewProgress = true;
    };
    // A quick operation is finished when this returns; a long one has only filled a routine slot,
    // which the loop below drives.
    operation.run(tool, number.value_or(0));
    while (tool.IsBusy()) {
        // The last tick removes the finished routine and its progress with it. The total from
        // before that tick therefore stands in, so that 180 of 200 ends as 200 of 200.
        const ToolProgress before = tool.Progress();
        tool.Tick();
        const ToolProgress after = tool.IsBusy() ? tool.Progress() : ToolProgress{before.total, before.total};
        if (after.total > 0) {
            tool.onProgress(after);
        }
    }
    // The callback refers to locals of this call, so it is emptied before they go out of scope.
    tool.onProgress = {};
    if (drewProgress) {
        progress << '\n';
    }
    // An unchanged version means the list still holds an earlier operation's rows, which would
    // otherwise be printed a second time.
    if (tool.RowsVersion() != shown) {
        PrintRows(out, tool);
    }
}

// A picture path or a scene implies the window even when operations are given, because both only
// have a meaning there.
bool OpensWindow(const ToolOptions& options) {
    return options.window || !options.shotPath.empty() || !options.scene.empty() ||
           options.operations.empty();
}

ToolWindowOptions WindowOptionsOf(const ToolOptions& options) {
    return {
        .shotPath = options.shotPath,
        .operations = options.operations,
        .scene = options.scene,
        .frames = options.frames,
        .tidy = options.tidy,
    };
}

}  // namespace

int RunTools(const ToolOptions& options, std::ostream& out, std::ostream& progress) {
    // Listing needs neither a data folder nor an engine, so it is answered before both are checked
    // or started.
    if (options.listCommands) {
        PrintOperations(out);
        return EXIT_SUCCESS;
    }
    if (!std::filesystem::is_directory(options.dataFolder)) {
        throw FileError("There is no folder " + options.dataFolder);
    }
    DataFolder dataFolder(options.dataFolder);
    Engine engine;
    LoadShippedTables();

    Node* userNode = Node::Create("UserInfoManager");
    // The window's demos load scenes of their own, and the player state outlives them.
    userNode->SetPersistent();
    UserInfoManager& user = *userNode->AddComponent<UserInfoManager>();
    DatabaseToolFolders folders{
        .dataFolder = options.dataFolder,
        .splitDumpBase = options.splitDumpBase.empty() ? options.dataFolder + std::string(DEFAULT_SPLIT_BASE)
                                                       : options.splitDumpBase,
        .workingFolder = std::filesystem::current_path().string(),
    };
    // The tool keeps a reference to the player state, so that component has to outlive it.
    DatabaseDataTool tool(user, folders, MakeUploader(options));
    tool.UserNicknameField = options.input;
    tool.successResponseTime = true;
    // The input and output paths are set here, and the operations build their file names from
    // them.
    tool.OnLoad();
    tool.OnTablesLoaded();
    if (OpensWindow(options)) {
        return RunToolWindow(engine, tool, WindowOptionsOf(options), out);
    }
    for (const std::string& call : options.operations) {
        RunOperation(tool, call, out, progress);
    }
    return EXIT_SUCCESS;
}

}  // namespace ember
