#include "engine/async/Task.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "screens/event_dungeon/UIEventDungeonRankingListPopup.h"
#include "screens/summon_events/SummonEventContentDungeon.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace {

constexpr int EVENT_ID = 1;

/// The server's running events, as the main screen's icon would fetch them, give the pages their end.
Task<> FetchEventEnd() {
    UISummonEventListPopup::CachedResponseGetSummonEvent =
        co_await QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEvent();
    if (const vantel::ActiveSummonEventDto* run = UISummonEventListPopup::ActiveEventOf(EVENT_ID)) {
        UISummonEventPanel::SummonEventFinishTime = SummonEventTimes::Shown(run->contentFinishedTime, false);
    }
}

Task<> OpenRanking() {
    co_await FetchEventEnd();
    if (const Ref<UIEventDungeonRankingListPopup> popup =
            UIManagedPanel::Get<UIEventDungeonRankingListPopup>()) {
        popup->Open(EVENT_ID, {});
    }
}

}  // namespace

/// The first summon event's dungeon page over the local backend, as its panel shows it once the summon events
/// are open: `show EventDungeonPageGallery` on the main scene.
class EventDungeonPageGallery : public Component {
public:
    void Bind(Bindings& b) override { b("page", page); }

private:
    void OnEnable() override { Task<> opening = OpenDungeonPage(page); }

    static Task<> OpenDungeonPage(Ref<SummonEventContentDungeon> dungeon) {
        co_await FetchEventEnd();
        if (dungeon) {
            dungeon->Show(EVENT_ID, {});
        }
    }

    Ref<SummonEventContentDungeon> page;
};

/// The first summon event's dungeon ranking over the local backend, as the page's ranking button opens it:
/// `show EventDungeonRankingGallery` on the main scene.
class EventDungeonRankingGallery : public Component {
private:
    void OnEnable() override { Task<> opening = OpenRanking(); }
};

REGISTER_COMPONENT(EventDungeonPageGallery);
REGISTER_COMPONENT(EventDungeonRankingGallery);

}  // namespace ember
