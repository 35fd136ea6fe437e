#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "player/UserInfoManager.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "player/rules/stages/StageStartRules.h"

namespace ember {

namespace {

constexpr int EVENT_ID = 1;

void EnterDungeon() {
    using namespace Player::EventDungeon;
    const EventDungeonCache* dungeon = GetEventDungeonCacheByEventId(EVENT_ID);
    if (!dungeon) {
        return;
    }
    *CurrentEventDungeonCache = *dungeon;
    *Type = static_cast<int>(EntryType::FREE);
    UserInfoManager::Instance().StageStarts().StartGuildBossRaid(dungeon->StageId, false);
}

}  // namespace

/// Enters the first summon event's dungeon with a free try, as its page's enter button does once the summon
/// events are open: `show EventDungeonGallery` on the main scene.
class EventDungeonGallery : public Component {
private:
    void OnEnable() override {
        Task<> entering = GameManager::Instance().Stages().ExecuteWhenStageReadyAsync("", EnterDungeon);
    }
};

REGISTER_COMPONENT(EventDungeonGallery);

}  // namespace ember
