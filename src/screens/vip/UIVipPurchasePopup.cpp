/*
 * Offers one VIP level for sale, with its daily rewards, buffs and first-purchase rewards, and
 * sells it for a held currency or through the store. Draw picks the level and fills the caches
 * that the list callbacks read; the cached level also tells the purchase handlers which row to
 * charge for. Both ways of paying meet in PurchaseVip, which closes the popup, applies the level
 * and opens the follow-up popups. A cached level of 0 means that nothing is drawn.
 */
#include "screens/vip/UIVipPurchasePopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/vip/Vip.h"
#include "player/rules/items/ItemRules.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/vip/UIBuffSlot.h"
#include "screens/vip/UIVipDailyRewardSlot.h"
#include "screens/vip/UIVipRewardReceivePopup.h"
#include "services/analytics/SingularEventManager.h"
#include "services/store/QXIAPManager.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/VipRows.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/AmountTexts.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

namespace Vip = Player::Vip;
using vantel::MailBundleDto;
using vantel::VipData;

constexpr TextId GOODS_ARRIVED_TEXT{9682};
constexpr TextId PURCHASE_RESULT_TITLE_TEXT{10356};
constexpr TextId PURCHASE_FAILED_TEXT{9535};
constexpr const char* CHANGED_AMOUNT_FORMAT = "<color=#BCBCBC>{0}</color> <color=#5BFF4F> > {1}</color>";
constexpr const char* PURCHASE_EVENT = "pu_vip_pass";
constexpr Color BETTER_VALUE_COLOR = Color::FromRgb(0x5BFF4F);
constexpr float RESULT_DELAY_SECONDS = 0.1F;
constexpr int FIRST_LEVEL = 1;

// Tells whether the player owns at least the given amount, for both the choice of button and the
// check at the click.
bool Holds(int itemId, int amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

}  // namespace

REGISTER_COMPONENT(UIVipPurchasePopup);

void UIVipPurchasePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_imageCurrentVipIcon", _imageCurrentVipIcon);
    b("_textTitle", _textTitle);
    b("_textGuideDailyRewardReceiveBeforePurchase", _textGuideDailyRewardReceiveBeforePurchase);
    b("_goGuideDailyRewardReceiveBeforePurchase", _goGuideDailyRewardReceiveBeforePurchase);
    b("_scrollViewFixedBuff", _scrollViewFixedBuff);
    b("_scrollViewDailyReward", _scrollViewDailyReward);
    b("_scrollViewFirstReward", _scrollViewFirstReward);
    b("_buttonClose", _buttonClose);
    b("_buttonPurchaseByRedgem", _buttonPurchaseByRedgem);
    b("_buttonPurchaseByIap", _buttonPurchaseByIap);
    b("_imagePriceCurrency", _imagePriceCurrency);
    b("_textPriceCurrency", _textPriceCurrency);
    b("_textPriceIap", _textPriceIap);
}

void UIVipPurchasePopup::Open(std::function<void()> callback) {
    // Stored before the push, so it is in place by the time the popup can be used. PurchaseVip
    // calls it after a successful purchase; closing the popup does not.
    _callback = std::move(callback);
    PushPanel(*this);
}

void UIVipPurchasePopup::OnOpen() {
    Init();
}

void UIVipPurchasePopup::OnClose() {
    CachedDailyRewardDtos.reset();
    CachedVipBuffData.clear();
    // Makes Redraw do nothing until the next opening draws a level again.
    _cachedPurchaseVipLevel = 0;
    _scrollViewDailyReward->ResetPosition();
    _scrollViewFixedBuff->ResetPosition();
}

void UIVipPurchasePopup::Close() {
    CloseWithAbove();
}

void UIVipPurchasePopup::Init() {
    // The handlers are bound once for the popup's life, while the drawing below runs at each
    // opening.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, &UIVipPurchasePopup::Close);
        _buttonPurchaseByRedgem->SetOnClick(this, &UIVipPurchasePopup::OnClickPurchaseByRedGem);
        _buttonPurchaseByIap->SetOnClick(this, &UIVipPurchasePopup::OnClickPurchaseByIap);
    }
    Draw(true);
}

void UIVipPurchasePopup::Redraw() {
    if (_cachedPurchaseVipLevel != 0) {
        Draw(false);
    }
}

// Someone without VIP is offered level 1, anyone else what NextClampedLevel gives. The flag goes
// on to the lists' Refresh: true on opening, false for a redraw of the popup already in use.
void UIVipPurchasePopup::Draw(bool reset) {
    _cachedPurchaseVipLevel = Vip::HasAnyVip() ? Vip::NextClampedLevel() : FIRST_LEVEL;
    const VipData* row = Vip::GetVipDataByLevel(_cachedPurchaseVipLevel);
    if (!row) {
        return;
    }
    // Level 1 has no earlier level whose daily reward could still be waiting, so the guide starts
    // with level 2.
    _goGuideDailyRewardReceiveBeforePurchase->SetActive(_cachedPurchaseVipLevel > FIRST_LEVEL);
    // The three caches must be filled before RefreshLists, since the lists' count and row
    // callbacks read them.
    CachedDailyRewardDtos = GameExtensions::GetMailBundleDtoArrayById(row->dailyRewardMailBundleIds);
    CachedFirstRewardDtos = GameExtensions::GetMailBundleDtoArrayById(row->firstPurchaseRewardMailBundleIds);
    CachedVipBuffData = Vip::BuffRowsOf(*row);

    _textTitle->SetText(Localization::Dev(row->titleLmk));
    ResourceManager::SetSprite(_imageCurrentVipIcon, ResourceType::ATLAS_VIP,
                               Vip::GetVipSpriteByLevel(_cachedPurchaseVipLevel));
    RefreshLists(reset);
    RefreshPrice(row->priceCurrencyId, row->priceCurrencyAmount, row->productId);
}

void UIVipPurchasePopup::RefreshLists(bool reset) {
    _scrollViewDailyReward->Init<UIVipDailyRewardSlot>(this, &UIVipPurchasePopup::OnUpdateDailyReward,
                                                       &UIVipPurchasePopup::OnGetDailyRewardCount);
    _scrollViewDailyReward->Refresh(reset);
    _scrollViewFixedBuff->Init<UIBuffSlot>(this, &UIVipPurchasePopup::OnUpdateFixedBuff,
                                           &UIVipPurchasePopup::OnGetFixedBuffCount);
    _scrollViewFixedBuff->Refresh(reset);
    _scrollViewFirstReward->Init<UIVipDailyRewardSlot>(this, &UIVipPurchasePopup::OnUpdateFirstReward,
                                                       &UIVipPurchasePopup::OnGetFirstRewardCount);
    _scrollViewFirstReward->Refresh(reset);
}

// Shows exactly one of the two buttons. At a price of 300, a player holding 300 or more gets the
// currency button and one holding 200 gets the store button. Each draw decides anew, so the choice
// follows what is held at that time. An unknown currency leaves the icon as it was, but the price
// texts are still set.
void UIVipPurchasePopup::RefreshPrice(int priceCurrencyId, int priceCurrencyAmount,
                                      const std::string& productId) {
    if (const ItemInfoData* currency = TableManager::ItemInfoTable().TryGetValue(priceCurrencyId)) {
        ResourceManager::SetSprite(_imagePriceCurrency, ResourceType::ATLAS_PUBLIC, currency->ResName);
    }
    _textPriceCurrency->SetText(Format("{0}", priceCurrencyAmount));
    _textPriceIap->SetText(QXIAPManager::Instance().GetLocalPriceString(productId));
    const bool affordable = Holds(priceCurrencyId, priceCurrencyAmount);
    _buttonPurchaseByRedgem->GetNode().SetActive(affordable);
    _buttonPurchaseByIap->GetNode().SetActive(!affordable);
}

// Compares the offered reward with the same item at the player's present level. An equal count is
// shown plainly, a different one as old and new side by side, such as 100 > 150, and an item that
// the present level lacks gets the new mark. An index without a reward, or a reward without an
// item row, ends the fill early.
void UIVipPurchasePopup::OnUpdateDailyReward(int index, UIVipDailyRewardSlot& row) {
    const MailBundleDto* reward = VipRewardRows::At(CachedDailyRewardDtos, index);
    if (!reward) {
        return;
    }
    const ItemInfoData* item = VipRewardRows::ShowItem(row, *reward);
    if (!item) {
        return;
    }
    // Without a present VIP row there is nothing to compare with, so each reward counts as new.
    const MailBundleDto* current =
        Vip::GetVipData() ? Vip::GetMailBundleDtoByLevelAndId(Vip::Level(), reward->itemId) : nullptr;
    if (current) {
        const bool same = current->itemCount == reward->itemCount;
        row.SetTextItemAmount(same ? CommonUI::GetCountText(Decimal(reward->itemCount))
                                   : Format(CHANGED_AMOUNT_FORMAT,
                                            CommonUI::GetCostText(Decimal(current->itemCount)),
                                            CommonUI::GetCostText(Decimal(reward->itemCount))))
            .SetActiveNew(false);
    } else {
        // Both branches set the new mark explicitly, because a row filled before keeps its old
        // one.
        row.SetTextItemAmount(CommonUI::GetCountText(Decimal(reward->itemCount))).SetActiveNew(true);
    }
    row.SetTextItemName(Localization::Dev(item->Name));
}

void UIVipPurchasePopup::OnUpdateFixedBuff(int index, UIBuffSlot& row) {
    if (index < 0 || index >= static_cast<int>(CachedVipBuffData.size())) {
        return;
    }
    const vantel::VipBuffData& offered = *CachedVipBuffData[index];
    // Buffs are matched by type, not by id, as each level may have its own row for the same kind.
    // With a match the old value can stand beside the offered one; without a match only the
    // offered value is shown.
    if (const vantel::VipBuffData* current = Vip::GetBuffDataByLevelAndType(Vip::Level(), offered.buffType)) {
        row.SetUI(offered.id, current->id);
    } else {
        row.SetUI(offered.id);
    }
    // Applied after either fill, so the offered value has this colour even where it equals the
    // present one.
    row.SetValueTextColor(BETTER_VALUE_COLOR);
}

// First-purchase rewards are not compared with any level, so the count is plain and the new mark
// is always cleared.
void UIVipPurchasePopup::OnUpdateFirstReward(int index, UIVipDailyRewardSlot& row) {
    const MailBundleDto* reward = VipRewardRows::At(CachedFirstRewardDtos, index);
    if (!reward) {
        return;
    }
    if (const ItemInfoData* item = VipRewardRows::ShowItem(row, *reward)) {
        row.SetTextItemAmount(CommonUI::GetCountText(Decimal(reward->itemCount)))
            .SetActiveNew(false)
            .SetTextItemName(Localization::Dev(item->Name));
    }
}

int UIVipPurchasePopup::OnGetDailyRewardCount() const {
    return VipRewardRows::CountOf(CachedDailyRewardDtos);
}

int UIVipPurchasePopup::OnGetFixedBuffCount() const {
    return static_cast<int>(CachedVipBuffData.size());
}

int UIVipPurchasePopup::OnGetFirstRewardCount() const {
    return VipRewardRows::CountOf(CachedFirstRewardDtos);
}

void UIVipPurchasePopup::OnClickPurchaseByRedGem() {
    const VipData* row = Vip::GetVipDataByLevel(_cachedPurchaseVipLevel);
    // Checks the holdings again at the click, since they may have changed after the buttons were
    // drawn. A shortfall ends here without a notice or a request.
    if (!row || !Holds(row->priceCurrencyId, row->priceCurrencyAmount)) {
        return;
    }
    Task<> purchase =
        PurchaseByRedGem(_cachedPurchaseVipLevel, row->priceCurrencyId, row->priceCurrencyAmount);
}

// Level, currency and price come by value, so a redraw or a close during the await cannot change
// what is charged or granted.
Task<> UIVipPurchasePopup::PurchaseByRedGem(int level, int priceCurrencyId, int price) {
    if (!co_await Vip::AsyncPurchaseVip()) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return;
    }
    // Taken from the local holdings only after the purchase call has succeeded; on failure they
    // stay untouched.
    UserInfoManager::Instance().Items().UseItem(priceCurrencyId, Decimal(price), LogSourceType::vip);
    PurchaseVip(level);
}

void UIVipPurchasePopup::OnClickPurchaseByIap() {
    const VipData* row = Vip::GetVipDataByLevel(_cachedPurchaseVipLevel);
    if (!row) {
        return;
    }
    // The store answers later, when the popup may have been redrawn for another level or closed,
    // which zeroes the cached one. Copies keep the result tied to the product that was bought.
    const int level = _cachedPurchaseVipLevel;
    const std::string productId = row->productId;
    QXIAPManager::Instance().TryBuyProduct(
        productId, false,
        Callback(this,
                 [this, productId, level](bool isSuccess) { OnIapFinished(isSuccess, productId, level); }),
        ContinuationToken());
}

void UIVipPurchasePopup::OnIapFinished(bool isSuccess, std::string productId, int level) {
    if (!isSuccess) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        return;
    }
    // The manager may not exist, in which case the purchase goes on without this event.
    if (VantelZovuriManager* abTest = VantelZovuriManager::Find()) {
        abTest->PurchaseIAPEvent(productId);
    }
    // The store's grant has had the server raise the level against the purchase that it opened.
    UINoticeManager::ShowDefaultNotice(GOODS_ARRIVED_TEXT);
    Vip::SetCanReceiveDailyReward(true);
    PurchaseVip(level);
    // Sent after PurchaseVip, so that listeners already find the new VIP level.
    UIEventManager::Call(UIEventType::EVENT_PURCHASE_CASH_SUCCESS);
}

// The shared end of both purchases, where the order matters. Closing comes first, so that it
// cannot take down the popups pushed later; the level is set before the season pass update, the
// callback and the reward popup, which may read it. It arrives as a parameter because closing
// resets the cached one.
void UIVipPurchasePopup::PurchaseVip(int level) {
    SingularEventManager::PurchasePackage(PURCHASE_EVENT);
    CloseWithAbove();
    Vip::SetVipLevel(level);
    Player::SeasonPass::OnChangeSeasonPass();
    if (_callback) {
        _callback();
    }
    PushPanel<UIVipRewardReceivePopup>();
    // Pushed after the reward popup, so the result lies on top and the rewards appear once it is
    // dismissed.
    ShowPurchaseResult(level);
}

void UIVipPurchasePopup::ShowPurchaseResult(int level) {
    const VipData* row = Vip::GetVipDataByLevel(level);
    const Ref<UIBulkUpgradeResultPopup> grid = PushPanel<UIBulkUpgradeResultPopup>();
    if (!row || !grid) {
        return;
    }
    std::vector<DropItemData> rewards;
    // The VIP level itself leads the grid as a single entry of the Vip type, followed by the
    // first-purchase rewards as normal items: three rewards make four entries.
    rewards.emplace_back(row->id, Decimal(1), MailType::Vip, Decimal(0));
    for (const MailBundleDto& reward :
         GameExtensions::GetMailBundleDtoArrayById(row->firstPurchaseRewardMailBundleIds)) {
        rewards.emplace_back(reward.itemId, reward.itemUpgrade, Decimal(reward.itemCount), MailType::Normal,
                             Decimal(0));
    }
    grid->SetItemUI(rewards, Localization::Dev(PURCHASE_RESULT_TITLE_TEXT),
                    Localization::Dev(GOODS_ARRIVED_TEXT), RESULT_DELAY_SECONDS, true, true);
}

}  // namespace ember
