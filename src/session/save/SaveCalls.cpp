/*
 * Uploads the character's records to the cloud and reads the cloud copy back. `SaveData` wraps
 * `Send`, which makes sure a character id is known and then lets `Upload` compress the records and
 * send them. On the way back the result narrows from an error text to a bool, which the caller and
 * the callback both get. The reading calls do without this wrapping, so their errors reach whoever
 * awaits them.
 */
#include "session/save/SaveCalls.h"

#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "engine/async/Cancellation.h"
#include "engine/base/Strings.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "session/QXVantelManager.h"
#include "session/characters/CharacterCalls.h"
#include "session/status/StatusCalls.h"

namespace ember {
namespace {

/// The records hold the sign-in key, so an upload is logged by the names and sizes of its tables.
std::string Describe(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    // Both lists must be equally long, as `keys` alone bounds the loop. A key `stat` with a
    // 120-byte value gives `stat (120 bytes)`; the size is the compressed one, since `Upload`
    // compresses before it logs.
    std::vector<std::string> parts;
    for (size_t i = 0; i < keys.size(); ++i) {
        parts.push_back(Format("{0} ({1} bytes)", keys[i], values[i].size()));
    }
    return Join(", ", parts);
}

// An object with even one table counts as a copy, whatever that table holds.
bool IsEmptyCopy(const JsonValue& data) {
    return data.IsNull() || (data.IsObject() && data.AsObject().empty()) ||
           (data.IsString() && IsBlank(data.AsString()));
}

}  // namespace

// Every path ends with the callback: screens lock input or hold a step until they hear it.
Task<bool> SaveCalls::SaveData(SaveDataMap dataMap, SaveCallback onSend) {
    const bool isStored = co_await Send(std::move(dataMap));
    // Calling an empty `std::function` throws, and `onSend` is empty by default.
    if (onSend) {
        onSend(isStored);
    }
    co_return isStored;
}

Task<bool> SaveCalls::Send(SaveDataMap dataMap) {
    // Tested before the lookup, so an empty map cannot bring up the quit popup.
    if (dataMap.empty()) {
        DebugWrapper::Log("[QXVANTEL]저장을 시도했지만 저장할 데이터가 없습니다.");
        co_return false;
    }
    // `MISSING` and `FAILED` end alike here; the popup that sets them apart has been shown by
    // then.
    if (co_await FindCharacter() != Lookup::FOUND) {
        co_return false;
    }

    const std::optional<std::string> failure = co_await Upload(std::move(dataMap));
    if (failure) {
        DebugWrapper::LogErrorFormat("[QXVANTEL]반텔 데이터 전송 실패 - {0}", *failure);
    } else {
        DebugWrapper::Log("[QXVANTEL]반텔 데이터 전송 완료");
    }
    co_return !failure;
}

Task<SaveCalls::Lookup> SaveCalls::FindCharacter() {
    // A known id skips the loop. If the third lookup answers 77, that id is stored and the
    // condition stops a fourth; an answer of 0 leads straight to the next attempt.
    for (int attempt = 1; session.CharacterId() == 0 && attempt <= MAX_CHARACTER_LOOKUPS; ++attempt) {
        DebugWrapper::LogFormat("[QXVANTEL]반텔 캐릭터 정보 접근 재시도 - {0}", attempt);
        try {
            const int id =
                co_await session.Of<CharacterCalls>().FindActivatedCharacter(session.ServerKey(), Token());
            if (id != 0) {
                session.SetCharacterId(id);
                DebugWrapper::LogFormat("[QXVANTEL]반텔 캐릭터 정보 접근 재시도 성공 - {0}", id);
            }
        } catch (const OperationCanceled&) {
            throw;
        } catch (const std::exception& error) {
            // A failed lookup is a failed upload: the scheduler tries it again later.
            DebugWrapper::LogErrorFormat("[QXVANTEL]반텔 데이터 전송 실패 - {0}", error.what());
            co_return Lookup::FAILED;
        }
    }

    // Still 0 here means that all the lookups answered 0, as one that threw has returned already.
    if (session.CharacterId() == 0) {
        DebugWrapper::LogErrorFormat("[QXVANTEL] {0}번 시도했으나 캐릭터 정보를 찾지 못했습니다.",
                                     MAX_CHARACTER_LOOKUPS);
        session.Of<StatusCalls>().ShowQuitConfirmPopup();
        co_return Lookup::MISSING;
    }
    co_return Lookup::FOUND;
}

Task<std::optional<std::string>> SaveCalls::Upload(SaveDataMap dataMap) {
    try {
        vantel::SaveRequests& save = session.TakeCloud().Save();
        std::vector<std::string> keys;
        std::vector<std::string> values;
        // Filling both lists in one pass keeps `keys[i]` paired with `values[i]`.
        for (const auto& [key, json] : dataMap) {
            keys.push_back(key);
            values.push_back(Compresson::CompressString(json));
        }

        DebugWrapper::LogFormat("[QXVANTEL]반텔 데이터 마무리 전송 - {0}", Describe(keys, values));
        // The refusal comes back as a value here, not as a throw. The lists are moved only now,
        // after the log line has read them.
        const vantel::Vantel409Exception outcome =
            co_await save.RequestPutUserDataString(std::move(keys), std::move(values), Token());
        if (outcome.error) {
            co_return outcome.error->systemMessage;
        }
        co_return std::nullopt;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        co_return std::string(error.what());
    }
}

Task<> SaveCalls::LoadDataFromVantel(DataCallback onData, std::function<void()> failure) {
    // Nothing is caught here: when the read throws, neither `failure` nor `onData` runs.
    const JsonValue data = co_await session.TakeCloud().Save().LoadUserDataAll(Token());
    if (IsEmptyCopy(data)) {
        if (failure) {
            failure();
        }
        co_return;
    }
    if (onData) {
        onData(data);
    }
}

Task<vantel::ServerDataWrapper> SaveCalls::LoadServerDataAsync() {
    return Cloud<vantel::AccountRequests>().LoadServerDataAsync(Token());
}

Task<std::optional<vantel::ServerDataWrapper>> SaveCalls::CloudDataAsync() {
    return Cloud<vantel::AccountRequests>().CloudDataAsync(Token());
}

Task<vantel::ResponseBase> SaveCalls::SyncDeviceAsync(std::string instanceId, std::string gaid,
                                                      std::string asid, std::string idfa, std::string idfv) {
    return Cloud<vantel::AccountRequests>().SyncDevice(instanceId, gaid, asid, idfa, idfv, Token());
}

}  // namespace ember
