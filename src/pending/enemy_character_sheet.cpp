/*
 * Keeps the enemy info popup inert apart from the binding inherited from its base class. Its
 * loaders are coroutines that complete at once, and those with a result report false, so no enemy
 * data arrives through them. Clicks and lifecycle hooks change nothing.
 */
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

bool UIEnemyCharacterInfoPopup::IsUserInfoEnable() {
    return false;
}

void UIEnemyCharacterInfoPopup::OpenUserInfo(int64_t, int, bool) {}

void UIEnemyCharacterInfoPopup::OnClickUserInfo(int64_t, int, bool) {}

Task<> UIEnemyCharacterInfoPopup::LoadEnemyDataFromVantel(int64_t, bool, bool, bool) {
    co_return;
}

// Differs from the overload above in its third parameter: a bool there selects the one without a
// result, an int selects this one.
Task<bool> UIEnemyCharacterInfoPopup::LoadEnemyDataFromVantel(int64_t, bool, int, bool) {
    co_return false;
}

Task<bool> UIEnemyCharacterInfoPopup::LoadUserDataFromVantel(int) {
    co_return false;
}

Task<> UIEnemyCharacterInfoPopup::OnClickPVP() {
    co_return;
}

void UIEnemyCharacterInfoPopup::OnClickReport() {}

void UIEnemyCharacterInfoPopup::OnDetailStatInfoBtnClick() {}

// Forwards to the base class because this version hides the inherited one; without the call the
// base would bind nothing.
void UIEnemyCharacterInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
}

void UIEnemyCharacterInfoPopup::OnCreate() {}

void UIEnemyCharacterInfoPopup::OnOpen() {}

}  // namespace ember
