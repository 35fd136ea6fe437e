/*
 * Runs a ranking event popup that receives all cleared missions with one click and sells shop
 * products in quantities. The base opens and draws the event, while this class supplies the
 * servers and rewards and handles the clicks. A purchase goes from the click through a confirm
 * popup that picks the quantity, then to payment and post, and ends in a result popup and a
 * redrawn shop. Both requests finish by changing the cached counts and flags in place, so the
 * event is not loaded again. The status bar follows the popup: it shows while the popup is open
 * and not minimized, if the event has a gem product.
 */
#include "screens/ranking_events/UIRankingEventContentPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/StoreScreens.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/store/EventShopPurchase.h"
#include "screens/store/UIStoreView.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using vantel::RankingEventProductData;
using vantel::RankingEventShopProductDto;

constexpr TextId RECEIVED_TEXT{12219};
constexpr TextId SOLD_OUT_TEXT{10804};
constexpr TextId GO_TO_STORE_TEXT{11767};
constexpr TextId PURCHASE_FAILED_TEXT{9535};
constexpr TextId RESULT_TITLE_TEXT{10356};
constexpr TextId SENT_BY_MAIL_TEXT{9682};
constexpr TextId NOT_CLEARED_TEXT{12704};
constexpr int EVERY_MISSION = -1;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr const char* ANALYTICS_PREFIX = "[초월 선물]_";

// Asks whether the player has at least `amount` of the item, the price of a single purchase in
// both uses below.
bool Holds(int64_t itemId, int64_t amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

}  // namespace

REGISTER_COMPONENT(UIRankingEventContentPopup);

void UIRankingEventContentPopup::Bind(Bindings& b) {
    RankingEventPopupBase::Bind(b);
    b("_buttonMail", _buttonMail);
}

Task<> UIRankingEventContentPopup::Init(vantel::RankingEventDto targetEventDto, bool isLocalTime) {
    // Stored before the event is moved into Open; afterwards targetEventDto must not be read.
    TargetRankingEventId = targetEventDto.eventId;
    return Open(std::move(targetEventDto), isLocalTime);
}

void UIRankingEventContentPopup::OnClose() {
    RankingEventPopupBase::OnClose();
    PopupStatusBar::Hide(*this);
}

// Shows again the bar that OnMinimize took away; whether there is one to show still depends on the
// event.
void UIRankingEventContentPopup::OnMaximize() {
    RankingEventPopupBase::OnMaximize();
    ShowStatusBar();
}

void UIRankingEventContentPopup::OnMinimize() {
    RankingEventPopupBase::OnMinimize();
    PopupStatusBar::Hide(*this);
}

void UIRankingEventContentPopup::OnStartOpening(const vantel::RankingEventData& event) {
    // The flag must be set before ShowStatusBar, which reads it, and it is kept for later calls
    // from OnMaximize.
    hasRedGemProduct = event.hasRedgemProduct;
    ShowStatusBar();
}

void UIRankingEventContentPopup::ShowStatusBar() const {
    if (hasRedGemProduct) {
        PopupStatusBar::Show(*this, {GameVariables::GemItemId});
    } else {
        // Hides rather than does nothing, so a bar shown for an earlier event does not stay for
        // one without gem products.
        PopupStatusBar::Hide(*this);
    }
}

void UIRankingEventContentPopup::WireOnce() {
    if (Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        rect->SetHeight(POPUP_HEIGHT);
    }
    _buttonMail->SetOnClick(this, [] { PushPanel<UIMailInfoPopup>(); });
}

// Podium and list rows alike are given the player's own server, whatever the entry says.
int UIRankingEventContentPopup::PodiumServerOf(const vantel::MissionRankingDto&) const {
    return QXVantelManager::Instance().CharacterServer();
}

int UIRankingEventContentPopup::RowServerOf(const UserRaidRankingData&) const {
    return QXVantelManager::Instance().CharacterServer();
}

std::vector<vantel::MailBundleDto> UIRankingEventContentPopup::RewardsOf(
    const std::vector<int>& mailBundleIds) const {
    // Hands over all the ids at once, so rewards are not cut to the first line of each bundle.
    return GameExtensions::GetMailBundleDtoArrayById(mailBundleIds);
}

void UIRankingEventContentPopup::OnClickReceive(int position) {
    if (position < 0 || position >= static_cast<int>(_cachedMissionProcess.size())) {
        return;
    }
    const MissionState state = StateOf(position);
    if (state.isReceived) {
        return;
    }
    // An uncleared mission is answered with a notice, while one already received is passed over in
    // silence.
    if (!state.isCleared) {
        UINoticeManager::ShowDefaultNotice(NOT_CLEARED_TEXT);
        return;
    }
    // The position only decides whether the click counts: the request takes no mission, so
    // clicking one cleared mission receives the others as well.
    Task<> receive = AsyncReceiveMissions();
}

Task<> UIRankingEventContentPopup::AsyncReceiveMissions() {
    vantel::ResponsePostReceiveMissionReward answer;
    {
        // The lock ends with this block, before notices are shown and the list is sorted, and also
        // if the call throws.
        const InputLock lock(true);
        answer = co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncPostReceiveMissionReward(
            EventRow().id, EVERY_MISSION);
    }
    if (answer.successCode != 0) {
        SayRefused();
        co_return;
    }
    // The server's answer names what was really received, so only those missions are marked, not
    // each one that looked cleared here.
    for (const int missionIndex : answer.receivedMissionIndex) {
        const auto entry = std::ranges::find(_cachedMissionProcess, missionIndex,
                                             &vantel::RankingEventMissionProcessDto::missionIndex);
        // A mission that is not cached or has no table row is skipped, and the rest of the answer
        // is still handled.
        if (entry == _cachedMissionProcess.end() ||
            missionIndex >= static_cast<int>(_rankingMissionDatas.size())) {
            continue;
        }
        entry->hasRewarded = true;
        // The table is indexed by mission index and not by place in the cached list, whose order
        // changes with sorting.
        for (const vantel::MailBundleDto& reward :
             RewardsOf(_rankingMissionDatas[missionIndex]->mailBundleIds)) {
            UINoticeManager::ShowItemNotice(reward.itemId, Decimal(reward.itemCount),
                                            Localization::Dev(RECEIVED_TEXT));
        }
    }
    // Sorted once after the loop, when all the received flags are set.
    ResortMissions();
}

void UIRankingEventContentPopup::OnUpdateRedGemProduct(int index, UIRankingEventProductSlot& slot) {
    if (!_rankingEventRedGemShopProduct || index < 0 ||
        index >= static_cast<int>(_rankingEventRedGemShopProduct->purchases.size())) {
        return;
    }
    // The slot's click carries the product's index, which stands for the same product in both the
    // purchases and the product rows.
    ShowProduct(index, slot, Callback(this, [this, index] { OnClickPurchase(index); }));
}

void UIRankingEventContentPopup::OnClickPurchase(int index) {
    if (!_rankingEventRedGemShopProduct || index >= static_cast<int>(_rankingEventProductDatas.size())) {
        return;
    }
    // Comes before the price check, so a sold-out product says so even to a player who could not
    // pay for it.
    if (IsSoldOut(index)) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    const RankingEventProductData& product = *_rankingEventProductDatas[index];
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    // Needs the price of one purchase and a loaded confirm popup. If the price is there but the
    // popup is not, the click ends without a message, because the store offer below asks for a
    // missing price.
    if (Holds(product.priceCurrencyId, product.priceCurrencyAmount) && confirm) {
        const int bought = _rankingEventRedGemShopProduct->purchases[index].purchaseCount;
        const int limit =
            EventShopPurchase::QuantityLimit(product.sellType, product.sellCount, bought, UNLIMITED_MOST);
        // A limit below 1 still offers one purchase: a limit of 0 gives a most of 1. With a limit
        // of 5, MaxQuantity gets the price and 5 as its cap and decides the most.
        const int most = limit < 1 ? 1
                                   : EventShopPurchase::MaxQuantity(product.priceCurrencyId,
                                                                    product.priceCurrencyAmount, limit);
        PushPanel(*confirm);
        // The quantity picker runs from 1 to `most`, and the callback gets the number chosen.
        // Nothing is paid before that callback runs.
        confirm->SetUI(
            CommonProductDto("", product.nameLmk, product.priceCurrencyId, product.priceCurrencyAmount,
                             product.sellType, product.sellCount, bought, RewardsOf(product.mailBundleIds), 0,
                             {}, "", ""),
            Callback(this, [this, index](int quantity) { Task<> buy = AsyncPurchase(index, quantity); }), 1,
            most);
        return;
    }
    const ItemInfoData* currency = TableManager::ItemInfoTable().GetValue(product.priceCurrencyId);
    // Reached when no confirm popup was pushed. The currency's row is needed for its name, which
    // the text takes twice; without a row no offer is made.
    if (!Holds(product.priceCurrencyId, product.priceCurrencyAmount) && currency) {
        const std::string name = Localization::Dev(currency->Name);
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(GO_TO_STORE_TEXT, name, name),
                                                  BtnType::TWO_BTN, {.onLeftClick = [] { OpenGemStore(); }});
    }
}

Task<> UIRankingEventContentPopup::AsyncPurchase(int index, int quantity) {
    // A copy, not a reference: the product is read again after the wait, when the cached rows may
    // have been replaced.
    const RankingEventProductData product = *_rankingEventProductDatas[index];
    const int productId = product.id;
    // The unit price and the quantity are passed apart, so the total is left to PayAndPost: a
    // price of 200 and a quantity of 3 go in as they are, not as 600. The post is handed over as a
    // function, which lets PayAndPost choose when to send it.
    const vantel::ResponseSuccessCodeBase answer = co_await EventShopPurchase::PayAndPost(
        {.productId = productId,
         .priceItemId = product.priceCurrencyId,
         .unitPrice = product.priceCurrencyAmount,
         .quantity = quantity,
         .source = LogSourceType::ranking_event,
         .analyticsName = ANALYTICS_PREFIX + Localization::Dev(product.nameLmk)},
        [productId, quantity] {
            return QXVantelManager::Instance()
                .Of<RankingEventCalls>()
                .AsyncPostPurchaseRankingEventRedGemShop(productId, quantity);
        });
    // On a failure the cached count stays as it was and the shop is not redrawn.
    if (answer.successCode != 0) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return;
    }
    ShowPurchased(product, quantity);
    // The result popup uses the copied product and needs no check, but the cached count does, as
    // the shop data may have changed during the wait.
    if (_rankingEventRedGemShopProduct &&
        index < static_cast<int>(_rankingEventRedGemShopProduct->purchases.size())) {
        // Raised by the whole quantity: with 2 bought before and 3 now, the count becomes 5, which
        // the next sold-out check and quantity limit start from.
        _rankingEventRedGemShopProduct->purchases[index].purchaseCount += quantity;
    }
    RefreshShop();
}

void UIRankingEventContentPopup::ShowPurchased(const RankingEventProductData& product, int quantity) const {
    std::vector<DropItemData> drops;
    const std::vector<vantel::MailBundleDto> rewards = RewardsOf(product.mailBundleIds);
    // Lists the rewards once per purchase instead of multiplying their counts: a quantity of 3
    // with two rewards gives six entries, in the order A, B, A, B, A, B.
    for (int purchase = 0; purchase < quantity; ++purchase) {
        for (const vantel::MailBundleDto& reward : rewards) {
            drops.emplace_back(reward.itemId, Decimal(reward.itemCount), MailType::Normal, Decimal(0));
        }
    }
    // If the result popup cannot be pushed, the purchase still stands and the caller goes on to
    // update the shop.
    if (const Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetItemUI(drops, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(SENT_BY_MAIL_TEXT),
                          RESULT_DELAY_SECONDS, true, true);
    }
}

}  // namespace ember
