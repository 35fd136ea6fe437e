// The trading panel's sale and history tabs.

#include <algorithm>
#include <cmath>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Decimal.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/commerce/CommerceGoods.h"
#include "screens/commerce/CommerceSlotViews.h"
#include "screens/commerce/UICommercePanel.h"
#include "screens/commerce/UICommercePasswordConfirmPopup.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/DurationTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int DEMON_GEM_ITEM_ID = 20007;
constexpr int ROOM_FOR_ONE = 1;
constexpr TextId PRODUCT_COUNT_TEXT{15596};
constexpr TextId STANDBY_TEXT{15604};
constexpr TextId TIME_LEFT_TEXT{8663};
constexpr TextId BAG_FULL_TEXT{15546};
constexpr TextId CONFIRM_CANCEL_TEXT{15563};
constexpr TextId FAILED_TEXT{11808};
constexpr TextId SETTLED_TEXT{15564};
constexpr TextId SECRET_SALES_LEFT_TEXT{22170};
constexpr TextId TIME_AGO_TEXT{12000};
constexpr const char* COUNT_FORMAT = "{0:N0}";
// The name of the scene node that HistoryRow looks up as the parent for added rows. It is spelled
// like the field but is a separate string, so renaming one does not rename the other.
constexpr const char* HISTORY_ROWS = "_viewCommerceHistoryProductLists";
constexpr const char* HISTORY_ROW_TEMPLATE = "ViewCommerceHistoryProductSlot";

using Player::Commerce;
using Player::CommerceProductCache;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

/// The seller's share, multiplied in single precision and rounded halves to even.
int SettlePrice(const CommerceProductCache& product) {
    // With a share of 0.5 and the default rounding mode, a price of 5 gives 2.5 and shows 2, while
    // 7 gives 3.5 and shows 4. The result is only displayed in the sale row; the amount credited
    // on settling comes from the server's answer.
    return static_cast<int>(std::nearbyintf(static_cast<float>(product.Price()) * Commerce::Commission()));
}

/// A cancelled product comes back to the bag, which must hold it even for a currency.
bool HasBagRoom() {
    // The check answers true when there is no room. On that path the notice is already shown here,
    // so callers only have to stop.
    if (!Player::Orb::CheckBagCapacityIsFull(ROOM_FOR_ONE)) {
        return true;
    }
    UINoticeManager::ShowDefaultNotice(Localization::Dev(BAG_FULL_TEXT, Player::Orb::LeftBagCapacities()));
    return false;
}

void ShowPassword(const CommerceProductCache& product) {
    if (product.PassWord().empty()) {
        return;
    }
    Ref<UICommercePasswordConfirmPopup> popup = UIManagedPanel::Get<UICommercePasswordConfirmPopup>();
    popup->SetUI(product.PassWord(), product.StringId());
    PushPanel(*popup);
}

// The server's clock may run ahead of the game's: a trade it dates after now was made just now.
TimeSpan AgeOf(const CommerceProductCache& product, DateTime now) {
    return std::max(now - product.BuyTime(), TimeSpan::Zero());
}

}  // namespace

// Starts the load without waiting for it, so the rows are not yet filled when this returns.
// Cancelling and settling come back through here to redraw the list.
void UICommercePanel::InitRegisterProduct() {
    (void)LoadSaleTab();
}

void UICommercePanel::RefreshSaleUI() {
    InitRegisterProduct();
}

// Asks the server for the player's own products. The answer itself only decides whether to draw;
// the rows are then filled from the model's list, not from the response.
Task<> UICommercePanel::LoadSaleTab() {
    for (const Ref<ViewCommerceSaleProductSlot>& row : _viewCommerceSaleProductLists) {
        row->SetActive(false);
    }
    // A local of the coroutine, so it lives through the wait and the drawing and ends on every way
    // out.
    InputLock lock;
    // Taken before the wait, because the open tab or the search may have changed by the time the
    // answer comes.
    const Choice asked = CurrentChoice();
    const vantel::ResponseGetCommerceProductList res =
        co_await Commerce::AsyncGetCommerceMyRegisteredProduct();
    // Once true it stays true, so a later refusal leaves the earlier list drawable. It is set
    // before drawing because DrawSaleList reads it, and outside the test below so that an answer
    // Hear turns down still counts.
    _salesHeard = _salesHeard || res.IsSuccess();
    if (Hear(res, asked, TabType::Sale)) {
        DrawSaleList();
        RefreshPrivateSellTrade();
    }
}

// Until a load is answered, the model's empty list says nothing of what the player has up for sale.
void UICommercePanel::DrawSaleList() {
    const Player::CommerceProductList products =
        _salesHeard ? *Commerce::MyCommerceCaches : Player::CommerceProductList{};
    const std::string count = CountGauge::Pair(static_cast<int64_t>(products.size()),
                                               static_cast<int64_t>(Commerce::MaxRegisterCount()));
    _textProductCount->SetText(Localization::Dev(PRODUCT_COUNT_TEXT, count));
    _textProductCount->GetNode().SetActive(_salesHeard);
    _goRegisterNoneText->SetActive(_salesHeard && products.empty());
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Sale rows are not added as they are for the history, so the smaller size bounds the index.
    // With 3 products and 10 rows, rows 0 to 2 are drawn and rows 3 to 9 are hidden.
    const size_t shown = std::min(products.size(), _viewCommerceSaleProductLists.size());
    for (size_t i = 0; i < shown; ++i) {
        DrawSaleRow(*_viewCommerceSaleProductLists[i], products[i], now);
    }
    for (size_t i = shown; i < _viewCommerceSaleProductLists.size(); ++i) {
        _viewCommerceSaleProductLists[i]->SetActive(false);
    }
}

void UICommercePanel::DrawSaleRow(ViewCommerceSaleProductSlot& row,
                                  std::shared_ptr<CommerceProductCache> product, DateTime now) {
    const CommerceProductCache& p = *product;
    row.SetActive(true);
    // Rows are reused between loads, so whatever a state may switch on is switched off first. The
    // branches at the end then turn on only what their own state needs.
    row.SetTextName(CommerceGoods::NameOf(p))
        .SetTextCode(CommerceGoods::CodeText(p.StringId()))
        .SetTextPrice(Format(COUNT_FORMAT, p.Price()))
        .SetTextSettlePrice(Format(COUNT_FORMAT, SettlePrice(p)))
        .SetActiveTextRemainTime(false)
        .SetActiveTextStandby(false)
        .SetActiveTextBack(false)
        .SetActiveLockIcon(false)
        .SetRoutineStandbyTime(false)
        .SetTextStandby(Localization::Dev(STANDBY_TEXT));
    CommerceGoods::ShowIn(row.ItemSlot(), p);
    for (Button* button : {&row.ButtonCancel(), &row.ButtonRetrieve(), &row.ButtonSettle()}) {
        button->GetNode().SetActive(false);
    }
    // The handlers are replaced, not added, since the same row is drawn again for other products.
    // Each one holds a shared pointer, which keeps its product alive even after the model's list
    // has changed.
    row.ButtonCancel().ReplaceOnClick(this, [this, product] { OnClickCancel(product); });
    row.ButtonRetrieve().ReplaceOnClick(this, [this, product] { OnClickRetrieve(product); });
    row.ButtonSettle().ReplaceOnClick(this, [this, product] { (void)SettleProduct(product); });
    const bool hasPassword = !p.PassWord().empty();
    const auto showPassword = [product] { ShowPassword(*product); };
    row.SetActiveLockIcon(hasPassword).SetOnClickDetail(showPassword).SetActiveDetail(hasPassword);
    // The order of these tests matters. A product that closed after being bought fails this one
    // and goes on to the bought branches, so it offers settling and not retrieval. The last branch
    // is left with products that are neither closed, bought nor waiting for release: those on sale
    // now.
    if (p.IsClose() && !p.IsBuy()) {
        row.ButtonRetrieve().GetNode().SetActive(true);
    } else if (p.IsRelease()) {
        // IsRelease marks a product still waiting for its release, as the time left until
        // ReleaseTime shows. The reload at that moment lets the row move on to its next state.
        ReloadSaleTabAt(p.ReleaseTime());
        row.ButtonCancel().GetNode().SetActive(true);
        row.SetActiveTextStandby(true).SetActiveTextBack(true);
        if (p.IsSecret()) {
            row.SetRoutineStandbyTime(true, p.ReleaseTime() - now);
        }
    } else if (p.IsBuy() && !p.IsSettle()) {
        row.ButtonSettle().GetNode().SetActive(true);
    } else if (p.IsBuy()) {
        // Sold and settled: no button stays on, and the password set up above is put away again.
        row.SetActiveLockIcon(false).SetOnClickDetail({}).SetActiveDetail(false);
    } else {
        ReloadSaleTabAt(p.CloseTime());
        row.ButtonCancel().GetNode().SetActive(true);
        row.SetTextRemainTime(
               Localization::Dev(TIME_LEFT_TEXT, CommonUI::GetTimeSpanStringSimple(p.CloseTime() - now)))
            .SetActiveTextRemainTime(true)
            .SetActiveTextBack(true);
    }
}

// The list is loaded again on every maximise, whatever the tab; only the tab in view follows its times.
void UICommercePanel::ReloadSaleTabAt(DateTime when) {
    if (_curTabType == TabType::Sale) {
        ReloadAt(when);
    }
}

void UICommercePanel::OnClickCancel(std::shared_ptr<CommerceProductCache> product) {
    // Checked before the popup opens, so the player is not asked to confirm a cancellation the bag
    // has no room for.
    if (!HasBagRoom()) {
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_CANCEL_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, product] { (void)CancelRegister(product); })});
}

// Offered for a product that closed unsold. It goes through the same CancelRegister as a
// cancellation, but without a confirmation.
void UICommercePanel::OnClickRetrieve(std::shared_ptr<CommerceProductCache> product) {
    if (HasBagRoom()) {
        (void)CancelRegister(std::move(product));
    }
}

Task<> UICommercePanel::CancelRegister(std::shared_ptr<CommerceProductCache> product) {
    const vantel::ResponseCommercePurchase res = co_await product->CancelProductRegister();
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(FAILED_TEXT);
    }
    // Runs after a failure too, so the row is drawn again from what the server now says of the
    // product.
    InitRegisterProduct();
}

Task<> UICommercePanel::SettleProduct(std::shared_ptr<CommerceProductCache> product) {
    const vantel::ResponseCommerceSettle res = co_await product->Settle();
    if (res.IsSuccess()) {
        // The bag's count is raised here by the server's total, not by the figure SettlePrice put
        // in the row. This happens only on success, while the reload below follows either way.
        Items().AddItemCount(DEMON_GEM_ITEM_ID, Decimal(res.totalReward), LogSourceType::commerce_settle);
        UINoticeManager::ShowDefaultNotice(Localization::Dev(SETTLED_TEXT, res.totalReward));
    } else {
        UINoticeManager::ShowDefaultNotice(FAILED_TEXT);
    }
    InitRegisterProduct();
}

void UICommercePanel::RefreshPrivateSellTrade() {
    const int limit = *Commerce::secretSellCountLimit;
    // A limit of 0 hides the whole block, and the return below then skips its texts and countdown.
    // With a limit of 5 and 2 used, the text is given 3 and 5.
    _registPageSecretRect->SetActive(limit >= 1);
    if (limit < 1) {
        return;
    }
    _registPageSecretTradeCnt->SetText(
        Localization::Dev(SECRET_SALES_LEFT_TEXT, limit - *Commerce::secretSellCount, limit));
    StartCountdown(CommerceGoods::TimeLeftUntil(*Commerce::nextSecretSellResetTime),
                   _registPageSecretTradeInitTime);
}

void UICommercePanel::InitHistoryProduct() {
    (void)LoadHistoryTab();
}

void UICommercePanel::RefreshHistoryUI() {
    InitHistoryProduct();
}

// Works like LoadSaleTab: hide the rows, note the choice, wait, then draw from the model if Hear
// accepts the answer for this tab.
Task<> UICommercePanel::LoadHistoryTab() {
    for (const Ref<ViewCommerceHistoryProductSlot>& row : _viewCommerceHistoryProductLists) {
        row->SetActive(false);
    }
    InputLock lock;
    const Choice asked = CurrentChoice();
    const vantel::ResponseGetCommerceProductList res =
        co_await Commerce::AsyncGetMyCommerceTransactionDetail();
    _historyHeard = _historyHeard || res.IsSuccess();
    if (Hear(res, asked, TabType::History)) {
        DrawHistoryList();
    }
}

void UICommercePanel::DrawHistoryList() {
    const Player::CommerceProductList history =
        _historyHeard ? *Commerce::HistoryCommerceCaches : Player::CommerceProductList{};
    _goHistoryNoneText->SetActive(_historyHeard && history.empty());
    const DateTime now = TimeManager::ServerTimeKstNow();
    for (size_t i = 0; i < history.size(); ++i) {
        DrawHistoryRow(HistoryRow(i), *history[i], now);
    }
    // Rows left over from a longer history are hidden, not removed, and serve again when the list
    // grows.
    for (size_t i = history.size(); i < _viewCommerceHistoryProductLists.size(); ++i) {
        _viewCommerceHistoryProductLists[i]->SetActive(false);
    }
}

// Adds at most one row per call, so indices must be asked for in order from 0, as DrawHistoryList
// does. With 3 rows and 5 trades, indices 3 and 4 each add a row; an index beyond the current size
// would read past the end.
ViewCommerceHistoryProductSlot& UICommercePanel::HistoryRow(size_t index) {
    if (index == _viewCommerceHistoryProductLists.size()) {
        Node* rows = GetNode().FindDescendant(HISTORY_ROWS);
        _viewCommerceHistoryProductLists.emplace_back(
            Templates::Instantiate<ViewCommerceHistoryProductSlot>(HISTORY_ROW_TEMPLATE, rows));
    }
    return *_viewCommerceHistoryProductLists[index];
}

void UICommercePanel::DrawHistoryRow(ViewCommerceHistoryProductSlot& row, const CommerceProductCache& product,
                                     DateTime now) {
    // A trade is a sale when the player's own character is the seller; any other one in the list
    // is shown as a purchase.
    const bool isSale = product.SellerCharacterId() == QXVantelManager::Instance().CharacterId();
    row.SetTextName(CommerceGoods::NameOf(product))
        .SetTextPrice(Format(COUNT_FORMAT, product.Price()))
        .SetActiveSaleText(isSale)
        .SetActivePurchaseText(!isSale)
        .SetTextTime(Localization::Dev(TIME_AGO_TEXT, CommonUI::GetTimeSpanStringSimple(AgeOf(product, now))))
        .SetActive(true);
    CommerceGoods::ShowIn(row.ItemSlot(), product);
}

}  // namespace ember
