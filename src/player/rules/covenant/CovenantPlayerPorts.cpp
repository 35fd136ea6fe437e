/*
 * Gives the covenant's calls plain functions over the user state, forwarding to the store, account
 * and pass buff code; both readers return an empty value when no user manager exists.
 */
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/services/PassBuffServices.h"
#include "session/ports/CovenantPlayer.h"
#include "tables/shared/PassRows.h"

// What the covenant's calls read from and write into the user state.

namespace ember::CovenantPlayer {

void SetStoreItemCount(int64_t storeId, int count) {
    UserInfoManager::Instance().Store().SetStoreItemCount(storeId, count);
}

std::string GetUserName() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Account().GetUserName() : std::string();
}

// A result of 0 can mean a missing user as well as a buff without value.
float GetContractPassBuffValue(vantel::BuffType buff) {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return 0;
    }
    return user->Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
        vantel::SeasonPassType::ContractofBlood, buff);
}

}  // namespace ember::CovenantPlayer
