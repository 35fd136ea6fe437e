/*
 * Writes costs and damage in the same "N0" number format, so that both read alike. The icon names
 * are empty, and the rectangle effect is a null node that callers must test for.
 */
#include "ui/ports/Wording.h"

namespace ember::CommonUI {

std::string GetCostText(Decimal value) {
    return ToString(value, "N0");
}

std::string GetDamageText(double value) {
    return ToString(value, "N0");
}

std::string GetStatIconResName(StatType) {
    return {};
}

std::string GetPromotionIcon(int64_t) {
    return {};
}

void SetCostImage(Image*, int64_t) {}

Node* AddRectangeFx(Color, Node*) {
    return nullptr;
}

void ShowLackOfResourceNotice(int64_t, bool) {}

}  // namespace ember::CommonUI
