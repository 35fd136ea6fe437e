#include "engine/json/JsonValue.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/ports/BattleFieldScreens.h"
#include "player/ports/BossRaidEvents.h"
#include "player/ports/ChatEvents.h"
#include "player/ports/ItemSpending.h"
#include "player/ports/LoginModels.h"

// What the login and the game's actions tell the beast demon event model. The counts are started and not
// awaited: a report must never hold up the action that made it.

namespace ember {

namespace {

using Player::BeastDemonEvent;
using vantel::MissionPassMissionType;

void Count(MissionPassMissionType type, int64_t amount) {
    Task<> report = BeastDemonEvent::AsyncQuestClear(type, amount);
}

}  // namespace

void LoginModels::InitBeastDemonEvent(const JsonValue& beastDemonEvent) {
    BeastDemonEvent::Init(beastDemonEvent.As<std::optional<vantel::ResponseBeastDemonEventDto>>());
}

void CountChatInputForBeastDemonEvent() {
    Count(MissionPassMissionType::InputChat, 1);
}

void CountBossRaidClearForBeastDemonEvent() {
    Count(MissionPassMissionType::ClearBossRaid, 1);
}

void CountChallengeKeysForBeastDemonEvent(int64_t count) {
    Count(MissionPassMissionType::UseChallengeKey, count);
}

void BattleFieldScreens::CountBattleFieldChallengeForBeastDemonEvent() {
    Count(MissionPassMissionType::ChallengeBattlefield, 1);
}

}  // namespace ember
