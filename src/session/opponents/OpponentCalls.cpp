/*
 * Loads the save of an opponent, either a real player or a bot, into one shape that callers read
 * alike. A player's data comes from the cloud's save requests. A bot's comes from a file whose
 * address is built from its row in the shared tables, and those rows are remembered by database id
 * in a map that the name lookup shares. An answer that is no JSON object becomes an empty
 * optional, while an unknown bot id throws.
 */
#include "session/opponents/OpponentCalls.h"

#include "core/texts/LocalizationReader.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/platform/HttpMessages.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/Req.h"
#include "sdk/web/VantelManager.h"
#include "session/QXVantelManager.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

/// Bots have no guild.
constexpr const char* GUILD_NAME_KEY = "guildName";

OpponentCalls::EnemyLoadData ObjectOf(const JsonValue& value) {
    if (!value.IsObject()) {
        return std::nullopt;
    }
    return value.AsObject();
}

/// A file that cannot be read counts as none.
OpponentCalls::EnemyLoadData ReadObject(const std::string& body) {
    try {
        return ObjectOf(Json::Parse<JsonValue>(body));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

Task<OpponentCalls::EnemyLoadData> OpponentCalls::GetEnemyLoadData(int64_t characterId, int contentId) {
    return GetEnemyLoadData(characterId, false, contentId);
}

// The loads are awaited inside the try, since only then do errors raised while they run reach
// these handlers. KeyNotFoundError from LoadBot has no handler here, so an unknown bot stays
// distinct from a view that failed to arrive.
Task<OpponentCalls::EnemyLoadData> OpponentCalls::GetEnemyLoadData(int64_t characterId, bool isBot,
                                                                   int contentId) {
    // A view that does not arrive, or arrives garbled, is no view: the caller refuses as for any other.
    try {
        if (isBot) {
            co_return co_await LoadBot(static_cast<int>(characterId));
        }
        const JsonValue answer =
            co_await session.TakeCloud().Save().LoadEnemyUserDataAll(characterId, contentId, Token());
        co_return ObjectOf(answer);
    } catch (const HttpError&) {
        co_return std::nullopt;
    } catch (const JsonError&) {
        co_return std::nullopt;
    }
}

Task<OpponentCalls::EnemyLoadData> OpponentCalls::LoadBot(int botId) {
    const vantel::UserBotData* bot = GetUserBotDatById(botId);
    if (!bot) {
        throw KeyNotFoundError(Format("No bot has the id {0}", botId));
    }

    const std::string url = vantel::VantelManager::Get().SharedStorage().cdnBaseUrl + bot->dataUrl;
    const std::string body = co_await vantel::Req().GetBuffer(Token(), url);
    EnemyLoadData loaded = ReadObject(body);
    // The key is set even when the file lacks it and replaces whatever the file held, so readers
    // find an empty guild name for a bot.
    if (loaded) {
        (*loaded)[GUILD_NAME_KEY] = JsonValue();
    }
    co_return loaded;
}

// Only rows that were found are remembered. An id without a row goes to the table again on each
// call, so a miss is not fixed for good.
const vantel::UserBotData* OpponentCalls::GetUserBotDatById(int botId) {
    if (const auto cached = _botDataByDbIdDic.find(botId); cached != _botDataByDbIdDic.end()) {
        return cached->second;
    }
    const vantel::UserBotData* row =
        vantel::VantelStaticData::Get().Shared().userBotData.Find(&vantel::UserBotData::dbId, botId);
    if (row) {
        _botDataByDbIdDic.emplace(botId, row);
    }
    return row;
}

std::string OpponentCalls::GetUserBotNameById(int botId) {
    const vantel::UserBotData* bot = GetUserBotDatById(botId);
    if (!bot) {
        throw KeyNotFoundError(Format("No bot has the id {0}", botId));
    }
    // A negative index turns into a huge number here, so the one comparison below covers both
    // ends, and a language without a prefix yields an empty one.
    const auto language = static_cast<size_t>(LocalizationReader::LanguageIndex());
    const std::string prefix =
        language < bot->localizedNamePrefixs.size() ? bot->localizedNamePrefixs[language] : std::string();
    // The number is the row's own id, not the database id passed in: a row with id 42 gives the
    // prefix and 00042, and 123456 keeps its six digits.
    return prefix + Format("{0:00000}", bot->id);
}

}  // namespace ember
