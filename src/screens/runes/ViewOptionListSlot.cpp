/*
 * Holds one selectable list row, whose owner sets the title, the mark and the click action; a
 * click only runs that action and does not change the mark itself.
 */
#include "screens/runes/ViewOptionListSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewOptionListSlot);

void ViewOptionListSlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_goCheck", _goCheck);
    b.Handler("OnClickSelect", &ViewOptionListSlot::OnClickSelect);
}

ViewOptionListSlot& ViewOptionListSlot::SetTextTitle(std::string_view title) {
    _textTitle->SetText(title);
    return *this;
}

ViewOptionListSlot& ViewOptionListSlot::SetActiveCheck(bool active) {
    _goCheck->SetActive(active);
    return *this;
}

ViewOptionListSlot& ViewOptionListSlot::SetOnClickSelect(std::function<void()> onClick) {
    onClickSelect = std::move(onClick);
    return *this;
}

// The mark's own active flag is the only record of the state, so there is no second value to keep
// in step.
bool ViewOptionListSlot::IsChecked() const {
    return _goCheck->ActiveSelf();
}

void ViewOptionListSlot::OnClickSelect() {
    if (onClickSelect) {
        // A copy, since the click may rebind the row.
        const std::function<void()> onClick = onClickSelect;
        onClick();
    }
}

}  // namespace ember
