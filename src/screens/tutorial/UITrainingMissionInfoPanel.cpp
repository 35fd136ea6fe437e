/*
 * Sells the offer that follows the training and hands out what was bought. Opening puts the
 * store's offers behind the panel, then Refresh loads the rewards and starts the countdown and the
 * slot highlights. A press on the button leads to Grant by one of two ways: a confirmation when
 * the gems suffice, or the purchase of a matching gem pack through OnPackPurchased. Grant spends
 * the gems, and its callback AfterSpend gives the rewards, saves and closes. The flag isReward2
 * decides through OfferId which store row, reward group and list are used, so it has to be set
 * before the panel opens.
 */
#include "screens/tutorial/UITrainingMissionInfoPanel.h"

#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ActivityType.h"
#include "player/records/BuffEffectType.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/shortcuts/UIShortCutGroup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreView.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/tutorial/LocalPrice.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/Wording.h"

namespace ember {

namespace {

constexpr TextId REMAIN_TIME_TEXT{10814};
constexpr TextId NOT_YET_COMPLETE_TEXT{9817};
constexpr TextId CANNOT_RECEIVE_TEXT{9814};
constexpr TextId OFFER_ENDED_TEXT{11014};
constexpr TextId BUY_CONFIRM_TEXT{10670};
constexpr TextId ITEM_TOAST_TEXT{9477};
constexpr TextId MILEAGE_TOAST_TEXT{10101};

constexpr std::string_view OPEN_SOUND = "Healing_Impact_02";
/// The store's offers, which the panel opens over.
constexpr int STORE_OFFERS_TAB = 2;
constexpr std::string_view SLOT_HIGHLIGHT = "ui_fx_rectangle";
constexpr std::string_view SPEND_TAG = "TRAININGMISSION";
// The pause after each slot in ShowSlots: five visible rewards light up over about half a second.
constexpr double SLOT_HIGHLIGHT_SECONDS = 0.1;
constexpr int64_t PURCHASE_LOG_VALUE = 200000000;
constexpr int PERCENT = 100;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives null for an id the store table does not hold, so callers check the row or fall back on a
// default.
const StoreInfoData* StoreRow(int64_t storeId) {
    return TableManager::StoreInfoTable().TryGetValue(storeId);
}

/// The offer sells for one day after the training; the panel may stay open past its end.
bool IsOfferRunning() {
    // The bound matches the one that ends RemainTimer: a remaining time of 1 still sells, 0 does
    // not.
    return User().TrainingMissions().GetRemainTutorialAddRewardTime() >= 1;
}

}  // namespace

REGISTER_COMPONENT(UITrainingMissionInfoPanelCompleteSlot);
REGISTER_COMPONENT(UITrainingMissionInfoPanel);

void UITrainingMissionInfoPanelCompleteSlot::Bind(Bindings& b) {
    b("ItemSlot", ItemSlot);
    b("ItemNameText", ItemNameText);
}

// Fills the slot for one reward. An id without an item row returns early, before the slot's stored
// id or its texts change.
void UITrainingMissionInfoPanelCompleteSlot::SetUI(int64_t id, Decimal count, int upgrade) {
    if (!TableManager::ItemInfoTable().TryGetValue(id)) {
        return;
    }
    itemId = id;
    // The icon shows no count, but its tap tells of the reward as every reward's slot does.
    ItemSlot->SetUI(id, 0, [id, count, upgrade](UIItemSlot&) {
        GameExtensions::SetOnClickItemSlot(id, MailType::Normal, count, upgrade);
    });
    const std::string name = CommonUI::GetItemName(id);
    // Written as every count of the game, with its digits grouped.
    const std::string amount = CommonUI::GetCostText(count);
    // An upgrade of 3 on two swords reads "+3 Sword × 2"; with an upgrade of 0 the prefix is
    // dropped and it reads "Sword × 2".
    ItemNameText->SetText(upgrade != 0 ? Localization::Dev("+{0} {1} × {2}", upgrade, name, amount)
                                       : Localization::Dev("{0} × {1}", name, amount));
}

void UITrainingMissionInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CompletePage", CompletePage);
    b("RewardItemListView", RewardItemListView);
    b("Reward2ItemListView", Reward2ItemListView);
    b("RemainRewardTimeText", RemainRewardTimeText);
    b("AddRewardBtn", AddRewardBtn);
    b("RewardCostImage", RewardCostImage);
    b("CostText", CostText);
    b("CacheText", CacheText);
    b("_goPercentSticker", _goPercentSticker);
    b("_textPercent", _textPercent);
    b("buffView", buffView);
    b.Handler("OnAddRewardBtnClick", &UITrainingMissionInfoPanel::OnAddRewardBtnClick);
}

// The one place that turns isReward2 into a store id. The price, the matching pack, the reward
// group and the recorded purchase go by this id, so they stay on the same offer.
int64_t UITrainingMissionInfoPanel::OfferId() const {
    return isReward2 ? GameVariables::TutorialCompleteReward2StoreId
                     : GameVariables::TutorialCompleteRewardStoreId;
}

// Read anew from the store row at each call: a row asking 3000 gives 3000, and a missing row gives
// DEFAULT_PRICE, 1000.
Decimal UITrainingMissionInfoPanel::Price() const {
    const StoreInfoData* row = StoreRow(OfferId());
    return Decimal(row ? row->PaidItemCount : DEFAULT_PRICE);
}

const StoreInfoData* UITrainingMissionInfoPanel::FindMatchingPack(int64_t offerId) {
    const StoreInfoData* offer = StoreRow(offerId);
    if (!offer) {
        return nullptr;
    }
    for (const StoreInfoData* pack : User().Store().GetRedGemStoreItems()) {
        // Item and count must both be equal, since the pack's gems are spent on the offer straight
        // away: a pack of 3000 for a price of 3000 leaves the balance as it was. For an offer of
        // 3000 a pack of 5000 is passed over. If several packs match, the first one is taken.
        if (pack->SellItemId == offer->PaidItemId && pack->SellItemCount == offer->PaidItemCount) {
            return pack;
        }
    }
    return nullptr;
}

// The store is brought up first so that it lies behind the panel. The lists are initialised before
// Refresh, which fills the rewards and redraws the chosen list.
void UITrainingMissionInfoPanel::OnOpen() {
    GuideControls::OpenTab(MainTabType::SHOP);
    if (UIStoreView* store = Node::FindComponent<UIStoreView>()) {
        store->OnTabBtnClick(STORE_OFFERS_TAB);
    }
    OnMaximize();
    // Both lists draw from the same RewardItemList; Refresh shows just the one that belongs to the
    // current offer.
    RewardItemListView->Init<UITrainingMissionInfoPanelCompleteSlot>(
        this, &UITrainingMissionInfoPanel::OnUpdateSlot, &UITrainingMissionInfoPanel::RewardItemList);
    Reward2ItemListView->Init<UITrainingMissionInfoPanelCompleteSlot>(
        this, &UITrainingMissionInfoPanel::OnUpdateSlot, &UITrainingMissionInfoPanel::RewardItemList);
    Refresh();
}

// A window over the panel hides it, which ends the countdown: it counts on as the panel shows again.
void UITrainingMissionInfoPanel::OnEnable() {
    UIManagedPanel::OnEnable();
    // Refresh restarts this same slot, so opening and showing again share one countdown instead of
    // running two.
    RestartRoutine(remainTimerRoutine, RemainTimer());
}

void UITrainingMissionInfoPanel::OnClose() {
    // A close still waiting in CloseWhenUncovered would otherwise press back for a panel that has
    // already closed.
    closeRoutine.StopAndClear();
    // The shortcut column is told on every close, whether or not something was bought.
    RefreshShortcuts();
    OnMinimize();
}

void UITrainingMissionInfoPanel::RefreshShortcuts() {
    if (UIShortCutGroup* group = UIShortCutGroup::Find()) {
        group->UpdateShortcutButton();
    }
}

void UITrainingMissionInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UITrainingMissionInfoPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::TRAINING_MISSION_PANEL);
    }
}

void UITrainingMissionInfoPanel::OnUpdateSlot(int index, UITrainingMissionInfoPanelCompleteSlot& slot) {
    // The index is trusted to lie within RewardItemList, so the shown list has to be refreshed
    // whenever that vector changes, as Refresh does.
    const SummonData& item = RewardItemList[index];
    slot.SetUI(item.Id, item.Count, item.Upgrade);
}

UIReuseScrollView& UITrainingMissionInfoPanel::ShownList() const {
    return isReward2 ? *Reward2ItemListView : *RewardItemListView;
}

// Rebuilds the panel for the current offer: first the reward data, then the list that shows it,
// and last the routines that work on its slots. Without a training mission row nothing is touched.
void UITrainingMissionInfoPanel::Refresh() {
    if (!User().TrainingMissions().GetTrainingMissionRow()) {
        return;
    }
    CompletePage->SetActive(true);
    const int64_t offerId = OfferId();
    // Emptied first, since Refresh may run more than once and would otherwise list the rewards,
    // and later grant them, twice.
    RewardItemList.clear();
    // The offer's store id is also the key of its reward group. If there is no such group the list
    // stays empty.
    if (const auto* group = TableManager::CachedSummonItemInfoTable().GetValue(static_cast<int>(offerId))) {
        for (const SummonItemInfoData* row : *group) {
            RewardItemList.emplace_back(SummonItemType::ITEM, row->ItemId, Decimal(row->ItemCount),
                                        row->Upgrade);
        }
    }
    buffView->SetActive(isReward2);
    Reward2ItemListView->SetActive(isReward2);
    RewardItemListView->SetActive(!isReward2);
    // Has to follow the filling of RewardItemList and the switch of lists, and come before
    // ShowSlots, which walks the slots made here.
    ShownList().Refresh(true);
    ShowPrice();
    RestartRoutine(remainTimerRoutine, RemainTimer());
    RestartRoutine(showRoutine, ShowSlots());
    SoundManager::Instance().PlaySoundEffect(OPEN_SOUND);
    const StoreInfoData* offer = StoreRow(offerId);
    // An offer without a store row counts as worth 0, which hides the sticker; a worth of 300
    // shows it with "300%".
    const float worth = offer ? offer->WorthValue : 0;
    _goPercentSticker->SetActive(worth > 0);
    _textPercent->SetText(Localization::Dev("{0}%", worth));
}

void UITrainingMissionInfoPanel::Redraw() {
    if (User().TrainingMissions().GetTrainingMissionRow()) {
        ShowPrice();
    }
}

// Chooses between the gem price and the pack's price in local money. With a price of 1000 and 400
// gems held, a matching pack switches to the local price; with 1000 gems held, or with no such
// pack, the gem price shows.
void UITrainingMissionInfoPanel::ShowPrice() {
    const int64_t offerId = OfferId();
    const Decimal price = Price();
    CommonUI::SetCostImage(RewardCostImage, GameVariables::GemItemId);
    const StoreInfoData* pack = FindMatchingPack(offerId);
    paysThroughPack = pack && !User().Items().CheckItemEnough(GameVariables::GemItemId, price);
    const bool isRunning = IsOfferRunning();
    CostText->SetActive(!paysThroughPack);
    CacheText->SetActive(paysThroughPack);
    if (paysThroughPack) {
        CacheText->SetText(LocalPriceOf(static_cast<int>(pack->CashItemType)));
        AddRewardBtn->DoClick(isRunning);
    } else {
        CostText->SetText(CommonUI::GetCostText(price));
        // With the gem price the button also depends on whether this offer's reward can still be
        // received, not just on the time left.
        AddRewardBtn->DoClick(isRunning &&
                              User().TrainingMissions().CanReceiveTrainingMissionAddReward(offerId));
    }

    // Without a running offer the panel has no countdown to show.
    RemainRewardTimeText->SetActive(isRunning);
}

// Writes the time left once a second. The text is set before the end is tested, so the last value
// is still written when the offer runs out.
Routine UITrainingMissionInfoPanel::RemainTimer() {
    while (true) {
        const int64_t remain = User().TrainingMissions().GetRemainTutorialAddRewardTime();
        RemainRewardTimeText->SetText(
            Localization::Dev(REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(remain)));
        if (remain < 1) {
            // The offer has ended: the button and the countdown show it as a fresh opening would.
            Redraw();
            co_return;
        }
        // Real seconds are waited, so the countdown does not follow the game's time scale. The
        // remaining time is asked for anew on each pass, so late wake-ups do not add up to an
        // error.
        co_await WaitSecondsRealtime(1);
    }
}

// Lights the rewards one after another. Each slot is fetched from the list only when its turn
// comes, because the list may have changed during the wait before it.
Routine UITrainingMissionInfoPanel::ShowSlots() {
    const UIReuseScrollView& list = ShownList();
    for (int index = 0; index < list.GetTotalItemCount(); ++index) {
        UITrainingMissionInfoPanelCompleteSlot* slot =
            list.GetItem<UITrainingMissionInfoPanelCompleteSlot>(index);
        // A row without a live or visible slot is passed over before the wait, so it leaves no gap
        // in the sequence.
        if (!slot || !slot->ActiveInHierarchy()) {
            continue;
        }
        if (const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(slot->ItemId())) {
            Node* fx =
                ResourceManager::Instance().AddFx(ResourceType::FX_UI, SLOT_HIGHLIGHT, &slot->GetNode());
            if (UIFxRectangle* rectangle = fx ? fx->GetComponent<UIFxRectangle>() : nullptr) {
                rectangle->SetColor(CommonUI::GetGradeColor(row->Grade));
            }
        }
        co_await WaitSecondsRealtime(SLOT_HIGHLIGHT_SECONDS);
    }
}

// Sorts a press into its outcome, and the order of the tests matters: an unfinished training or an
// ended offer is refused before money is mentioned. A player short of gems then goes to the
// matching pack, or to the gem store when no pack fits. Only a player who holds the price reaches
// the confirmation.
void UITrainingMissionInfoPanel::OnAddRewardBtnClick() {
    const int64_t offerId = OfferId();
    const Decimal price = Price();
    TrainingMissionRules& training = User().TrainingMissions();
    if (!training.IsLastTrainingMission()) {
        UINoticeManager::ShowDefaultNotice(NOT_YET_COMPLETE_TEXT);
        return;
    }
    if (!IsOfferRunning()) {
        UINoticeManager::ShowDefaultNotice(OFFER_ENDED_TEXT);
        return;
    }
    // Asked again at the press, as the gems held may have changed since ShowPrice last drew the
    // button.
    const bool holdsPrice = User().Items().CheckItemEnough(GameVariables::GemItemId, price);
    const StoreInfoData* pack = FindMatchingPack(offerId);
    if (pack && !holdsPrice) {
        const Ref<UIStoreConfirmPopup> store = UIManagedPanel::Get<UIStoreConfirmPopup>();
        if (store) {
            // The callback is set before the purchase starts, so that its outcome reaches
            // OnPackPurchased.
            store->SetCallback(Callback(this, &UITrainingMissionInfoPanel::OnPackPurchased));
            store->OnPurchaseOnOtherPage(pack->Id, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, true, false);
        }
        return;
    }
    if (!holdsPrice) {
        UICommonPopupManager::ShowRedgemStoreConfirmPopup();
        return;
    }
    if (!training.CanReceiveTrainingMissionAddReward(offerId)) {
        UINoticeManager::ShowDefaultNotice(CANNOT_RECEIVE_TEXT);
        return;
    }
    const ItemInfoData* gem = TableManager::ItemInfoTable().TryGetValue(GameVariables::GemItemId);
    if (!gem) {
        return;
    }
    // ShowPrice may have left this true while gems were short. A purchase from the player's own
    // gems must not reach Grant with it still set.
    paysThroughPack = false;
    UIConfirmPopupManager::CreateCostConfirmPopup(Localization::Dev(BUY_CONFIRM_TEXT), gem->ResName, price,
                                                  Callback(this, &UITrainingMissionInfoPanel::Grant));
}

// A purchase that did not go through changes nothing. After a successful one Grant still tests the
// balance, so the offer is sold only if the pack's gems have arrived.
void UITrainingMissionInfoPanel::OnPackPurchased(bool bought) {
    if (!bought) {
        return;
    }
    // Set again here because a redraw during the purchase may have cleared it once the new gems
    // were counted.
    paysThroughPack = true;
    Grant();
}

// Both ways of paying end here. It gives no reward itself: the rewards wait for the callback of
// the spending.
void UITrainingMissionInfoPanel::Grant() {
    // A confirmation answered after the day's end buys nothing: the gems stay with the player.
    if (!IsOfferRunning()) {
        UINoticeManager::ShowDefaultNotice(OFFER_ENDED_TEXT);
        return;
    }
    const Decimal price = Price();
    // The balance is tested a second time, since gems may have been spent while the confirmation
    // stood open.
    if (!User().Items().CheckItemEnough(GameVariables::GemItemId, price)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GemItemId, false);
        return;
    }
    User().Items().UseItem(GameVariables::GemItemId, price, LogSourceType::training_mission,
                           {.isInstantConsume = paysThroughPack,
                            .tag = std::string(SPEND_TAG),
                            .callback = Callback(this, &UITrainingMissionInfoPanel::AfterSpend)});
}

// Runs once the gems are spent. The rewards come from RewardItemList as Refresh left it, so that
// list must still belong to the offer paid for.
void UITrainingMissionInfoPanel::AfterSpend() {
    UserInfoManager& user = User();
    const int64_t offerId = OfferId();
    user.ActivityLog().AddUserActivityLog(ActivityType::BUY_STORE_ITEM, Decimal(PURCHASE_LOG_VALUE));
    user.Store().BuyStoreItem(offerId, 1);
    for (const SummonData& item : RewardItemList) {
        const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(item.Id);
        if (row && IsEquipmentItemType(row->Type)) {
            // Equipment is added piece by piece, each with its upgrade: a count of 3 makes three
            // calls. Other items go in with their whole count in one call and carry no upgrade.
            for (int piece = 0; piece < static_cast<int>(item.Count.ToDouble()); ++piece) {
                user.Equipment().AddEquipment(item.Id, item.Upgrade, LogSourceType::training_mission);
            }
        } else {
            user.Items().AddItemCount(item.Id, item.Count, LogSourceType::training_mission);
        }
        UINoticeManager::ShowItemNotice(item.Id, item.Count, Localization::Dev(ITEM_TOAST_TEXT));
    }
    if (isReward2) {
        user.Buffs().AddBuffEffect(BuffEffectType::NEWBIE_EXP_UP);
        user.Buffs().AddBuffEffect(BuffEffectType::NEWBIE_GOLD_AMOUNT_UP);
    }
    // A share of the gem price comes back as mileage: with a MileagePercent of 5, a price of 1000
    // gives 1000 * 5 / 100 = 50.
    const Decimal mileage = Price() * GameVariables::MileagePercent / Decimal(PERCENT);
    user.Items().AddItemCount(GameVariables::MileageItemId, mileage, LogSourceType::training_mission);
    UINoticeManager::ShowItemNotice(GameVariables::MileageItemId, mileage,
                                    Localization::Dev(MILEAGE_TOAST_TEXT, CommonUI::GetCostText(mileage)));
    // Saved after the last grant and before closing, so that the spending, the items, the buffs
    // and the mileage go into the same save.
    SaveLoadManager::SaveAll();
    CloseAfterSale();
}

void UITrainingMissionInfoPanel::CloseAfterSale() {
    // A pack bought for the price leaves the store's result over the panel: the panel closes once the result
    // does, and the column hears of the sale at once.
    if (IsOnTop()) {
        OnBackBtnClick();
    } else {
        RefreshShortcuts();
        RestartRoutine(closeRoutine, CloseWhenUncovered());
    }
}

bool UITrainingMissionInfoPanel::IsOnTop() const {
    return UIPanelStackManager::Instance().GetLastPanel() == this;
}

Routine UITrainingMissionInfoPanel::CloseWhenUncovered() {
    // The test is on the top of the panel stack, so the wait goes on until whatever lies over the
    // panel has gone.
    co_await WaitUntil([this] { return IsOnTop(); });
    OnBackBtnClick();
}

}  // namespace ember
