/*
 * Shows one row for each red dot kind the player may switch, and turns them on or off together.
 * The kinds are taken once, in OnCreate, and rows are then filled by index from that list. Opening
 * refreshes with a reset, while Redraw refreshes without one. The on/off state lives in
 * ReddotRules, so the popup holds only the list of kinds.
 */
#include "screens/red_dot_options/UIReddotOptionPopup.h"

#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/red_dot_options/ReddotOptionTitles.h"
#include "screens/red_dot_options/UIReddotOptionPopupSlot.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(UIReddotOptionPopup);

void UIReddotOptionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b.Handler("OnTurnOnAllBtnClick", &UIReddotOptionPopup::OnTurnOnAllBtnClick);
    b.Handler("OnTurnOffAllBtnClick", &UIReddotOptionPopup::OnTurnOffAllBtnClick);
}

void UIReddotOptionPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    sortedReddotList = ReddotOptionTitles::Listed();
    SlotListView->Init<UIReddotOptionPopupSlot>(this, &UIReddotOptionPopup::OnUpdateItem,
                                                &UIReddotOptionPopup::sortedReddotList);
}

void UIReddotOptionPopup::OnOpen() {
    SetUI();
}

void UIReddotOptionPopup::SetUI() {
    RefreshUI(true);
}

void UIReddotOptionPopup::Redraw() {
    RefreshUI(/*reset=*/false);
}

void UIReddotOptionPopup::RefreshUI(bool reset) {
    SlotListView->Refresh(reset);
}

void UIReddotOptionPopup::OnUpdateItem(int index, UIReddotOptionPopupSlot& slot) {
    slot.SetUI(sortedReddotList[index]);
}

void UIReddotOptionPopup::OnTurnOnAllBtnClick() {
    SetAll(true);
}

void UIReddotOptionPopup::OnTurnOffAllBtnClick() {
    SetAll(false);
}

// All the options are written before the rows are updated, because a row reads its state back from
// the rules when it is filled.
void UIReddotOptionPopup::SetAll(bool option) {
    ReddotRules& reddots = UserInfoManager::Instance().Reddots();
    for (const ReddotType type : sortedReddotList) {
        reddots.SetReddotOption(type, option);
    }
    SlotListView->UpdateItems();
}

}  // namespace ember
