#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "session/SessionCalls.h"

namespace ember::vantel {
struct UserBotData;
}

namespace ember {

/// Another player's whole data, to look at or to fight, and the bots that stand in for players: their data
/// lies on the content CDN.
class OpponentCalls : public SessionCalls {
public:
    /// What the readers of an opponent take apart: the save under "data", and the server's records.
    using EnemyLoadData = std::optional<JsonObject>;

    using SessionCalls::SessionCalls;

    Task<EnemyLoadData> GetEnemyLoadData(int64_t characterId, int contentId);

    /// A bot's id is its database id. Throws for a bot without a row; a view that fails to arrive or is no
    /// JSON object gives nothing.
    Task<EnemyLoadData> GetEnemyLoadData(int64_t characterId, bool isBot, int contentId);

    /// Null for an id without a row. Rows stay for the whole run once they have been looked up.
    const vantel::UserBotData* GetUserBotDatById(int botId);

    /// The prefix of the game's language, then the id in five digits or more. Throws for an id without a row.
    std::string GetUserBotNameById(int botId);

private:
    Task<EnemyLoadData> LoadBot(int botId);

    std::map<int, const vantel::UserBotData*> _botDataByDbIdDic;
};

}  // namespace ember
