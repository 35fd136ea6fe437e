/*
 * Shows the grid of target levels and hands the clicked one to the handler set by its owner.
 */
#include "screens/equipment/UIBulkEnchantTargetChooser.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"

namespace ember {

REGISTER_COMPONENT(UIBulkEnchantTargetChooser);

void UIBulkEnchantTargetChooser::Bind(Bindings& b) {
    b("SelectTargetUpgrade11Btn", SelectTargetUpgrade11Btn);
    b.Handler("OnSelectViewBtnClick", &UIBulkEnchantTargetChooser::OnSelectViewBtnClick);
}

void UIBulkEnchantTargetChooser::Open() {
    // Checked at each opening: at user level 999 the button is hidden, at 1000 it shows.
    SelectTargetUpgrade11Btn->SetActive(UserInfoManager::Instance().Character().GetUserLevel() >=
                                        Upgrade11OpenLevel);
    SetActive(true);
}

void UIBulkEnchantTargetChooser::Close() {
    SetActive(false);
}

void UIBulkEnchantTargetChooser::OnSelectViewBtnClick(int upgrade) {
    Close();
    // Without a handler a click only closes the grid; calling an empty std::function would throw.
    if (onChoose) {
        onChoose(upgrade);
    }
}

}  // namespace ember
