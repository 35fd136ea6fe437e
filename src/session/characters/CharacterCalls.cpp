/*
 * Searches the account's characters for the one in play, fills the session from it, and creates
 * and first saves one where there is none. CheckCharacter only reports what the search found,
 * while CreateCharacterAsync acts on it. The field withoutSave carries a found character that has
 * no save from the search to both of them; a new search or a successful first save clears it.
 * Cancellation is rethrown, and other exceptions end as false or as an outcome with an error.
 */
#include "session/characters/CharacterCalls.h"

#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "core/time/KoreanTime.h"
#include "engine/async/Cancellation.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/util/VantelSdkUtils.h"
#include "session/QXVantelManager.h"
#include "session/login/QXVantelLogin.h"
#include "session/ports/PlayerSave.h"
#include "session/save/SaveNames.h"
#include "tables/wording/SharedRowTexts.h"

namespace ember {
namespace {

// Puts a local failure into the same record as a server conflict, so callers need to test only
// `error`.
CharacterCalls::Outcome Failure(std::string_view reason) {
    return {.error = vantel::Exception409{.code = CharacterCalls::NOT_ANSWERED_CODE,
                                          .systemMessage = std::string(reason)}};
}

// Only empty text takes the fallback: with a fallback of 1.4.0, "" gives 1.4.0 and "1.2.0" gives
// 1.2.0.
ClientVersion VersionOr(const std::string& text, const ClientVersion& fallback) {
    return text.empty() ? fallback : ClientVersion::Parse(text);
}

/// A stored table, which may or may not be compressed.
std::string Decompressed(const JsonValue& value) {
    std::string json;
    Compresson::CheckBase64AndDecompress(vantel::VantelSdkUtils::InvariantCultureToString(value), json);
    return json;
}

std::string SubDataTable() {
    // value() throws when the type has no table name, so SUB_DATA must keep one or no search can
    // finish.
    return SaveNames::GetServerTableName(LocalSaveDataType::SUB_DATA).value();
}

}  // namespace

Task<std::vector<vantel::Character>> CharacterCalls::GetCharacterListAsync() {
    std::vector<vantel::Character> list =
        co_await session.Login().GetCharacterListAsync(session.ServerKey(), Token());
    // Read after the await, once the list call is done, so the flag belongs to this answer.
    session.SetIsTester(session.Login().IsTester());
    co_return list;
}

// The client is made on the session's server when it is first taken, and only moves between characters.
Task<int> CharacterCalls::FindActivatedCharacter(vantel::ServerKey /*serverKey*/, CancellationToken token) {
    // Cleared first, or a character left from an earlier search would make this one look as if it
    // had no save.
    withoutSave.reset();
    for (const vantel::Character& character : co_await GetCharacterListAsync()) {
        const JsonValue subData =
            co_await session.TakeCloud(character.id).Save().LoadUserData(SubDataTable(), token);
        if (subData.IsNull()) {
            // Returns before TakeOver, so the session's fields are not filled yet;
            // AdoptCharacterWithoutSave does that later.
            withoutSave = character;
            co_return character.id;
        }

        const bool isOff = IsCharacterOffIn(Decompressed(subData));
        // Set for each save that is read. With 7 deleted and 9 kept, 7 sets true, 9 sets false and
        // is returned, and a later 12 is never looked at.
        session.SetIsCharacterOff(isOff);
        if (!isOff) {
            TakeOver(character);
            co_return character.id;
        }
    }
    // Reached with an empty list or when all characters are deleted.
    co_return 0;
}

void CharacterCalls::TakeOver(const vantel::Character& character) {
    const ClientVersion current = session.CurrentLoginVersion();
    session.SetCharacterId(character.id);
    session.SetCharacterServer(character.languageDivisionServerId);
    // A creation time that cannot be read is left unset, as an absent one is, rather than failing the start.
    // It comes in UTC, and the game counts in Korean time.
    if (const std::optional<DateTime> created = DateTime::TryParse(character.createdTime)) {
        // Korean time is nine hours ahead: 20:00 UTC is kept as 05:00 of the next day.
        session.SetCharacterCreatedTime(GameExtensions::ConvertUtcToKST(*created));
    }
    session.SetLastConnectedIsoString(character.lastUpdateTime);
    session.SetLastLoginVersion(VersionOr(character.lastLoginVersion, current));
    session.SetStartClientVersion(VersionOr(character.startClientVersion, current));
    session.SetStartLanguage(KvUtill::GetLanguageKeyByString(character.language));
}

Task<bool> CharacterCalls::CheckCharacter(std::function<void()> success, std::function<void()> failure) {
    int id = 0;
    try {
        id = co_await FindActivatedCharacter(session.ServerKey(), Token());
    } catch (const OperationCanceled&) {
        // Caught ahead of the general handler, so a cancelled call is not logged and returned as a
        // failed one.
        throw;
    } catch (const std::exception& error) {
        // No answer says nothing of the account, so it is not the failure callback's "none".
        DebugWrapper::LogErrorFormat("[QXVANTEL]캐릭터 정보 불러오기 실패 - {0}", error.what());
        co_return false;
    }

    // A character without a save is a creation that broke off, which the new-player road finishes.
    if (id == 0 || withoutSave) {
        // The callbacks default to empty, and calling an empty std::function throws.
        if (failure) {
            failure();
        }
        DebugWrapper::Log("[QXVANTEL]캐릭터 정보 불러오기 실패 - 활성화 된 캐릭터 없음");
        co_return false;
    }

    session.SetCharacterId(id);
    session.TakeCloud();
    if (success) {
        success();
    }
    DebugWrapper::Log("[QXVANTEL]캐릭터 정보 불러오기 성공");
    co_return true;
}

Task<CharacterCalls::Outcome> CharacterCalls::CreateCharacterAsync(std::string nickname,
                                                                   std::function<void()> success,
                                                                   int /*serverNumber*/) {
    try {
        const int id = co_await FindActivatedCharacter(session.ServerKey(), Token());
        // Tested before the id, because a character without a save also has a nonzero id and would
        // otherwise pass for a finished one and miss its first save.
        if (withoutSave) {
            co_return co_await AdoptCharacterWithoutSave(*withoutSave, std::move(success));
        }
        // An existing character wins: no second one is made and the nickname asked for is not
        // used.
        if (id != 0) {
            session.SetCharacterId(id);
            // Only for the save token and count that the read brings.
            co_await session.TakeCloud().Save().LoadUserData(
                SaveNames::GetServerTableName(LocalSaveDataType::UPLOAD_TIME).value(), Token());
            DebugWrapper::LogWarning("[QXVANTEL]이미 캐릭터가 존재합니다. 해당 캐릭터로 설정합니다");
            if (success) {
                success();
            }
            co_return Outcome{};
        }

        const Outcome made = co_await MakeCharacter(std::move(nickname));
        // A conflict goes back unchanged, so the caller can still read the server's code.
        if (made.error) {
            co_return made;
        }

        const std::vector<vantel::Character> list = co_await GetCharacterListAsync();
        if (list.empty()) {
            DebugWrapper::LogError("[QXVANTEL]캐릭터 생성 실패");
            co_return Failure("The new character is not in the list");
        }

        // The last entry is taken as the new character, which relies on the server listing it at
        // the end.
        const vantel::Character& newest = list.back();
        SetUserName(newest.nickname);
        TakeOver(newest);
        DebugWrapper::LogFormat("[QXVANTEL]캐릭터 생성 성공 - character_id : {0}", newest.id);
        // Awaited inside the try, so an upload that throws also ends as a Failure.
        co_return co_await UploadFirstSave(std::move(success));
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogErrorFormat("[QXVANTEL]캐릭터 생성 과정 중 에러 발생 - {0}", error.what());
        co_return Failure(error.what());
    }
}

Task<CharacterCalls::Outcome> CharacterCalls::MakeCharacter(std::string nickname) {
    // Only zero length counts as empty; a single space goes out as a nickname.
    if (nickname.empty()) {
        return session.Login().CreateCharacterNoNickNameAsync(session.ServerKey(), Token());
    }
    return session.Login().CreateCharacterAsync(session.ServerKey(), std::move(nickname), Token());
}

Task<CharacterCalls::Outcome> CharacterCalls::AdoptCharacterWithoutSave(vantel::Character character,
                                                                        std::function<void()> success) {
    DebugWrapper::LogWarningFormat("[QXVANTEL] Character {0} has no save yet, and is taken as new",
                                   character.id);
    // Without a nickname the user name stays as it is.
    if (!character.nickname.empty()) {
        SetUserName(character.nickname);
    }
    // Comes before the upload, which takes the cloud client without naming a character.
    TakeOver(character);
    return UploadFirstSave(std::move(success));
}

Task<CharacterCalls::Outcome> CharacterCalls::UploadFirstSave(std::function<void()> success) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // Names and values are gathered together and go up in a single request.
    SaveDataAllToList(keys, values);

    const Outcome uploaded = co_await session.TakeCloud().Save().RequestPutUserDataString(
        std::move(keys), std::move(values), Token());
    if (uploaded.error) {
        // Leaves before the reset, so withoutSave stays set and `success` is not called.
        co_return uploaded;
    }

    withoutSave.reset();
    if (success) {
        success();
    }
    co_return Outcome{};
}

Task<bool> CharacterCalls::LoadSaveToken() {
    if (session.CharacterId() == 0) {
        DebugWrapper::LogError("[QXVANTEL]세이브토큰 갱신 실패 - 캐릭터를 불러온적이 없습니다.");
        co_return false;
    }

    DebugWrapper::Log("[QXVANTEL]반텔로부터 세이브토큰 갱신 시도 ");
    // No callback is passed, since the record's text is not needed, only what the read brings with
    // it. A missing record gives false too.
    const bool isRead = co_await GetLocalData(LocalSaveDataType::UPLOAD_TIME);
    DebugWrapper::Log("[QXVANTEL]반텔로부터 세이브토큰 갱신 완료 ");
    co_return isRead;
}

Task<bool> CharacterCalls::GetLocalData(LocalSaveDataType type, TextCallback onData) {
    // Looked up before the character check, because the messages below print the name.
    const std::optional<std::string> name = SaveNames::GetServerTableName(type);
    if (!name) {
        DebugWrapper::LogErrorFormat("잘못된 로컬 데이터 타입 요청 - {0}", type);
        co_return false;
    }

    DebugWrapper::LogFormat("[QXVANTEL]반텔로부터 로컬 데이터 요청 - {0}", *name);
    if (session.CharacterId() == 0) {
        DebugWrapper::LogErrorFormat(
            "[QXVANTEL]반텔로부터 로컬 데이터 요청 실패 - {0} / 캐릭터 ID가 없습니다.", *name);
        co_return false;
    }

    std::string json;
    try {
        const JsonValue value = co_await session.TakeCloud().Save().LoadUserData(*name, Token());
        // An absent record gives false just as a failed read does; only the log tells them apart.
        if (value.IsNull()) {
            DebugWrapper::LogWarningFormat("[QXVANTEL] The cloud copy has no {0}", *name);
            co_return false;
        }
        DebugWrapper::LogFormat("[QXVANTEL]반텔로부터 로컬 데이터 수신 -protocolType {0}", *name);
        // Inside the try, so text that throws while being decompressed gives false instead of an
        // exception.
        json = Decompressed(value);
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogWarningFormat("[QXVANTEL] The cloud copy's {0} could not be read - {1}", *name,
                                       error.what());
        co_return false;
    }

    // The records hold the sign-in key, so only their size is logged.
    DebugWrapper::LogFormat("[QXVANTEL]반텔로부터 로컬 데이터 압축해제 -realData {0} bytes", json.size());
    // Outside the try, so an exception from the callback reaches the caller and is not logged as a
    // failed read. The text is a local passed by reference: a callback that keeps it must copy it.
    if (onData) {
        onData(json);
    }
    co_return true;
}

}  // namespace ember
