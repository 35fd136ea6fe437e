/*
 * Passes each value it is given to one widget or node of the row, then returns the row so that
 * calls can be chained. The setters use their references unchecked, so `Bind` must have filled
 * them first. The fill image, the receive button and the red dot have no setter and are driven
 * directly by the caller. The go action is the only thing kept outside the widgets, and both go
 * buttons share it.
 */
#include "screens/passes/ViewMissionPassMissionSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sdk/ui/VantelButton.h"
#include "ui/controls/UIButton.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewMissionPassMissionSlot);

void ViewMissionPassMissionSlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textExp", _textExp);
    b("_textProcessAmount", _textProcessAmount);
    b("_goBlcok", _goBlcok);
    b("_goPassDesc", _goPassDesc);
    b("_goCompleteText", _goCompleteText);
    b("ImageFillAmount", ImageFillAmount);
    b("UIButtonReceive", UIButtonReceive);
    b("UIReddot", UIReddot);
    b("moveQuestZoneBtn", moveQuestZoneBtn);
    b("moveQuestZoneGBtn", moveQuestZoneGBtn);
}

ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetTextExp(std::string_view text) {
    _textExp->SetText(text);
    return *this;
}

ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetTextProcessAmount(std::string_view text) {
    _textProcessAmount->SetText(text);
    return *this;
}

ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetActiveBlock(bool active) {
    _goBlcok->SetActive(active);
    return *this;
}

ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetActivePassDesc(bool active) {
    _goPassDesc->SetActive(active);
    return *this;
}

ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetActiveCompleteText(bool active) {
    _goCompleteText->SetActive(active);
    return *this;
}

// Acts on the row's own node, where the three setters above switch a part inside it.
ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// With `active` false the two buttons are only hidden: `action` is ignored and the stored callback
// stays as it was.
ViewMissionPassMissionSlot& ViewMissionPassMissionSlot::SetGoQuestZoneBtn(bool active,
                                                                          std::function<void()> action) {
    moveQuestZoneBtn->GetNode().SetActive(active);
    moveQuestZoneGBtn->GetNode().SetActive(active);
    if (active) {
        // The click handlers read this member at the tap, not when they are set, so a row that is
        // filled again runs its latest action.
        callback = std::move(action);
        moveQuestZoneBtn->SetOnClick(this, [this] {
            // An empty action is allowed and makes the tap do nothing; calling an empty
            // `std::function` would throw.
            if (callback) {
                callback();
            }
        });
        moveQuestZoneGBtn->SetOnClick(this, [this] {
            if (callback) {
                callback();
            }
        });
    }
    return *this;
}

}  // namespace ember
