#include "engine/async/Task.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "screens/summon_events/SummonEventContentDungeon.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"

namespace ember {

/// The first summon event's dungeon page over the local backend, as its panel shows it once the summon events
/// are open: `show EventDungeonPageGallery` on the main scene.
class EventDungeonPageGallery : public Component {
public:
    void Bind(Bindings& b) override { b("page", page); }

private:
    static constexpr int EVENT_ID = 1;

    void OnEnable() override { Task<> opening = OpenDungeonPage(page); }

    /// The server's running events, as the main screen's icon would fetch them, give the page its end.
    static Task<> OpenDungeonPage(Ref<SummonEventContentDungeon> dungeon) {
        UISummonEventListPopup::CachedResponseGetSummonEvent =
            co_await QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEvent();
        if (const vantel::ActiveSummonEventDto* run = UISummonEventListPopup::ActiveEventOf(EVENT_ID)) {
            UISummonEventPanel::SummonEventFinishTime =
                SummonEventTimes::Shown(run->contentFinishedTime, false);
        }
        if (dungeon) {
            dungeon->Show(EVENT_ID, {});
        }
    }

    Ref<SummonEventContentDungeon> page;
};

REGISTER_COMPONENT(EventDungeonPageGallery);

}  // namespace ember
