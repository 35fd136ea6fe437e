/*
 * Fills the lists of players, logins and cheaters from either of two forms of export. The single
 * document is loaded within one step, in which WalkExport calls back for each entry; the split
 * export is a folder with one file per entry, and its routine spreads those files over many steps.
 * Both hand a player's records to LoadUser, with one moment and one set of admins fixed for the
 * whole load. The split load clears the three lists only after its folders have been listed, so a
 * wrong folder name leaves the earlier contents in place.
 */
#include <algorithm>
#include <filesystem>

#include "core/log/DebugWrapper.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/dev/audit/ExportDocument.h"
#include "tools/dev/audit/ExportLimits.h"

namespace ember {
namespace {

/// Players loaded between two frames.
constexpr int USERS_PER_FRAME = 100;
// A step of the split load ends after an index that is a multiple of these, which includes index
// 0.
constexpr int CHEATERS_PER_FRAME = 100;
constexpr int LOGINS_PER_FRAME = 1000;

// Subfolders of a split export. The users' folder has to exist, while the other two may be
// missing.
constexpr std::string_view USERS_FOLDER = "users";
constexpr std::string_view CHEATERS_FOLDER = "cheaters";
constexpr std::string_view LOGINS_FOLDER = "loginDatas";

// A directory is listed in no particular order, so the paths are sorted to load the entries in the
// same order each time. Subfolders are left out, and a folder that cannot be opened is a
// FileError.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code reason;
    std::filesystem::directory_iterator listing(folder, reason);
    if (reason) {
        throw FileError("Cannot list the folder " + folder.string(), reason);
    }
    for (const std::filesystem::directory_entry& entry : listing) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

// The size is checked before the file is read. A parse error is thrown again with the path,
// because the parser sees only the text and could not say which player it was.
JsonObject ReadUserFile(const std::filesystem::path& file) {
    const std::string text = ExportLimits::ReadBounded(file.string(), ExportLimits::MAX_PLAYER_FILE_BYTES);
    try {
        return Json::Parse<JsonObject>(text);
    } catch (const ParseError& error) {
        throw ParseError("The player's file " + file.string() + " is damaged: " + error.what());
    }
}

/// A login file holds the record's JSON as one JSON text literal.
LastUserLoginInfo ReadLoginFile(const std::filesystem::path& file) {
    // Only the escaped quotes are undone, then the outer pair is cut off: "{\"a\":1}" becomes
    // "{"a":1}" and then {"a":1}. The closing quote therefore has to be the file's last character.
    const std::string unescaped = Replace(Files::Read(file.string()), "\\\"", "\"");
    if (unescaped.size() < 2) {
        throw ParseError("The login file " + file.string() + " is too short");
    }
    return Json::Parse<LastUserLoginInfo>(std::string_view(unescaped).substr(1, unescaped.size() - 2));
}

}  // namespace

// Until both flags are set a step does nothing and answers false, so the load waits for them.
// After that a single step does all of it.
ToolRoutine DatabaseDataTool::LoadFirebaseDatabaseRoutine() {
    return {[this](ToolProgress& progress) {
        if (!successLoadTable || !successResponseTime) {
            return false;
        }
        LoadWholeDocument(progress);
        return true;
    }};
}

void DatabaseDataTool::LoadWholeDocument(ToolProgress& progress) {
    // Taken once, so that all players are measured against the same moment however long the walk
    // lasts.
    const int64_t now = TimeManager::ServerTimeTick();
    const std::set<std::string> admins = AdminSet();
    int recent = 0;
    WalkExport(DataInputPath + "/data.json",
               {
                   .onRoot = [](const std::string& root) { DebugWrapper::Log(root); },
                   .onUsers = [&](int count) { progress.total = count; },
                   .onUser =
                       [&](const std::string&, const JsonObject& records) {
                           LoadUser(records, now, admins, recent);
                           // The walk does not return between players, so progress gets out
                           // through this callback: 250 players report at 100 and at 200. The
                           // callback may be empty.
                           if (++progress.done % USERS_PER_FRAME == 0 && onProgress) {
                               onProgress(progress);
                           }
                       },
                   .onUsersEnd =
                       [&] {
                           DebugWrapper::Log("24시간 이내 접속한 유저 수 : " + std::to_string(recent));
                           recent = 0;
                       },
                   .onCheater = [this](const std::string& authKey) { cheatUserSet.insert(authKey); },
                   .onLogin =
                       [this](const std::string& authKey, const std::string& text) {
                           LastUserLoginInfo login = Json::Parse<LastUserLoginInfo>(text);
                           // The entry's key in the export overrides any key that the record's own
                           // text holds.
                           login.AuthKey = authKey;
                           userLoginList.push_back(std::move(login));
                       },
               });
    // The cheaters may stand after the users in the document, so the players are filtered only
    // when the walk is over. If the walk throws, this is not reached.
    std::erase_if(userDataList, [this](const auto& data) { return IsCheater(*data); });
}

ToolRoutine DatabaseDataTool::LoadDataAllFromFilesRoutine() {
    // What has to survive from one step to the next. It is shared because a std::function must be
    // copyable, and its copies have to go on with the same load.
    struct SplitLoad {
        std::filesystem::path root;
        std::vector<std::filesystem::path> users;
        std::vector<std::filesystem::path> cheaters;
        std::vector<std::filesystem::path> logins;
        size_t next = 0;
        int stage = 0;
        int recent = 0;
        int64_t now = 0;
        std::set<std::string> admins;
    };
    auto load = std::make_shared<SplitLoad>();
    return {[this, load](ToolProgress& progress) {
        // The stages follow one another in this order, and START has to stay 0, the value a new
        // SplitLoad begins with.
        enum {
            START,
            USERS,
            CHEATERS,
            LOGINS
        };
        if (load->stage == START) {
            if (UserNicknameField.empty()) {
                // A refusal, not an empty export: the lists stay as they were.
                DebugWrapper::LogError("폴더 이름을 정확히 기재하세요");
                throw ArgumentError("Name the split export in the text field");
            }
            load->root = std::filesystem::path(folders.splitDumpBase + UserNicknameField);
            // Listed before the lists are cleared: a missing users' folder throws here and costs
            // nothing that was loaded before.
            load->users = FilesOf(load->root / USERS_FOLDER);
            if (std::filesystem::is_directory(load->root / CHEATERS_FOLDER)) {
                load->cheaters = FilesOf(load->root / CHEATERS_FOLDER);
            }
            if (std::filesystem::is_directory(load->root / LOGINS_FOLDER)) {
                load->logins = FilesOf(load->root / LOGINS_FOLDER);
            }
            userDataList.clear();
            userLoginList.clear();
            cheatUserSet.clear();
            load->now = TimeManager::ServerTimeTick();
            load->admins = AdminSet();
            progress.total =
                static_cast<int>(load->users.size() + load->cheaters.size() + load->logins.size());
            load->stage = USERS;
        }
        if (load->stage == USERS) {
            while (load->next < load->users.size()) {
                // Moved on before the file is read, so a file that throws is already behind the
                // position.
                const size_t index = load->next++;
                ++progress.done;
                const bool appended =
                    LoadUser(ReadUserFile(load->users[index]), load->now, load->admins, load->recent);
                // With 250 players, all appended, steps end after indexes 0, 100 and 200; the next
                // one loads the remaining 49 and goes straight on to the cheaters. A player who
                // was not appended does not end the step.
                if (appended && index % USERS_PER_FRAME == 0) {
                    DebugWrapper::LogFormat("({0}/{1}) 진행 중", index, load->users.size());
                    return false;
                }
            }
            DebugWrapper::LogFormat("유저 파일 로드 완료. (읽은 유저 수 : {0})", userDataList.size());
            load->next = 0;
            load->stage = CHEATERS;
        }
        if (load->stage == CHEATERS) {
            while (load->next < load->cheaters.size()) {
                const size_t index = load->next++;
                ++progress.done;
                // The file's name without its extension is the key, as in "abc.json" for abc. The
                // contents are not read.
                cheatUserSet.insert(load->cheaters[index].stem().string());
                if (index % CHEATERS_PER_FRAME == 0) {
                    return false;
                }
            }
            if (!load->cheaters.empty()) {
                DebugWrapper::LogFormat("치트 유저 파일 로드 완료. (읽은 유저 수 : {0})",
                                        cheatUserSet.size());
            }
            load->next = 0;
            load->stage = LOGINS;
        }
        while (load->next < load->logins.size()) {
            const size_t index = load->next++;
            ++progress.done;
            const std::filesystem::path& file = load->logins[index];
            // A login file that fails is logged and passed over, whereas a damaged player's file
            // ends the step with its exception.
            try {
                LastUserLoginInfo login = ReadLoginFile(file);
                DebugWrapper::Log(login.DeviceId.value_or("") + " " + file.string());
                userLoginList.push_back(std::move(login));
            } catch (const Error& error) {
                DebugWrapper::LogError(error.what());
            }
            if (index % LOGINS_PER_FRAME == 0) {
                DebugWrapper::LogFormat("({0}/{1}) 진행 중", index, load->logins.size());
                return false;
            }
        }
        if (!load->logins.empty()) {
            DebugWrapper::LogFormat("로그인 유저 파일 로드 완료. (읽은 유저 수 : {0})", userLoginList.size());
        }
        return true;
    }};
}

}  // namespace ember
