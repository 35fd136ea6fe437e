/*
 * Hands each value to one widget of the level's row and returns the row for chaining. The reward
 * slots and red dots are only bound here; they are public lists that the caller fills, with the
 * premium and normal sides kept apart. `Bind` has to come first, as no setter checks its
 * reference.
 */
#include "screens/passes/ViewMissionPassRewardSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewMissionPassRewardSlot);

void ViewMissionPassRewardSlot::Bind(Bindings& b) {
    b("_textNumber", _textNumber);
    b("_goOnLine", _goOnLine);
    b("_goOnNumberBack", _goOnNumberBack);
    b("_goBlock", _goBlock);
    b("_buttonBlock", _buttonBlock);
    b("_imageBack", _imageBack);
    b("PremiumUIItemSlots", PremiumUIItemSlots);
    b("NormalUIItemSlots", NormalUIItemSlots);
    b("PremiumRedDots", PremiumRedDots);
    b("NormalRedDots", NormalRedDots);
}

ViewMissionPassRewardSlot& ViewMissionPassRewardSlot::SetTextNumber(std::string_view text) {
    _textNumber->SetText(text);
    return *this;
}

ViewMissionPassRewardSlot& ViewMissionPassRewardSlot::SetActiveOnLine(bool active) {
    _goOnLine->SetActive(active);
    return *this;
}

ViewMissionPassRewardSlot& ViewMissionPassRewardSlot::SetActiveOnNumber(bool active) {
    _goOnNumberBack->SetActive(active);
    return *this;
}

ViewMissionPassRewardSlot& ViewMissionPassRewardSlot::SetActiveBlock(bool active) {
    _goBlock->SetActive(active);
    return *this;
}

// Goes through the image's own enabled flag, while the setters above change the active state of a
// node.
ViewMissionPassRewardSlot& ViewMissionPassRewardSlot::SetEnabledBack(bool enabled) {
    _imageBack->SetEnabled(enabled);
    return *this;
}

ViewMissionPassRewardSlot& ViewMissionPassRewardSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// Replacing matters when the same row is filled more than once: an added action would run together
// with the one from the earlier level.
ViewMissionPassRewardSlot& ViewMissionPassRewardSlot::SetOnClickBlock(std::function<void()> action) {
    _buttonBlock->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
