/*
 * Opens the popups of a private purchase. AskPassword hands the listing and the callback over to
 * its popup and returns at once; the callback runs only after the server accepts a password.
 */
#include "screens/commerce/CommerceSecretPurchase.h"

#include "screens/commerce/UICommerceInputPasswordPopup.h"
#include "screens/commerce/UICommerceSecretTradeConfirmPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void CommerceSecretPurchase::AskPassword(std::shared_ptr<Player::CommerceProductCache> cache,
                                         std::function<void(std::string)> onPassword) {
    PushPanel<UICommerceInputPasswordPopup>()->SetUI(std::move(cache), std::move(onPassword));
}

void CommerceSecretPurchase::ExplainLimit() {
    PushPanel<UICommerceSecretTradeConfirmPopup>()->SetUI();
}

}  // namespace ember
