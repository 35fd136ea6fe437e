/*
 * Fills and switches small reusable components and passes on their clicks. Their methods use the
 * bound references without testing them, so Bind has to run before anything else is called.
 */
#include "screens/widgets/SmallWidgets.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIDefaultStatSlot);
REGISTER_COMPONENT(UIGlowSlot);
REGISTER_COMPONENT(UITabBtnTypeA);
REGISTER_COMPONENT(UIFiendInvitePanel);

void UIDefaultStatSlot::Bind(Bindings& b) {
    b("StatText", StatText);
}

// A row that a list fills for another line leaves the flash of its last behind.
void UIDefaultStatSlot::SetUI(std::string_view text) {
    CommonUI::DropFlashFx(GetNode(), flash);
    StatText->SetText(text);
}

void UIDefaultStatSlot::ShowFx() {
    // The effect is tied to `flash`, the same handle through which SetUI drops it before new text
    // is shown.
    CommonUI::FlashRectangeFx(FX_NAME, Color::White(), GetNode(), flash);
}

void UIGlowSlot::Bind(Bindings& b) {
    b("_goGlow", _goGlow);
}

UIGlowSlot& UIGlowSlot::SetActiveGlow(bool active) {
    _goGlow->SetActive(active);
    return *this;
}

void UITabBtnTypeA::Bind(Bindings& b) {
    b("TabBtn", TabBtn);
    b("TabText", TabText);
    b.Handler("OnTabBtnClick", &UITabBtnTypeA::OnTabBtnClick);
}

void UITabBtnTypeA::SetUI(int number, bool isClicked, ClickHandler handler) {
    // The handler and number are stored before DoClick, so anything that call sets off finds this
    // fill's values and not those of the last one.
    onTabBtnClick = std::move(handler);
    tabNumber = number;
    TabText->SetText(CommonUI::GetRomeNumber(number));
    TabBtn->DoClick(isClicked);
}

void UITabBtnTypeA::SetBtnTextColor(CustomColorType type) {
    CommonUI::SetCustomColor(TabText, type);
}

void UITabBtnTypeA::OnTabBtnClick() {
    // A tab may be given no handler; calling an empty std::function would throw, so the click then
    // does nothing.
    if (onTabBtnClick) {
        onTabBtnClick(*this);
    }
}

void UIFiendInvitePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    // Only the scroll view may be absent from the scene: OnOpen uses both buttons without a test.
    b.Optional("_reuseScrollViewReward", _reuseScrollViewReward);
    b("_buttonInvite", _buttonInvite);
    b("_buttonClose", _buttonClose);
}

void UIFiendInvitePanel::OnOpen() {
    // The panel can be opened many times, but its click handlers are attached on the first opening
    // only.
    if (_isOnceInit) {
        return;
    }
    _isOnceInit = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonInvite->SetOnClick(this, &UIFiendInvitePanel::OnClickInvite);
}

void UIFiendInvitePanel::OnClickInvite() {}

}  // namespace ember
