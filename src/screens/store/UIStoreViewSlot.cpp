/*
 * Draws one product card from its table row and keeps it current with two routines that tick each
 * second, one for the purchase limit and one for the end of the sale. SetUI sets the id before
 * anything else, since the drawing and both routines look the row up by it. Whether the product
 * can be bought, and how its limit reads, is asked of UIStoreView, so the card holds no rules of
 * its own for these. RefreshUI only draws; the routines start in SetUI.
 */
#include "screens/store/UIStoreViewSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/store/BackendShops.h"
#include "screens/store/UIStoreView.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

constexpr TextId FREE_TEXT{10740};
constexpr TextId LEVEL_RANGE_TEXT{11362};
constexpr TextId MAX_LEVEL_TEXT{11365};
constexpr TextId MIN_LEVEL_TEXT{10025};
constexpr TextId SALE_ENDS_TEXT{10405};

constexpr double TIMER_SECONDS = 1;
constexpr float RESCALED_ICON = 0.6f;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

const StoreInfoData* RowOf(int64_t storeId) {
    return TableManager::StoreInfoTable().GetValue(storeId);
}

/// The gem product that sells what a tutorial reward costs, so that the player who lacks it sees its price.
const StoreInfoData* GemProductSelling(const StoreInfoData& row) {
    // Item and amount must both match exactly. A reward that costs 500 is matched by a product
    // selling 500 of the same item, not by one selling 600. The first match is taken, and without
    // one the caller shows the ordinary price.
    for (const StoreInfoData* gem : Player().Store().GetRedGemStoreItems()) {
        if (gem->SellItemId == row.PaidItemId && gem->SellItemCount == row.PaidItemCount) {
            return gem;
        }
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIStoreViewSlot);

void UIStoreViewSlot::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("GlowObj", GlowObj);
    b("IconImage", IconImage);
    b("ExpireTimeText", ExpireTimeText);
    b("ExpireTimeWrapperObj", ExpireTimeWrapperObj);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("CostCashText", CostCashText);
    b("LimitCountText", LimitCountText);
    b("LockObj", LockObj);
    b("BuyBtn", BuyBtn);
    b("Reddot", Reddot);
    b("_goPercentSticker", _goPercentSticker);
    b("_textPercent", _textPercent);
    b.Handler("OnBuyBtnClick", &UIStoreViewSlot::OnBuyBtnClick);
}

void UIStoreViewSlot::SetUI(int64_t storeId, ClickHandler newOnSlotClick) {
    StoreId = storeId;
    onSlotClick = std::move(newOnSlotClick);
    RefreshUI();
    // Both routines are restarted at each fill, so that a card given another product does not go
    // on counting for the last one.
    RestartRoutine(timerRoutine, TimerRoutine());
    RestartRoutine(expireTimerRoutine, ExpireTimerRoutine());
}

void UIStoreViewSlot::RefreshUI() {
    SetDefaultUI();
    SetRemainItemUI();
}

void UIStoreViewSlot::OnBuyBtnClick() {
    if (onSlotClick) {
        onSlotClick(*this);
    }
}

bool UIStoreViewSlot::ShowFreeItemReddot() const {
    const StoreInfoData* row = RowOf(StoreId);
    // A free product with a limit of 3 has the dot after 0, 1 or 2 takes and loses it at the
    // third. With a limit of 0, no count is below it and the dot stays off.
    return row && Player().Store().GetBuyStoreItemCount(StoreId) < row->LimitItemCount;
}

void UIStoreViewSlot::SetDefaultUI() {
    const StoreInfoData* row = RowOf(StoreId);
    if (!row) {
        return;
    }

    TitleText->SetText(Localization::Dev(row->Name));
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    _goPercentSticker->SetActive(row->WorthValue > 0);
    if (row->WorthValue > 0) {
        _textPercent->SetText(Format("{0}%", row->WorthValue));
    }

    bool canBuy = UIStoreView::CanBuyItem(StoreId);
    // The cash type is tested before the item price. A cash row may have no price item, and
    // testing for 0 first would show it as free.
    if (row->CashItemType != IAPItemType::NONE) {
        ShowCashPrice(QXIAPManager::Instance().GetLocalPriceString(row->CashItemType));
        Reddot->SetActive(false);
    } else if (row->PaidItemId == 0) {
        // The word for free uses the cash text, so the icon and amount of an item price are hidden
        // with it.
        ShowCashPrice(Localization::Dev(FREE_TEXT));
        Reddot->SetActive(ShowFreeItemReddot());
    } else if (TableManager::ItemInfoTable().GetValue(row->PaidItemId)) {
        const StoreInfoData* gem =
            UIStoreView::IsTutorialRewardRow(StoreId) ? GemProductSelling(*row) : nullptr;
        // Only a price that is short sends the player to the gems; a row bought out stays off.
        if (gem && !Player().Items().CheckItemEnough(row->PaidItemId, Decimal(row->PaidItemCount))) {
            // The amount shown is the real-money price of the gem product, not of the reward. For
            // a reward that costs 100, a player who holds 40 sees what the product selling 100
            // costs.
            ShowCashPrice(QXIAPManager::Instance().GetLocalPriceString(gem->CashItemType));
            canBuy = true;
        } else {
            CostImage->SetActive(true);
            CostText->SetActive(true);
            CommonUI::SetCostImage(CostImage, row->PaidItemId);
            CommonUI::SetCostText(CostText, StorePrice(*row));
            // The card may have shown a cash price before, so each kind of price hides the texts
            // of the other.
            CostCashText->SetActive(false);
        }
        Reddot->SetActive(false);
    }

    GlowObj->SetActive(row->ShowGlow);
    // The scale is set in both cases, so a card that last showed a shrunken icon returns to full
    // size.
    const float scale = row->NeedRescaled ? RESCALED_ICON : 1;
    IconImage->GetNode().SetLocalScale(Vector3(scale, scale, scale));
    BuyBtn->DoClick(canBuy);
}

void UIStoreViewSlot::ShowCashPrice(const std::string& price) {
    CostImage->SetActive(false);
    CostText->SetActive(false);
    CostCashText->SetActive(true);
    CostCashText->SetText(price);
}

void UIStoreViewSlot::SetRemainItemUI() {
    const StoreInfoData* row = RowOf(StoreId);
    if (!row) {
        return;
    }

    // A tutorial reward counts as limited even when its row names no limit type, because it is
    // offered only for a time.
    const bool hasLimit =
        row->LimitItemType > LimitItemType::NONE || UIStoreView::IsTutorialRewardRow(StoreId);
    LimitCountText->SetActive(hasLimit);
    if (hasLimit) {
        // The answer is not used here; TimerRoutine asks again for itself.
        bool showsTime = false;
        UIStoreView::SetLimitCountText(StoreId, LimitCountText, showsTime);
    }

    // The monthly pass is covered for as long as it is active, whatever its purchase count says.
    if (StoreId == GameVariables::MonthlyPassStoreId) {
        LockObj->SetActive(Player().Store().IsMonthlyPassActivate());
    } else {
        // A limit of 0 means no limit. Without the first test, 0 bought against a limit of 0 would
        // cover the card. With a limit of 3, the cover comes at the third purchase.
        LockObj->SetActive(row->LimitItemCount > 0 &&
                           Player().Store().GetBuyStoreItemCount(StoreId) >= row->LimitItemCount);
    }
}

Routine UIStoreViewSlot::TimerRoutine() {
    const StoreInfoData* row = RowOf(StoreId);
    if (!row || (row->LimitItemType == LimitItemType::NONE && !UIStoreView::IsTutorialRewardRow(StoreId))) {
        co_return;
    }

    bool showsTime = true;
    // This call decides whether there is a time to follow. If it wrote a plain count, the loop
    // waits one tick and ends, and the card is redrawn once. If it wrote a time, the loop rewrites
    // it each second until the answer turns false.
    UIStoreView::SetLimitCountText(StoreId, LimitCountText, showsTime);
    do {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        if (showsTime) {
            UIStoreView::SetLimitCountText(StoreId, LimitCountText, showsTime);
        }
    } while (showsTime);
    // Redrawn in the same frame as the count that refilled, so the sold-out cover never sits over it.
    // Clears the slot first, so that the redraw does not stop the routine that runs it.
    timerRoutine.Clear();
    // The routine ends after this redraw, which starts no timer. Only another SetUI makes the card
    // count again.
    RefreshUI();
}

Routine UIStoreViewSlot::ExpireTimerRoutine() {
    // Hidden first and shown again only by SetExpireText, so a branch that returns without a text
    // leaves no empty frame.
    ExpireTimeWrapperObj->SetActive(false);
    const StoreInfoData* row = RowOf(StoreId);
    if (!row) {
        ExpireTimeText->SetText("");
        co_return;
    }
    // A level bound takes the place of the sale time, so a product that has both shows only the
    // level.
    if (ShowsLevelBound()) {
        co_return;
    }
    // An end time of 0 marks a product whose sale has no end.
    if (row->EndTime == 0) {
        ExpireTimeText->SetText("");
        co_return;
    }

    // The loop has no exit of its own; it runs until the routine is stopped or restarted. The time
    // left is asked for anew at each tick, so a late tick does not add up.
    while (true) {
        const int64_t left = Player().Store().GetRemainStoreItemTime(StoreId);
        if (left < 1) {
            ExpireTimeText->SetText("");
        } else {
            SetExpireText(Localization::Dev(SALE_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
        }
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

// Reads the row without a null check, so the caller must have found it first. A bound of 0 means
// none. With both bounds, say 10 and 20, the range is shown at every level, even at 15. A lone
// maximum of 20 shows from level 21, and a lone minimum of 10 shows up to level 9.
bool UIStoreViewSlot::ShowsLevelBound() {
    const StoreInfoData& row = *RowOf(StoreId);
    const int level = Player().Character().GetUserLevel();
    if (row.LimitedLevel >= 1 && row.LimitedMaxLevel >= 1) {
        SetExpireText(Localization::Dev(LEVEL_RANGE_TEXT, row.LimitedLevel, row.LimitedMaxLevel));
        return true;
    }
    if (row.LimitedMaxLevel >= 1 && level > row.LimitedMaxLevel) {
        SetExpireText(Localization::Dev(MAX_LEVEL_TEXT, row.LimitedMaxLevel));
        return true;
    }
    if (row.LimitedLevel >= 1 && level < row.LimitedLevel) {
        SetExpireText(Localization::Dev(MIN_LEVEL_TEXT, row.LimitedLevel));
        return true;
    }
    return false;
}

void UIStoreViewSlot::SetExpireText(const std::string& text) {
    ExpireTimeText->SetText(text);
    ExpireTimeWrapperObj->SetActive(true);
}

}  // namespace ember
