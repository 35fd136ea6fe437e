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
#include "tools/dev/audit/ExportLimits.h"

namespace ember {
namespace {

/// Players loaded between two frames.
constexpr int USERS_PER_FRAME = 100;
constexpr int CHEATERS_PER_FRAME = 100;
constexpr int LOGINS_PER_FRAME = 1000;

constexpr std::string_view USERS_FOLDER = "users";
constexpr std::string_view CHEATERS_FOLDER = "cheaters";
constexpr std::string_view LOGINS_FOLDER = "loginDatas";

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
    const std::string unescaped = Replace(Files::Read(file.string()), "\\\"", "\"");
    if (unescaped.size() < 2) {
        throw ParseError("The login file " + file.string() + " is too short");
    }
    return Json::Parse<LastUserLoginInfo>(std::string_view(unescaped).substr(1, unescaped.size() - 2));
}

}  // namespace

/// The single document, loaded once the tables and the server time are there.
struct DatabaseDataTool::Loaded {
    JsonObject document;
    std::vector<std::string> roots;
    size_t root = 0;
    size_t next = 0;
    int recent = 0;
    int64_t now = 0;
    std::set<std::string> admins;
};

ToolRoutine DatabaseDataTool::LoadFirebaseDatabaseRoutine() {
    auto load = std::make_shared<Loaded>();
    auto started = std::make_shared<bool>(false);
    return {[this, load, started](ToolProgress& progress) {
        if (!*started) {
            if (!successLoadTable || !successResponseTime) {
                return false;
            }
            load->document = ReadExport();
            load->now = TimeManager::ServerTimeTick();
            load->admins = AdminSet();
            for (const auto& [key, value] : load->document) {
                load->roots.push_back(key);
            }
            if (const JsonValue* users = load->document.Find(std::string(ROOT_FIREBASE_USER_DATA_PATH))) {
                progress.total = users->IsObject() ? static_cast<int>(users->AsObject().size()) : 0;
            }
            *started = true;
        }
        while (load->root < load->roots.size()) {
            const std::string& key = load->roots[load->root];
            const JsonValue& value = load->document.At(key);
            if (load->next == 0) {
                DebugWrapper::Log(key);
            }
            if (key == ROOT_FIREBASE_USER_DATA_PATH) {
                const JsonObject& users = value.AsObject();
                const size_t end = std::min(users.size(), load->next + USERS_PER_FRAME);
                auto entry = std::next(users.begin(), static_cast<std::ptrdiff_t>(load->next));
                for (; load->next < end; ++load->next, ++entry) {
                    LoadUser(entry->second.AsObject(), load->now, load->admins, load->recent);
                    progress.done = static_cast<int>(load->next) + 1;
                }
                if (load->next < users.size()) {
                    return false;
                }
                DebugWrapper::Log("24시간 이내 접속한 유저 수 : " + std::to_string(load->recent));
                load->recent = 0;
            } else if (key == ROOT_CHEAT_USER_DATA_PATH) {
                for (const auto& [authKey, record] : value.AsObject()) {
                    cheatUserSet.insert(authKey);
                }
            } else if (key == ROOT_CHEAT_USER_LOGIN_PATH) {
                for (const auto& [authKey, record] : value.AsObject()) {
                    LastUserLoginInfo login = Json::Parse<LastUserLoginInfo>(record.AsString());
                    login.AuthKey = authKey;
                    userLoginList.push_back(std::move(login));
                }
            }
            ++load->root;
            load->next = 0;
        }
        std::erase_if(userDataList, [this](const auto& data) { return IsCheater(*data); });
        return true;
    }};
}

ToolRoutine DatabaseDataTool::LoadDataAllFromFilesRoutine() {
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
        enum {
            START,
            USERS,
            CHEATERS,
            LOGINS
        };
        if (load->stage == START) {
            if (UserNicknameField.empty()) {
                DebugWrapper::LogError("폴더 이름을 정확히 기재하세요");
                return true;
            }
            load->root = std::filesystem::path(folders.splitDumpBase + UserNicknameField);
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
                const size_t index = load->next++;
                ++progress.done;
                const bool appended =
                    LoadUser(ReadUserFile(load->users[index]), load->now, load->admins, load->recent);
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
