/*
 * Fills a summon button with the price of one cost tier and hooks up its click.
 * GetHeldTicketCostIndex can pick the tier; SetUIGachaSummonButton takes its index, and PriceOf
 * settles whether tickets or their replacement pay for it. The price shown and the one given to
 * the click handler come from the same Price value.
 */
#include "screens/summon/UIGachaSlotSummonButton.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"

namespace ember {

namespace {

struct Price {
    int itemId = 0;
    int amount = 0;
    std::string text;
    bool isAffordable = false;
};

// Tickets are preferred when the player holds enough for summonAmount, and the replacement is the
// second choice. Without a replacement the ticket price comes back as not affordable: 3 tickets
// held for a summon of 10 read "3/10".
Price PriceOf(const SummonCost& cost) {
    const ItemRules& items = UserInfoManager::Instance().Items();
    const bool hasTickets = cost.ticketId >= 0 && items.CheckItemEnough(cost.ticketId, cost.summonAmount);
    if (!hasTickets && cost.replaceCostId > 0) {
        return {cost.replaceCostId, cost.replaceCostAmount, ToString(cost.replaceCostAmount, "N0"),
                items.CheckItemEnough(cost.replaceCostId, cost.replaceCostAmount)};
    }

    const std::string held = Format("{0:N0}/{1:N0}", items.GetItemCount(cost.ticketId), cost.summonAmount);
    return {cost.ticketId, cost.ticketAmount, held, hasTickets};
}

}  // namespace

REGISTER_COMPONENT(UIGachaSlotSummonButton);

void UIGachaSlotSummonButton::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textCost", _textCost);
    b("_imageCost", _imageCost);
    b("_buttonSummon", _buttonSummon);
}

// Walks down from the last cost, so the costs must run from small to large. With no tickets held,
// three costs give the default 1, a single cost gives 0 and an empty list gives -1, which is no
// valid index.
int CommonUI::GetHeldTicketCostIndex(const StoreSummonGachaData& data, int withoutTickets) {
    const ItemRules& items = UserInfoManager::Instance().Items();
    for (int i = static_cast<int>(data.costs.size()) - 1; i >= 0; --i) {
        const SummonCost& cost = data.costs[i];
        if (items.CheckItemEnough(cost.ticketId, cost.ticketAmount)) {
            return i;
        }
    }
    return std::min(withoutTickets, static_cast<int>(data.costs.size()) - 1);
}

void CommonUI::SetUIGachaSummonButton(UIGachaSlotSummonButton& button, const StoreSummonGachaData& data,
                                      int costIndex, SummonHandler onSummonProcess) {
    const SummonCost cost = data.costs.at(costIndex);
    const Price price = PriceOf(cost);

    SetCostImage(button._imageCost, price.itemId);
    button._textCost->SetText(price.text);
    button._buttonSummon->DoClick(price.isAffordable);
    button._buttonSummon->SetBtnText(cost.summonLmk);
    button.TargetSummonCount = cost.summonAmount;
    // The lambda keeps copies of the price and the cost, so the handler receives what was shown
    // when the button was last filled, even if the player's items have changed since.
    button._buttonSummon->TargetButton()->SetOnClick(&button, [=] {
        if (onSummonProcess) {
            onSummonProcess(price.itemId, price.amount, cost.summonAmount);
        }
    });
}

}  // namespace ember
