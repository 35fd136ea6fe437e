/*
 * Shows a content shop as a scrolled list of product cards and takes a tap on a card through to a
 * finished purchase. Open stores what to show and pushes the panel; the opening starts Init, which
 * fetches the products, and the list then fills its cards from _caches by index. A tap passes the
 * checks in OnClickProduct, then a confirmation, then Purchase, which changes the local count and
 * balance only after the server has sold. Each card runs its own countdown, which also switches
 * its button at the start and end of a sale. _caches is a snapshot of the shop's model, so
 * whatever changes the model must rebuild it before refreshing the list.
 */
#include "screens/content_shop/UIContentShopPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/ArenaScreens.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/content_shop/ContentShopProducts.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/mail/MailBundles.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Product = Player::ContentShopProductCache;
using namespace ContentShopProducts;

// Stands in the top bar until the products are loaded, and marks the purchases that are reported
// to analytics.
constexpr int64_t RED_GEM = 102;
constexpr TextId STEP_OPEN_TEXT{8491};
constexpr TextId STEP_LOCK_TEXT{21379};
constexpr TextId LEVEL_LOCK_TEXT{12614};
constexpr TextId SALE_ENDED_TEXT{12400};
constexpr TextId SALE_ENDS_TEXT{8228};
constexpr TextId SOLD_OUT_TEXT{10804};
constexpr TextId LEVEL_NEEDED_TEXT{11809};
constexpr TextId PURCHASED_TITLE_TEXT{10356};
constexpr TextId REFUSED_TEXT{11375};
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr int MIN_UNITS = 1;
// The pause between two looks at the clock, so a card's button can follow the start or end of its
// sale by about this long.
constexpr float TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UIContentShopProductSlot);
REGISTER_COMPONENT(UIContentShopPopup);

// The keys are plain strings: renaming a field or the handler does not rename its key.
void UIContentShopProductSlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textPurchaseCondition", _textPurchaseCondition);
    b("_textPrice", _textPrice);
    b("_imagePrice", _imagePrice);
    b("_goTextTitle", _goTextTitle);
    b("_uiItemSlots", _uiItemSlots);
    b("_goWrap", _goWrap);
    b("_button", _button);
    b("_goTimeWrap", _goTimeWrap);
    b("_textTime", _textTime);
    b("_goMinLevelLock", _goMinLevelLock);
    b("_textMinLevelLock", _textMinLevelLock);
    b("_goSoldOut", _goSoldOut);
    b("_goStepUpLock", _goStepUpLock);
    b("_textStepUp", _textStepUp);
    b("_goPercentSticker", _goPercentSticker);
    b("_textPercent", _textPercent);
    b.Handler("OnClickPurchase", &UIContentShopProductSlot::OnClickPurchase);
}

// Acts on _goWrap, not on the card's own node. Like the other setters it returns the card, so that
// SetProduct can chain them.
UIContentShopProductSlot& UIContentShopProductSlot::SetActive(bool isActive) {
    _goWrap->SetActive(isActive);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetActiveTitle(bool isActive) {
    _goTextTitle->SetActive(isActive);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetTextStepUp(const std::string& text) {
    _textStepUp->SetText(text);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetActiveStepUpLock(bool isActive) {
    _goStepUpLock->SetActive(isActive);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetActiveSoldOut(bool isActive) {
    _goSoldOut->SetActive(isActive);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetActiveMinLevelLock(bool isActive) {
    _goMinLevelLock->SetActive(isActive);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetTextMinLevelLock(const std::string& text) {
    _textMinLevelLock->SetText(text);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetTextPrice(const std::string& text) {
    _textPrice->SetText(text);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetImagePrice(int64_t costKey) {
    CommonUI::SetCostImage(_imagePrice, costKey);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetActivePercentSticker(bool isActive) {
    _goPercentSticker->SetActive(isActive);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetTextPercent(const std::string& text) {
    _textPercent->SetText(text);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetTextTime(const std::string& text) {
    _textTime->SetText(text);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetTextPurchaseCondition(const std::string& text) {
    _textPurchaseCondition->SetText(text);
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetActiveTimeWrap(bool isActive) {
    _goTimeWrap->SetActive(isActive);
    return *this;
}

// Replaces the earlier handler, so a recycled card answers for the product that it shows now.
UIContentShopProductSlot& UIContentShopProductSlot::SetOnClick(std::function<void()> handler) {
    onClick = std::move(handler);
    return *this;
}

void UIContentShopProductSlot::OnClickPurchase() {
    if (onClick) {
        onClick();
    }
}

// Starts nothing on a card that is not active in the hierarchy. The routine sits in
// _corUpdateTime, which SetProduct clears before it shows another product.
UIContentShopProductSlot& UIContentShopProductSlot::SetTimeRoutineToEndTime(DateTime endTime,
                                                                            TextId timeFormLmk) {
    if (GetNode().ActiveInHierarchy()) {
        RestartRoutine(_corUpdateTime, TimeRoutine(endTime, timeFormLmk));
    }
    return *this;
}

UIContentShopProductSlot& UIContentShopProductSlot::SetProduct(const Product& product,
                                                               const std::string& name) {
    const bool isViewActive = product.GetProductViewActive();
    // The condition text gets what is left and the limit: with 2 bought of 5 it receives 3 and 5.
    // Purchased returns 0 for a product without a limit, so both numbers are then equal. The step
    // lock names the product that has to be bought out first, and the percent sticker needs a
    // worth above 0.
    SetTextStepUp(isViewActive ? Localization::Dev(STEP_OPEN_TEXT)
                               : Localization::Dev(STEP_LOCK_TEXT, ConditionName(product)))
        .SetActiveStepUpLock(!isViewActive)
        .SetActiveSoldOut(IsSoldOut(product))
        .SetTextTitle(name)
        .SetActiveTitle(true)
        .SetActiveMinLevelLock(IsLevelLocked(product))
        .SetTextMinLevelLock(Localization::Dev(LEVEL_LOCK_TEXT, product.MinLevel()))
        .SetTextPrice(Format("{0:N0}", product.CostValue()))
        .SetImagePrice(product.CostKey())
        .SetActivePercentSticker(product.WorthValue() > 0)
        .SetTextPercent(Format("{0}%", product.WorthValue()))
        .SetActive(product.IsService())
        .SetActiveTimeWrap(IsTimeLimited(product))
        .SetTextPurchaseCondition(
            Format(KvUtill::GetPurchaseConditionStringByResetType(product.PurchaseResetType()),
                   product.MaxPurchaseCount() - Purchased(product), product.MaxPurchaseCount()));
    // Read once, so that the button and the start of the sale are judged at the same moment.
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Level and step locks do not enter here; a tap on such a product is answered in
    // OnClickProduct with the reason.
    _button->DoClick(!IsSoldOut(product) && IsOnSale(product, now));
    // Cleared for every product, or the start time of the card's earlier product could light the
    // button of this one.
    lightsAt.reset();
    // A recycled card must not go on counting down the product that it showed before.
    _corUpdateTime.StopAndClear();
    if (IsTimeLimited(product)) {
        // Only a sale still to come needs its button lit later. A sold-out product gets no time,
        // so its button stays off when the sale starts.
        if (!IsSoldOut(product) && now < SaleStart(product)) {
            lightsAt = SaleStart(product);
        }
        // Must follow the setting of lightsAt, which the routine reads on its rounds.
        SetTimeRoutineToEndTime(SaleEnd(product), SALE_ENDS_TEXT);
    }
    SetRewards(GameExtensions::GetMailBundleDtoArrayById(product.MailBundleId()));
    return *this;
}

/// A bundle fills at most as many rewards as the row has slots.
void UIContentShopProductSlot::SetRewards(const std::vector<vantel::MailBundleDto>& rewards) {
    for (size_t index = 0; index < _uiItemSlots.size(); ++index) {
        // Slots beyond the last reward are hidden, since a recycled card may still show those of a
        // larger bundle. With 4 slots and 2 rewards, the last two go dark.
        _uiItemSlots[index]->GetNode().SetActive(index < rewards.size());
        if (index < rewards.size()) {
            GameExtensions::ShowMailBundle(*_uiItemSlots[index], rewards[index]);
        }
    }
}

// Reads the server's clock anew on every round instead of subtracting ticks, so late frames do not
// add up to a wrong time.
Routine UIContentShopProductSlot::TimeRoutine(DateTime endTime, TextId timeFormLmk) {
    while (true) {
        const DateTime now = TimeManager::ServerTimeKstNow();
        const TimeSpan left = endTime - now;
        // Tested before the start of the sale, so an ended sale cannot light its button. With an
        // end at 18:00:00, a round at 17:59:59.5 has half a second left and already ends the
        // countdown.
        if (left < TimeSpan::FromSeconds(1)) {
            // An ended sale sells nothing more, so its button no longer looks as if it did.
            _textTime->SetText(Localization::Dev(SALE_ENDED_TEXT));
            _button->DoClick(false);
            co_return;
        }
        // The first round at or after the start lights the button, and the reset keeps later
        // rounds from doing it again.
        if (lightsAt && *lightsAt <= now) {
            _button->DoClick(true);
            lightsAt.reset();
        }
        _textTime->SetText(Localization::Dev(timeFormLmk, CommonUI::GetRemainTimeText(left)));
        co_await WaitSeconds(TICK_SECONDS);
    }
}

void UIContentShopPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("_goEmptyGuide", _goEmptyGuide);
    b("_redgemProductSlotsScrollView", _redgemProductSlotsScrollView);
    b("_textTitle", _textTitle);
    b.Handler("OnClickClose", &UIContentShopPopup::OnClickClose);
    b.Handler("OnClickMail", &UIContentShopPopup::OnClickMail);
}

// The list is tied to its two callbacks once, at creation; later openings only refresh it.
void UIContentShopPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    _redgemProductSlotsScrollView->Init<UIContentShopProductSlot>(
        this, &UIContentShopPopup::OnUpdateRedGemProduct, &UIContentShopPopup::OnGetRedGemProductCount);
}

void UIContentShopPopup::Open(TextId titleLmk, vantel::ShopType shopType, int logSourceType,
                              std::function<void()> callback) {
    // All of this is stored before the push, because the opening reads the shop type to fetch the
    // products.
    _titleLmk = titleLmk;
    _shopType = shopType;
    _logSourceType = logSourceType;
    _callback = std::move(callback);
    _textTitle->SetText(Localization::Dev(titleLmk));
    PushPanel(*this);
}

void UIContentShopPopup::OnOpen() {
    // Red gems until the products name what they are paid with.
    topBarCostIdList = {RED_GEM};
    OnMaximize();
    // The popup can open many times but registers for the day's turn once, or each opening would
    // add another fetch at midnight.
    if (!followsDays) {
        followsDays = true;
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIContentShopPopup::OnNewDay);
    }
    (void)Init();
}

/// What a product allows is counted by the server for a day, a week or a month: the shop in view asks for the
/// new day's counts, where the player scrolled it. One still loading asks already.
void UIContentShopPopup::OnNewDay() {
    if (ActiveInHierarchy() && !_goLoading->ActiveSelf()) {
        (void)Init(true);
    }
}

// Shows the currencies last gathered, so the bar comes back right after another panel covered this
// one.
void UIContentShopPopup::OnMaximize() {
    PopupStatusBar::Show(*this, topBarCostIdList);
}

void UIContentShopPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIContentShopPopup::OnClose() {
    // Cancelled first, so a fetch still under way finds its token cancelled and leaves the closed
    // popup alone.
    loading.Cancel();
    PopupStatusBar::Hide(*this);
    // The next opening starts at the top of the list.
    _redgemProductSlotsScrollView->ResetPosition();
    // The opener may have passed no callback.
    if (_callback) {
        _callback();
    }
}

void UIContentShopPopup::OnClickClose() {
    PopPanel();
}

void UIContentShopPopup::OnClickMail() {
    PushPanel<UIMailInfoPopup>();
}

/// The list is the model's: a refused fetch at the opening says so and goes back, for the shop has nothing of
/// its own to show; one at the day's turn says so and shows what the earlier fetch left.
Task<> UIContentShopPopup::Init(bool keepPlace) {
    // Each load holds its own token and looks at it after the wait.
    const CancellationToken opening = loading.Restart();
    _goEmptyGuide->SetActive(false);
    // The loading node doubles as the sign that a fetch is running: OnNewDay and Redraw both read
    // it. Every path that keeps the popup open has to switch it off again.
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    _buttonClose->GetNode().SetActive(false);
    bool isHeard = false;
    try {
        isHeard = (co_await Player::Shop::AsyncGetContentShopProduct(_shopType)).IsSuccess();
    } catch (const Error&) {
        // A thrown error counts as a refusal, so both go the same way below.
        isHeard = false;
    }
    // Nothing of the popup may be touched before this check, since it may have closed during the
    // wait.
    if (opening.IsCancellationRequested()) {
        co_return;
    }
    if (!isHeard) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        // Without keepPlace this is an opening, and the popup closes together with what lies above
        // it. With it, the code goes on and draws what the model still holds.
        if (!keepPlace) {
            CloseWithAbove();
            co_return;
        }
    }
    RebuildCaches();
    _goWrap->SetActive(true);
    _goLoading->SetActive(false);
    _buttonClose->GetNode().SetActive(true);
    _goEmptyGuide->SetActive(_caches.empty());

    // Collects each currency once, in the order of the products: prices in A, B, A give a bar with
    // A and B. A shop without products leaves the list empty.
    topBarCostIdList.clear();
    for (const std::shared_ptr<Product>& product : _caches) {
        if (std::ranges::find(topBarCostIdList, product->CostKey()) == topBarCostIdList.end()) {
            topBarCostIdList.push_back(product->CostKey());
        }
    }
    PopupStatusBar::Show(*this, topBarCostIdList);
    // True sends the list back to the top, so a reload at the day's turn passes false.
    _redgemProductSlotsScrollView->Refresh(!keepPlace);
}

void UIContentShopPopup::Redraw() {
    // While a fetch runs, Init will draw the list itself when the answer comes.
    if (_goLoading->ActiveSelf()) {
        return;
    }
    RebuildCaches();
    _goEmptyGuide->SetActive(_caches.empty());
    _redgemProductSlotsScrollView->Refresh(false);
}

void UIContentShopPopup::RebuildCaches() {
    // Takes the shop's present records, so products that went out of service drop out and reloaded
    // ones replace those held before.
    _caches = ActiveProducts(_shopType);
}

int UIContentShopPopup::OnGetRedGemProductCount() const {
    return static_cast<int>(_caches.size());
}

void UIContentShopPopup::OnUpdateRedGemProduct(int index, UIContentShopProductSlot& slot) {
    // An index outside the snapshot blanks the card instead of reading past the end of _caches.
    if (index < 0 || static_cast<size_t>(index) >= _caches.size()) {
        slot.SetActive(false);
        return;
    }
    const std::shared_ptr<Product> product = _caches[static_cast<size_t>(index)];
    // The handler shares ownership of the record, so a tap still has a valid product after _caches
    // was rebuilt. That record may be stale by then, which Purchase allows for.
    slot.SetProduct(*product, product->Name()).SetOnClick([this, product] { OnClickProduct(product); });
}

int UIContentShopPopup::MaxUnits(const Product& product, int64_t owned) {
    return ContentShopProducts::MaxUnits(product, owned);
}

// Checks everything again at the tap, since the card shows the state of its last drawing and time
// or level may have moved on. The first reason that applies is the only one told: sold out, level,
// sale time, step lock, then money. Nothing is bought here; the confirmation's callback starts the
// purchase with the chosen count.
void UIContentShopPopup::OnClickProduct(std::shared_ptr<Product> product) {
    UserInfoManager& user = UserInfoManager::Instance();
    if (IsSoldOut(*product)) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    if (IsLevelLocked(*product)) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_NEEDED_TEXT, product->MinLevel()));
        return;
    }
    // A product outside its sale says so, and the shop stays open with the products still on sale.
    const DateTime now = TimeManager::ServerTimeKstNow();
    if (!IsOnSale(*product, now)) {
        UINoticeManager::ShowDefaultNotice(CommonUI::OffSaleText(SaleStart(*product), now));
        return;
    }
    if (!product->GetProductViewActive()) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(STEP_LOCK_TEXT, ConditionName(*product)));
        return;
    }
    if (!user.Items().CheckItemEnough(product->CostKey(), product->CostValue())) {
        CommonUI::ShowLackOfResourceNotice(product->CostKey());
        return;
    }
    // Read at the tap, so the highest count offered fits the balance of this moment.
    const int64_t owned = user.Items().GetItemCount(product->CostKey()).ToInt64();
    // Without a confirmation popup, nothing is bought.
    if (const Ref<UIVantelPackageConfirmPopup> confirm = PushPanel<UIVantelPackageConfirmPopup>()) {
        confirm->SetUI(
            ConfirmationOf(*product, product->Name()),
            [this, product](int count) { (void)Purchase(product, count); }, MIN_UNITS,
            MaxUnits(*product, owned));
    }
}

Task<> UIContentShopPopup::Purchase(std::shared_ptr<Product> product, int count) {
    // AsyncBuy has already told the player why, so a failure ends here with no local change.
    if (!co_await AsyncBuy(_shopType, product, count)) {
        co_return;
    }
    if (Ref<UIBulkGridResultPopup> result = PushPanel<UIBulkGridResultPopup>()) {
        const Delivery delivery = Deliver(*product, count);
        result->SetItemUI(delivery.rewards, Localization::Dev(PURCHASED_TITLE_TEXT), delivery.message,
                          RESULT_DELAY_SECONDS, true, false);
    }
    // Counted on the record listed now, because the shop may have reloaded while the confirmation
    // or the purchase was open. Adding to the tapped record alone could then leave the card
    // showing too many units left.
    ListedRecordOf(_shopType, product)->PurchaseCount += count;
    // The rebuild follows the new count, so the cards are drawn with what the limit still leaves.
    RebuildCaches();
    _redgemProductSlotsScrollView->Refresh(true);

    // Widened before multiplying: 50,000 units at a price of 50,000 make 2,500,000,000, more than
    // a 32-bit int holds.
    const int64_t spent = int64_t{product->CostValue()} * count;
    // Takes the price off the local balance, under the log source given at the opening. It belongs
    // after the server's success, or a refused purchase would cost the player currency on screen.
    UserInfoManager::Instance().Items().UseItem(product->CostKey(), Decimal(spent),
                                                static_cast<LogSourceType>(_logSourceType));
    if (product->CostKey() == RED_GEM) {
        // The report's name uses the Korean texts whatever language the player has chosen, so one
        // product keeps one name. Title A and product B give [A]_B.
        const std::string name =
            Format("[{0}]_{1}", Localization::GetForceLanguageValue(LocalizationLanguage::Korean, _titleLmk),
                   Localization::GetForceLanguageValue(LocalizationLanguage::Korean, product->NameLmk()));
        FirebaseLogger::Instance().LogInAppPurchaseByRedGem(product->Id(), static_cast<int>(spent), count,
                                                            name);
    }
}

void ArenaScreens::OpenContentShopPopup(TextId title, vantel::ShopType shopType, int logSourceType,
                                        std::function<void()> callback) {
    // Without the popup nothing opens, and the callback is not run.
    if (Ref<UIContentShopPopup> popup = UIManagedPanel::Get<UIContentShopPopup>()) {
        popup->Open(title, shopType, logSourceType, std::move(callback));
    }
}

}  // namespace ember
