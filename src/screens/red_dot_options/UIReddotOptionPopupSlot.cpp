/*
 * Fills one row of the red dot options and handles its two buttons. SetUI stores the kind, and
 * RefreshUI draws from that kind and the option held in ReddotRules. A click writes the option
 * first and then redraws, so the row shows what the rules hold.
 */
#include "screens/red_dot_options/UIReddotOptionPopupSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/red_dot_options/ReddotOptionTitles.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

ReddotRules& Reddots() {
    return UserInfoManager::Instance().Reddots();
}

}  // namespace

REGISTER_COMPONENT(UIReddotOptionPopupSlot);

void UIReddotOptionPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("TitleText", TitleText);
    b("TurnOnBtn", TurnOnBtn);
    b("TurnOffBtn", TurnOffBtn);
    b.Handler("OnTurnOnBtnClick", &UIReddotOptionPopupSlot::OnTurnOnBtnClick);
    b.Handler("OnTurnOffBtnClick", &UIReddotOptionPopupSlot::OnTurnOffBtnClick);
}

void UIReddotOptionPopupSlot::SetUI(ReddotType type) {
    curType = type;
    RefreshUI();
}

// A kind without a title leaves the text as it was. The two buttons get opposite values: an option
// that is on passes true to TurnOnBtn and false to TurnOffBtn.
void UIReddotOptionPopupSlot::RefreshUI() {
    if (const std::optional<TextId> title = ReddotOptionTitles::TitleOf(curType)) {
        TitleText->SetText(Localization::Dev(*title));
    }
    const bool isOn = Reddots().GetReddotOption(curType);
    TurnOnBtn->DoClick(isOn);
    TurnOffBtn->DoClick(!isOn);
}

void UIReddotOptionPopupSlot::OnTurnOnBtnClick() {
    Reddots().SetReddotOption(curType, true);
    RefreshUI();
}

void UIReddotOptionPopupSlot::OnTurnOffBtnClick() {
    Reddots().SetReddotOption(curType, false);
    RefreshUI();
}

}  // namespace ember
