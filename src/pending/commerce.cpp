#include "screens/commerce/CommerceSecretPurchase.h"
#include "screens/commerce/UICommercePanel.h"

namespace ember {

void UICommercePanel::OpenSearchOrb(const Player::OrbCache&, int, int, vantel::ObjectType) {}

void UICommercePanel::SetPage(int) {}

void UICommercePanel::InitSearchProduct() {}

void CommerceSecretPurchase::AskPassword(std::shared_ptr<Player::CommerceProductCache>,
                                         std::function<void(std::string)>) {}

void CommerceSecretPurchase::ExplainLimit() {}

}  // namespace ember
