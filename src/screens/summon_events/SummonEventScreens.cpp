/*
 * Connects the battle code's ports to the summon event popup and panel. The two functions that
 * need an open-able panel do nothing when none is found, while the run lookup goes through a
 * static function and needs no instance.
 */
#include "battle/ports/BattleHud.h"
#include "battle/ports/EventDungeonScreens.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"

namespace ember {

void BattleHud::CheckSummonEvent() {
    if (const Ref<UISummonEventListPopup> list = UIManagedPanel::Get<UISummonEventListPopup>()) {
        list->CheckSummonEvent(false, false);
    }
}

void EventDungeonScreens::OpenSummonEventDungeonPage(int eventId) {
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->OpenSummonEventPanel(eventId, UISummonEventPanel::IsLocalTime(),
                                    vantel::SummonEventContentType::Dungeon);
    }
}

std::optional<int> EventDungeonScreens::ActiveSummonEventRunId(int eventId) {
    const vantel::ActiveSummonEventDto* run = UISummonEventListPopup::ActiveEventOf(eventId);
    // The result is the run's own id, not the event id that was passed in.
    return run ? std::optional<int>(run->id) : std::nullopt;
}

}  // namespace ember
