/*
 * One inventory check decides both the colour of a cost line and the go-ahead of a confirm, so the
 * two judge the same cost alike.
 */
#include "screens/widgets/QuantityCost.h"

#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"

namespace ember {
namespace {

bool Holds(int64_t costId, int amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(costId, amount);
}

}  // namespace

void ShowQuantityCost(Text& text, int64_t costId, int amount, const std::string& written) {
    text.SetText(written);
    // The colour is set in both cases, so a line that was red turns white on the next call once
    // the amount is held.
    const CustomColorType color = Holds(costId, amount) ? CustomColorType::WHITE : CustomColorType::RED;
    CommonUI::SetCustomColor(Ref<Graphic>(&text), color);
}

bool CanPayOrNotify(int64_t costId, int amount) {
    if (Holds(costId, amount)) {
        return true;
    }
    CommonUI::ShowLackOfResourceNotice(costId, false);
    return false;
}

}  // namespace ember
