/*
 * Ignores searches and page changes, so the panel keeps the state it had.
 */
#include "screens/commerce/UICommercePanel.h"

namespace ember {

void UICommercePanel::OpenSearchOrb(const Player::OrbCache&, int, int, vantel::ObjectType) {}

void UICommercePanel::SetPage(int) {}

void UICommercePanel::InitSearchProduct() {}

}  // namespace ember
