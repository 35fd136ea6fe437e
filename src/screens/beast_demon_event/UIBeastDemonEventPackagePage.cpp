/*
 * Lists the event's packages and sells them by two routes. RefreshUI turns the server's product
 * record into packageId, the ordered ids that the scroll view's two callbacks read to count and
 * fill its slots. A tap goes to the confirm popup and AsyncProductPurchase if the player holds the
 * price of one package in the game's currency, and otherwise to the platform store through
 * BuyInStore. Both routes read the product record again after a success, so that the purchase
 * counts are current, and end in ShowPurchased, because the goods arrive by mail and are not
 * granted here.
 */
#include "screens/beast_demon_event/UIBeastDemonEventPackagePage.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/beast_demon_event/BeastDemonEventRewards.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/store/CommonProductDto.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/store/QXIAPManager.h"
#include "session/QXVantelManager.h"
#include "session/beast_demon_event/BeastDemonEventCalls.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId LEFT_COUNT_TEXT{12380};
constexpr TextId SOLD_OUT_TEXT{9123};
constexpr TextId NOT_ENOUGH_TEXT{8945};
constexpr TextId GOODS_ARRIVED_TEXT{9682};
constexpr TextId GENERAL_FAILURE_TEXT{11375};
constexpr TextId PURCHASE_FAILED_TEXT{9535};
/// How many of a package without a limit the confirm popup offers at most.
constexpr int UNLIMITED_MAX_COUNT = 99;
/// The analytics name a red-gem purchase by the package's Korean name.
constexpr std::string_view ANALYTICS_NAME_PREFIX = "[마수 패키지]_";
// Stands for a refusal made on this side, before the server is asked. It has to differ from 0,
// which the purchase code takes as success.
constexpr int REFUSED_HERE_CODE = 1;

using Player::BeastDemonEvent;
using vantel::BeastDemonEventPackageData;
using vantel::ResetType;
using vantel::ResponseBeastDemonEventProduct;

const std::vector<ResponseBeastDemonEventProduct>& Products() {
    // Static, so that the returned reference stays valid when no record has been read yet; callers
    // then loop over an empty list and need no test of their own.
    static const std::vector<ResponseBeastDemonEventProduct> NONE;
    const std::optional<vantel::ResponseBeastDemonEventDto>& record = *BeastDemonEvent::beastDemonEventCache;
    return record ? record->product : NONE;
}

// A product that the server does not list counts as bought 0 times.
int PurchaseCountOf(int id) {
    const auto found = std::ranges::find(Products(), id, &ResponseBeastDemonEventProduct::id);
    return found == Products().end() ? 0 : found->purchaseCount;
}

const auto& PackageRows() {
    return SharedData().beastDemonEventPackageData;
}

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

// Takes 64 bits because callers pass a price multiplied by a count, which may not fit an int.
bool Holds(int priceId, int64_t amount) {
    return Items().CheckItemEnough(priceId, Decimal(amount));
}

/// What the header counts as left: none once the purchases reach or pass what the table sells.
int LeftOf(const BeastDemonEventPackageData& row, int bought) {
    // With 3 for sale and 5 bought this gives 0, not -2.
    return std::max(row.sellCount - bought, 0);
}

// Reaching the count is not enough: with 3 for sale and 3 bought, a package sells out unless its
// reset type is None, which can be bought on.
bool IsSoldOut(const BeastDemonEventPackageData& row, int bought) {
    return bought >= row.sellCount && row.resetType != ResetType::None;
}

bool IsLimited(ResetType reset) {
    return reset != ResetType::None && reset != ResetType::Undefined;
}

/// The most the player can buy at once: within what is left of a limit, as many as the currency pays
/// for, and at least one.
int MaxQuantity(const BeastDemonEventPackageData& row, int bought) {
    // With 5 for sale, 2 bought, a price of 100 and 250 held, the limit is 3; counts 1 and 2 are
    // affordable and 3 is not, so the result is 2.
    const int limit = IsLimited(row.resetType) ? row.sellCount - bought : UNLIMITED_MAX_COUNT;
    int affordable = 1;
    for (int count = 1; count <= limit; ++count) {
        if (Holds(row.priceId, static_cast<int64_t>(count) * row.priceAmount)) {
            affordable = count;
        }
    }
    // A limit of 0 or too little currency still yields 1, so the result does not prove that the
    // player can pay. AsyncProductPurchase checks the full price again.
    return std::max(affordable, 1);
}

/// A currency that the server holds is taken there as well, so the game need not save its count first.
bool IsServerCurrency(int itemId) {
    return SharedData().currencyData.Find(&vantel::CurrencyData::key, itemId) != nullptr;
}

void LogRedGemPurchase(const BeastDemonEventPackageData& row, int amount) {
    const std::string name(ANALYTICS_NAME_PREFIX);
    // The name is taken in Korean whatever language the player uses, so one package is not logged
    // under several names.
    FirebaseLogger::Instance().LogInAppPurchaseByRedGem(
        row.id, amount * row.priceAmount, amount,
        name + Localization::GetForceLanguageValue(LocalizationLanguage::Korean, row.nameLmk));
}

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonEventPackageSlot);
REGISTER_COMPONENT(UIBeastDemonEventPackagePage);

void ViewBeastDemonEventPackageSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textTitle", _textTitle);
    b("_goSoldOut", _goSoldOut);
    b("_priceRect", _priceRect);
    b("_imagePrice", _imagePrice);
    b("_textPrice", _textPrice);
    b("_textCache", _textCache);
    b("_buttonHeader", _buttonHeader);
    b("_button", _button);
    b("_uiItemSlots", _uiItemSlots);
    b("_goPercentSticker", _goPercentSticker);
    b("_textPercent", _textPercent);
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetButtonHeaderText(std::string_view text) {
    _buttonHeader->SetText(text);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetActiveButtonHeader(bool active) {
    _buttonHeader->GetNode().SetActive(active);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetActiveSoldOut(bool active) {
    _goSoldOut->SetActive(active);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetActivePriceRect(bool active) {
    _priceRect->SetActive(active);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetActiveCache(bool active) {
    _textCache->GetNode().SetActive(active);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetPriceText(std::string_view text) {
    _textPrice->SetText(text);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetPriceImg(std::string_view resName) {
    // The sprite is cleared when there is no name, since a slot that is filled again would
    // otherwise keep the previous row's price icon.
    if (resName.empty()) {
        _imagePrice->SetSprite({});
    } else {
        ResourceManager::SetSprite(_imagePrice, ResourceType::ATLAS_PUBLIC, resName);
    }
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetCacheText(std::string_view text) {
    _textCache->SetText(text);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetTextPercent(std::string_view text) {
    _textPercent->SetText(text);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetActivePercentSticker(bool active) {
    _goPercentSticker->SetActive(active);
    return *this;
}

ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetOnClick(std::function<void()> action) {
    // The handler is replaced, not added to: a slot is filled again on later refreshes, and a
    // leftover handler would also start the purchase of the package it showed before.
    _button->TargetButton()->ReplaceOnClick(this, std::move(action));
    return *this;
}

// Has to run before SetItemSlot, which turns on just the slots it fills. Without it, a package
// with 2 rewards drawn where one with 4 stood would keep the last two old rewards.
ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::DisableItemSlot() {
    for (const Ref<UIItemSlot>& slot : _uiItemSlots) {
        slot->GetNode().SetActive(false);
    }
    return *this;
}

// A reward list longer than the slots shows the ones that fit.
ViewBeastDemonEventPackageSlot& ViewBeastDemonEventPackageSlot::SetItemSlot(
    int index, const vantel::MailBundleDto& reward) {
    // A negative index becomes a huge one in this cast, so the single comparison below rejects it
    // as well.
    const auto at = static_cast<size_t>(index);
    if (at < _uiItemSlots.size()) {
        BeastDemonEventRewards::FillSlot(*_uiItemSlots[at], reward);
        _uiItemSlots[at]->GetNode().SetActive(true);
    }
    return *this;
}

void UIBeastDemonEventPackagePage::Bind(Bindings& b) {
    UIBeastDemonEventPage::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_mailRedDot", _mailRedDot);
    b.Handler("OnClickMail", &UIBeastDemonEventPackagePage::OnClickMail);
}

void UIBeastDemonEventPackagePage::Show() {
    // The list is drawn from the callback, once the products have been read, and starts at the top
    // since this is a new showing.
    Task<> load = Load(BeastDemonEvent::AsyncDataProduct(Callback(this, [this] { RefreshUI(true); })));
}

void UIBeastDemonEventPackagePage::Init() {
    if (initFlag) {
        return;
    }
    // Guards the setup against later calls, since RefreshUI calls this at each refresh. Hiding the
    // mail dot again there would lose the sign of goods that the player has not looked at yet.
    initFlag = true;
    _mailRedDot->Show(false);
    _reuseScrollView->Init<ViewBeastDemonEventPackageSlot>(this,
                                                           &UIBeastDemonEventPackagePage::OnUpdatePackageInfo,
                                                           &UIBeastDemonEventPackagePage::OnPackageCount);
}

void UIBeastDemonEventPackagePage::OnClickMail() {
    // The dot tells of goods mailed since the last visit to the mailbox.
    _mailRedDot->Show(false);
    PushPanel<UIMailInfoPopup>();
}

// Rebuilds the page from the product record. The order matters: Init gives the scroll view its
// callbacks, and packageId must be complete before Refresh, because those callbacks read it.
void UIBeastDemonEventPackagePage::RefreshUI(bool resetPosition) {
    ShowBody();
    Init();
    packageId.clear();
    // Two passes over the same list put packages still for sale ahead of the sold-out ones and
    // keep the server's order within both groups. Products 1, 2, 3 and 4 with 1 and 3 sold out
    // become 2, 4, 1, 3.
    for (const bool soldOut : {false, true}) {
        for (const ResponseBeastDemonEventProduct& product : Products()) {
            // A package that the server sells before the tables know it has no row to show.
            if (product.IsSoldOut() == soldOut && PackageRows().Has(product.id)) {
                packageId.push_back(product.id);
            }
        }
    }
    _reuseScrollView->Refresh(resetPosition);
    LiftLoading();
}

// The static table sets the rows; a row beyond the server's list is hidden, as a fill outside the data is.
int UIBeastDemonEventPackagePage::OnPackageCount() const {
    // With 8 table rows and 5 listed ids this is 5. RefreshUI has already dropped ids without a
    // row, so packageId can be the longer one only if the server repeats an id.
    return static_cast<int>(std::min(PackageRows().size(), packageId.size()));
}

void UIBeastDemonEventPackagePage::OnUpdatePackageInfo(int index, ViewBeastDemonEventPackageSlot& slot) {
    // The index is a position in packageId, not in the table. The row is found by the id at that
    // position, so the sorting in RefreshUI does not mix up packages.
    const BeastDemonEventPackageData& row = PackageRows()[packageId.at(static_cast<size_t>(index))];
    const int bought = PurchaseCountOf(row.id);
    // Asks about the price of one package. It decides which price the slot shows, the currency
    // amount or the store's local price, and OnClickPurchase uses the same test to pick the route.
    const bool affordable = Holds(row.priceId, row.priceAmount);
    const ItemInfoData* priceItem = TableManager::ItemInfoTable().GetValue(row.priceId);
    // The click handler captures the id and not the row or the counts, so a tap looks both up
    // afresh.
    slot.SetTextTitle(Localization::Dev(row.nameLmk))
        .SetButtonHeaderText(Localization::Dev(LEFT_COUNT_TEXT, LeftOf(row, bought), row.sellCount))
        .SetActiveSoldOut(IsSoldOut(row, bought))
        .SetActivePriceRect(affordable)
        .SetActiveCache(!affordable)
        .SetPriceText(std::to_string(row.priceAmount))
        .SetPriceImg(priceItem ? priceItem->ResName : "")
        .SetCacheText(QXIAPManager::Instance().GetLocalPriceString(row.inAppProductId))
        .SetTextPercent(Format("{0}%", row.worthValue))
        .SetActivePercentSticker(row.worthValue > 0)
        .SetOnClick(Callback(this, [this, id = row.id] { OnClickPurchase(id); }))
        .DisableItemSlot();
    const std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(row.rewardMailBundleId);
    for (size_t i = 0; i < rewards.size(); ++i) {
        slot.SetItemSlot(static_cast<int>(i), rewards[i]);
    }
}

// Tests again at the tap, since the purchase count or the currency may have changed after the slot
// was drawn. Sold out comes first, so that neither route opens for such a package. At a price of
// 300, a player with 200 goes to the store and one with 700 to the confirm popup.
void UIBeastDemonEventPackagePage::OnClickPurchase(int id) {
    const BeastDemonEventPackageData& row = PackageRows()[id];
    if (IsSoldOut(row, PurchaseCountOf(row.id))) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    if (!Holds(row.priceId, row.priceAmount)) {
        BuyInStore(row);
        return;
    }
    OpenConfirm(row);
}

// The store grants nothing at once: the server mails the goods for the receipt. Input stays locked until the
// store answers, so that the player waits on this page; the store's sheet takes taps all the same.
void UIBeastDemonEventPackagePage::BuyInStore(const BeastDemonEventPackageData& packageData) {
    const std::string productId = packageData.inAppProductId;
    // Shared with the callback, so the lock outlives this method, which returns before the store
    // answers.
    auto lock = std::make_shared<InputLock>();
    auto finished = Callback(this, [this, lock, productId](bool isSuccess) {
        // Released before the result is handled, on success and failure alike, so input is back
        // when the notice appears.
        lock->Release();
        OnStorePurchaseFinished(isSuccess, productId);
    });
    QXIAPManager::Instance().TryBuyProduct(productId, false, std::move(finished), ContinuationToken());
}

// False also when the store took the money and the server did not mail the package: it stays pending.
void UIBeastDemonEventPackagePage::OnStorePurchaseFinished(bool isSuccess, const std::string& productId) {
    if (!isSuccess) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        return;
    }
    if (VantelZovuriManager* abTest = VantelZovuriManager::Find()) {
        abTest->PurchaseIAPEvent(productId);
    }
    UIEventManager::Call(UIEventType::EVENT_PURCHASE_CASH_SUCCESS);
    // Not awaited: the notice and the mail dot come from the reload's own callback.
    Task<> reload = ReloadAfterStorePurchase();
}

// The store's success comes once the server has mailed the package, so the list counts it. A page that the
// player has left meanwhile is drawn at its next showing.
Task<> UIBeastDemonEventPackagePage::ReloadAfterStorePurchase() {
    co_await BeastDemonEvent::AsyncDataProduct(Callback(this, [this] {
        if (IsInView()) {
            RefreshUI(false);
        }
        // Outside the test above, so the player hears of the goods even after leaving the page.
        ShowPurchased();
    }));
}

void UIBeastDemonEventPackagePage::OpenConfirm(const BeastDemonEventPackageData& packageData) {
    const Ref<UIVantelPackageConfirmPopup> popup = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    if (!popup) {
        return;
    }
    // Read when the popup opens, so the count it shows and the largest quantity it offers rest on
    // the same number.
    const int bought = PurchaseCountOf(packageData.id);
    CommonProductDto product("", packageData.nameLmk, packageData.priceId, packageData.priceAmount,
                             ResetType::Account, packageData.sellCount, bought,
                             GameExtensions::GetMailBundleDtoArrayById(packageData.rewardMailBundleId), 0, {},
                             "", "");
    PushPanel(*popup);
    popup->SetUI(std::move(product),
                 Callback(this,
                          [this, packageData](int amount) {
                              // The result is not used here, because AsyncProductPurchase itself
                              // tells the player how the purchase went. The lambda holds a copy of
                              // the package, as the popup calls it after this method has returned.
                              Task<std::optional<vantel::ResponseSuccessCodeBase>> purchase =
                                  AsyncProductPurchase(packageData, false, amount);
                          }),
                 1, MaxQuantity(packageData, bought));
}

// The shared end of both routes; it runs after the product record has been read again.
void UIBeastDemonEventPackagePage::ShowPurchased() {
    _mailRedDot->Show(true);
    UINoticeManager::ShowDefaultNotice(GOODS_ARRIVED_TEXT);
}

// Takes the currency first and asks the server second, giving the price back if a step between
// fails. The result is empty when the upload fails, carries REFUSED_HERE_CODE when the currency is
// short, and is otherwise the server's own answer. The package is passed by value because the
// coroutine goes on after its caller has returned.
Task<std::optional<vantel::ResponseSuccessCodeBase>> UIBeastDemonEventPackagePage::AsyncProductPurchase(
    BeastDemonEventPackageData packageData, bool buyCache, int amount) {
    InputLock lock(true);
    // Widened before the multiplication: 30,000,000 times 99 is 2,970,000,000, which is more than
    // a 32-bit int can hold.
    const auto price = static_cast<int64_t>(packageData.priceAmount) * amount;
    bool rewardable = true;
    if (!buyCache) {
        // Checks the price of the whole amount, where the tap checked one package. The balance may
        // also have changed while the popup was open.
        if (!Holds(packageData.priceId, price)) {
            lock.Release();
            UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_TEXT);
            vantel::ResponseSuccessCodeBase refused;
            refused.successCode = REFUSED_HERE_CODE;
            co_return refused;
        }
        // Taken before the upload below, so that the count sent is the one after payment.
        Items().UseItem(packageData.priceId, Decimal(price), LogSourceType::none);
        if (packageData.priceId == GameVariables::GemItemId) {
            LogRedGemPurchase(packageData, amount);
        }
        // Awaited: an upload that sends nothing, as for a damaged record, never calls back.
        if (!IsServerCurrency(packageData.priceId)) {
            // A failed upload leaves rewardable false, which leads to the refund below without a
            // purchase call to the server.
            rewardable = co_await SaveLoadManager::UploadNow(LocalSaveDataType::ITEM);
        }
    }
    // Paid before the answer: a price that never reached the server, or that it refused, is given back.
    const auto refund = [&packageData, price, buyCache] {
        // With buyCache set no currency was taken above, so giving some back would create it from
        // nothing.
        if (!buyCache) {
            Items().AddItemCount(packageData.priceId, Decimal(price), LogSourceType::none);
        }
    };
    if (!rewardable) {
        refund();
        lock.Release();
        UINoticeManager::ShowDefaultNotice(GENERAL_FAILURE_TEXT);
        co_return std::nullopt;
    }
    // The server gets the id and the amount but not the price worked out here.
    const vantel::ResponseSuccessCodeBase res =
        co_await QXVantelManager::Instance().Of<BeastDemonEventCalls>().AsyncBeastDemonEventProductPurchase(
            packageData.id, amount);
    if (res.successCode != 0) {
        refund();
        lock.Release();
        UINoticeManager::ShowDefaultNotice(GENERAL_FAILURE_TEXT);
        co_return res;
    }
    // Awaited while input is still locked, so the new purchase count is in place before the player
    // can tap again. The list keeps its scroll position.
    co_await BeastDemonEvent::AsyncDataProduct(Callback(this, [this] { RefreshUI(false); }));
    FirebaseLogger::Instance().LogBeastDemonPackagePurchase(
        packageData.id, Localization::Dev(packageData.nameLmk), packageData.priceId, price);
    // Input is freed before the notice, as on the failure paths.
    lock.Release();
    ShowPurchased();
    co_return res;
}

}  // namespace ember
