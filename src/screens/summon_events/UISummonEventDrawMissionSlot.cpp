/*
 * Passes what its caller decides straight to the bound widgets and keeps no mission state of its
 * own, so a slot used again shows the former mission's values until the setters are called anew.
 * Setters return the slot, so that one chain can fill it.
 */
#include "screens/summon_events/UISummonEventDrawMissionSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(UISummonEventDrawMissionSlot);

void UISummonEventDrawMissionSlot::Bind(Bindings& b) {
    b("_uiItemSlot", _uiItemSlot);
    b("_goGlow", _goGlow);
    b("_textMission", _textMission);
    b("_buttonSlot", _buttonSlot);
    b("_redDot", _redDot);
}

UISummonEventDrawMissionSlot& UISummonEventDrawMissionSlot::SetActiveGlow(bool active) {
    _goGlow->SetActive(active);
    return *this;
}

UISummonEventDrawMissionSlot& UISummonEventDrawMissionSlot::SetTextMission(std::string_view text) {
    _textMission->SetText(text);
    return *this;
}

UISummonEventDrawMissionSlot& UISummonEventDrawMissionSlot::SetOnClick(std::function<void()> action) {
    _buttonSlot->ReplaceOnClick(this, std::move(action));
    return *this;
}

UISummonEventDrawMissionSlot& UISummonEventDrawMissionSlot::SetRedDot(bool active) {
    // The node is switched together with the dot's own state, and comes first so that Show(true)
    // runs on a node already switched on.
    _redDot->GetNode().SetActive(active);
    _redDot->Show(active);
    return *this;
}

UISummonEventDrawMissionSlot& UISummonEventDrawMissionSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
