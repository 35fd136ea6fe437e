/*
 * Passes an event's icon state to the HUD icons, told apart by node name because both events use
 * the same component class.
 */
#include "player/ports/ConsumeEventScreens.h"

#include "engine/scene/Node.h"
#include "screens/consume_event/UIConsumeEventIcon.h"

namespace ember {
namespace {

/// The HUD's node of each event's icon.
const char* IconNodeOf(LoginModels::ConsumeEventType eventType) {
    return eventType == LoginModels::ConsumeEventType::SevenDayConsumeEvent ? "consumeEventIcon"
                                                                            : "amountEventIcon";
}

}  // namespace

void ConsumeEventScreens::SetActiveIcon(LoginModels::ConsumeEventType eventType, bool active,
                                        bool needRedDot) {
    // Hidden icons are searched too; otherwise one that was switched off could not be found to
    // show it again.
    for (UIConsumeEventIcon* icon : Node::FindComponents<UIConsumeEventIcon>(Inactive::INCLUDE)) {
        if (icon->GetNode().Name() == IconNodeOf(eventType)) {
            icon->SetActiveIcon(active, eventType, needRedDot);
        }
    }
}

}  // namespace ember
