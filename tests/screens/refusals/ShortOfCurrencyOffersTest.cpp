#include <gtest/gtest.h>

#include <memory>

#include "player/UserInfoManager.h"
#include "player/models/starter_package/StarterPackage.h"
#include "player/ports/StageFlow.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/starter_package/UIStarterPackagePopup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "tables/shared/ContentsRows.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "tests/screens/refusals/ShortSpend.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// Every content open, as for a player past the tutorial.
void OpenEveryContent() {
    User().Contents().SetContentsLockData(vantel::ContentsLock{});
    FinishTheTraining();
}

/// The first starter package, on offer in its popup.
void OfferTheStarterPackage() {
    constexpr int FIRST_PACKAGE = 1;
    OpenEveryContent();
    Player::StarterPackage::CreateEvent(FIRST_PACKAGE);
    PushPanel<UIStarterPackagePopup>()->SetUI(FIRST_PACKAGE);
}

/// The first clear of the stage that offers the first instant package.
void OfferAnInstantPackage() {
    constexpr int64_t FIRST_OFFERING_STAGE = 10080150;
    OpenEveryContent();
    TriggerStageClearPackage(FIRST_OFFERING_STAGE);
}

/// A row of a shop that the backend sells from, in its purchase popup.
template <int64_t STORE_ID>
void OfferBackendShopRow() {
    PushPanel<UIStoreConfirmPopup>()->SetUI(STORE_ID);
}

/// A member of a new guild, in front of the guild store's amethysts.
void OfferTheGuildStore() {
    constexpr int64_t GUILD_AMETHYSTS = 17010;
    RefusalWorld::FoundAGuild();
    OfferBackendShopRow<GUILD_AMETHYSTS>();
}

constexpr int64_t BLOOD_SHOP_AMETHYSTS = 20010;

const ShortSpend SHORT_OFFERS[] = {
    {"TimeDealPurchase",
     nullptr,
     {"open UITimedealPopup", "wait 1", "tap \"UITimedealProductSlot[0]/button\"", OFFERS_RED_GEMS, DECLINE},
     nullptr,
     {}},
    // Short of red gems, the package is sold in the store instead; the player turns the store's sheet down.
    {"StarterPackageDeclinedInTheStore",
     OfferTheStarterPackage,
     {"tap _buttonPurchase", "until UIPurchaseSheetPopup 5", "back"},
     nullptr,
     {ETC}},
    {"InstantPackagePurchase",
     OfferAnInstantPackage,
     {"until UIInstantPackagePopup 5", "tap UIInstantPackagePopup/_buttonBuy", "until UIPurchaseSheetPopup 5",
      "back"},
     nullptr,
     {INSTANT_PACKAGE}},
    {"GuildStorePurchase",
     OfferTheGuildStore,
     {"tap UIStoreConfirmPopup/ConfirmBtn"},
     "Not enough Guild Coin.",
     {PURCHASE_LOG}},
    {"BloodShopPurchase",
     OfferBackendShopRow<BLOOD_SHOP_AMETHYSTS>,
     {"tap UIStoreConfirmPopup/ConfirmBtn"},
     "Not enough Blood Essence.",
     {PURCHASE_LOG}},
    {"RankingEventShopPurchase",
     OpenEveryContent,
     {"open UIRankingEventPopup", "wait 1", "tap UIRankingEventSlot/_buttonEnter", "wait 1", "tap text=Shop",
      "wait 1", "tap UIRankingEventProductSlot/button", OFFERS_RED_GEMS, DECLINE},
     nullptr,
     {}},
    {"BattlePassStorePurchase",
     OpenEveryContent,
     {"open UIBattlePassShopPopup", "wait 1", "tap UIBattlePassProductSlot/buy", OFFERS_RED_GEMS, DECLINE},
     nullptr,
     {}},
};

/// Every offer and shop row of the first hour, for a player who holds none of its price: the notice says
/// why, nothing is spent or changed, and the screen takes the next tap.
class ShortOfCurrencyOffersTest : public testing::TestWithParam<ShortSpend> {
protected:
    std::unique_ptr<RefusalWorld> world = std::make_unique<RefusalWorld>();
};

TEST_P(ShortOfCurrencyOffersTest, TheNoticeSaysWhyAndNothingIsSpent) {
    ExpectNothingSpent(*world, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, ShortOfCurrencyOffersTest, testing::ValuesIn(SHORT_OFFERS), ShortSpendName);

}  // namespace
}  // namespace ember
