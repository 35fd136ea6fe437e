#include "battle/ports/BattleHud.h"
#include "screens/summon_events/UISummonEventListPopup.h"

namespace ember {

void BattleHud::CheckSummonEvent() {
    if (const Ref<UISummonEventListPopup> list = UIManagedPanel::Get<UISummonEventListPopup>()) {
        list->CheckSummonEvent(false, false);
    }
}

}  // namespace ember
