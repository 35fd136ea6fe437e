/*
 * Puts a two-button question before a jump to a store, and goes there only on the left button. The
 * questions differ in text and target; `AskToGo` takes the target as a callback that runs after
 * the asking function has returned, so the lambdas capture by value. `OfferCurrencyStore` checks
 * that there is a target before it asks, and shows a lack notice otherwise.
 */
#include "screens/common_popups/UICommonPopupManager.h"

#include "core/texts/Localization.h"
#include "player/ports/StoreScreens.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/StoreOffers.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/StoreItemType.h"
#include "tables/wording/LackOfResource.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId CURRENCY_STORE_TEXT{11767};
constexpr TextId RED_GEM_STORE_TEXT{10453};
constexpr TextId NORMAL_STORE_TEXT{9572};

void AskToGo(const std::string& message, std::function<void()> go) {
    UIConfirmPopupManager::CreateConfirmPopup(message, BtnType::TWO_BTN, {.onLeftClick = std::move(go)});
}

}  // namespace

void UICommonPopupManager::ShowCurrencyStoreConfirmPopup(int64_t itemId, std::function<void()> onClose) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!item) {
        return;
    }

    const std::string name = Localization::Dev(item->Name);
    // Only the id is kept for the answer, not the table row, and the target is chosen when the
    // button is clicked.
    AskToGo(Localization::Dev(CURRENCY_STORE_TEXT, name, name), [itemId, onClose] {
        if (itemId == GameVariables::GemItemId) {
            ShowStorePopup(StoreItemType::GEM, onClose);
        } else {
            OpenTimedealPopup();
        }
    });
}

void UICommonPopupManager::ShowRedgemStoreConfirmPopup(std::function<void()> onClose) {
    AskToGo(Localization::Dev(RED_GEM_STORE_TEXT),
            [onClose] { ShowStorePopup(StoreItemType::GEM, onClose); });
}

void UICommonPopupManager::ShowNormalStoreConfirmPopup(int64_t itemId, std::function<void()> onClose) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!item) {
        return;
    }

    // The item only lends its name to the question: whichever it is, the same normal store opens.
    AskToGo(Localization::Dev(NORMAL_STORE_TEXT, Localization::Dev(item->Name)),
            [onClose] { ShowStorePopup(StoreItemType::NORMAL, onClose); });
}

void UICommonPopupManager::ShowStorePopup(StoreItemType type, std::function<void()> onClose) {
    // Without a store popup nothing opens, and `onClose` is dropped without being run.
    if (HasStorePopup()) {
        OpenStorePopup(type, std::move(onClose));
    }
}

void OfferCurrencyStore(int64_t itemId) {
    // Asking is pointless while there is no store to go to: the gem store for red gems, else the time deals.
    const bool hasStore = itemId == GameVariables::GemItemId ? HasStorePopup() : HasTimedealPopup();
    if (!hasStore) {
        CommonUI::ShowLackOfResourceNotice(itemId, /*isAuto=*/true);
        return;
    }
    UICommonPopupManager::ShowCurrencyStoreConfirmPopup(itemId);
}

}  // namespace ember
