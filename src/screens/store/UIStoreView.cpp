/*
 * Runs the store view: a summon page, a plain product list and a product list with cash tabs, of
 * which curTabType picks one. A tab tap sets that type and RefreshUI shows its page, rebuilding
 * sortedDataList for a list page before the slots read it by index. A tapped product opens the
 * purchase confirm or the tutorial reward panel, and closing it refreshes the page. A summon goes
 * from AskToGacha through a confirm question to Gacha and the result popup, while gachaQuestion
 * remembers what was asked so that Redraw can keep it current. The static checks on a product's
 * state need no view, and UIStorePopup uses one of them too.
 */
#include "screens/store/UIStoreView.h"

#include <algorithm>

#include "core/camera/CameraHandler.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "player/rules/summons/SummonCostRules.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIResValue.h"
#include "screens/store/BackendShops.h"
#include "screens/store/StoreNeighbours.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreViewGachaSlot.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/summon/GachaKinds.h"
#include "screens/summon/RuneStorage.h"
#include "screens/summon/UIGachaRewardPopup.h"
#include "screens/summon/UISummonPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId TUTORIAL_REWARD_TIME_TEXT{10723};
constexpr TextId REFILL_TIME_TEXT{9877};
constexpr TextId SUMMON_PRICE_TEXT{951020};

// The position here is also the position of the button in CashTabBtnList and the index that
// OnCashItemTabBtnClick receives, so the order must match the scene's list. EVENT_CASH_TAB is the
// position of EVENT in it.
constexpr StoreItemType CASH_TABS[] = {StoreItemType::CASH, StoreItemType::EVENT, StoreItemType::MILEAGE};
constexpr int EVENT_CASH_TAB = 1;
// This array and the next must have the same length: RefreshResValues binds one reference to
// either of them, and with different lengths both would decay to pointers, on which std::size does
// not compile.
constexpr int64_t NORMAL_RES_IDS[] = {GameVariables::GoldItemId, GameVariables::BlueGemItemId,
                                      GameVariables::GemItemId, GameVariables::ChallengeKeyItemId};
constexpr int64_t OTHER_RES_IDS[] = {GameVariables::BlueGemItemId, GameVariables::GemItemId,
                                     GameVariables::MileageItemId, GameVariables::ChallengeKeyItemId};
// Runs parallel to the handlers in ShowGachaPage; reorder both together.
constexpr GachaType GACHA_SLOTS[] = {GachaType::DOLL, GachaType::RUNE, GachaType::ATTAK_SKILL};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

const StoreInfoData* RowOf(int64_t storeId) {
    return TableManager::StoreInfoTable().GetValue(storeId);
}

// The time left until a limit of this kind starts again. ACCOUNT has no such moment, so
// SetLimitCountText returns before asking for it; a kind not handled here is logged and gives 0.
int64_t RefillTicks(LimitItemType type) {
    switch (type) {
        case LimitItemType::DAY:
            return TimeManager::RemainTimeUntilNextDay();
        case LimitItemType::WEEK:
            return TimeManager::RemainTimeUntilNextWeek();
        case LimitItemType::MONTH:
            return TimeManager::RemainTimeUntilNextMonth();
        default:
            DebugWrapper::LogWarningFormat("{0} 은 알 수 없는 타입", EnumName(type));
            return 0;
    }
}

/// Buyable first, then free, then those whose sale ends, then those bought once an account, then by id.
bool ComesFirst(const StoreInfoData* a, const StoreInfoData* b) {
    const bool aSoldout = UIStoreView::IsSoldoutItem(a->Id);
    if (aSoldout != UIStoreView::IsSoldoutItem(b->Id)) {
        return !aSoldout;
    }
    // Between two rows that are both buyable, id 9 without a paid item comes before id 7 with one;
    // the ids are compared only when every test above them ties.
    if ((a->PaidItemId == 0 && b->PaidItemId >= 1) || (a->PaidItemId >= 1 && b->PaidItemId == 0)) {
        return a->PaidItemId == 0;
    }
    if ((a->EndTime > 0 && b->EndTime == 0) || (a->EndTime == 0 && b->EndTime > 0)) {
        return a->EndTime > 0;
    }
    const bool aAccount = a->LimitItemType == LimitItemType::ACCOUNT;
    if (aAccount != (b->LimitItemType == LimitItemType::ACCOUNT)) {
        return aAccount;
    }
    // The sort is not stable, so without this last test rows that tie could change places from one
    // refresh to the next.
    return a->Id < b->Id;
}

}  // namespace

REGISTER_COMPONENT(UIStoreView);

void UIStoreView::Bind(Bindings& b) {
    // The main screen's anchors, which the store lifts while it is shown; absent where the view stands alone.
    b.Optional("CharacterBottomPos", CharacterBottomPos);
    b.Optional("UIBottomPos", UIBottomPos);
    b("GachaPage", GachaPage);
    b("StorePage", StorePage);
    b("CashTabObj", CashTabObj);
    b("TabBtnList", TabBtnList);
    b("CashTabBtnList", CashTabBtnList);
    b("ResValueList", ResValueList);
    b("StoreSlotListView", StoreSlotListView);
    b("CashTabSlotListView", CashTabSlotListView);
    b("EmptyListText", EmptyListText);
    b("GachaSlotList", GachaSlotList);
    b.Handler("OnTabBtnClick", &UIStoreView::OnTabBtnClick);
    b.Handler("OnCashItemTabBtnClick", &UIStoreView::OnCashItemTabBtnClick);
}

// The state of a product

void UIStoreView::SetLimitCountText(int64_t storeId, Ref<Text> text, bool& showRemainTimeText) {
    // Cleared first, so that each early return leaves it false; it becomes true only where the
    // text shows a time instead of a count.
    showRemainTimeText = false;
    const StoreInfoData* row = RowOf(storeId);
    if (!row) {
        return;
    }

    // The tutorial rewards are limited by time, so they show the time left, or an empty text once
    // it has run out, and their purchase count is not looked at.
    if (IsTutorialRewardRow(storeId)) {
        const int64_t left = Player().TrainingMissions().GetRemainTutorialAddRewardTime();
        if (left < 1) {
            text->SetText("");
            return;
        }
        showRemainTimeText = true;
        text->SetText(Localization::Dev(TUTORIAL_REWARD_TIME_TEXT, CommonUI::GetRemainTimeText(left)));
        return;
    }

    // With a limit of 5 and 2 bought, 3 remain and the text gets 3 and 5. With 5 bought nothing
    // remains, and the code goes on to the time of the refill.
    const int remaining = row->LimitItemCount - Player().Store().GetBuyStoreItemCount(storeId);
    if (remaining > 0) {
        CommonUI::SetStoreLimitCountText(text, row->LimitItemType, remaining, row->LimitItemCount);
        return;
    }
    // A limit per account does not refill, so there is no time to show and the text's node is
    // hidden.
    if (row->LimitItemType == LimitItemType::ACCOUNT) {
        if (text->GetNode().ActiveSelf()) {
            text->GetNode().SetActive(false);
        }
        return;
    }

    showRemainTimeText = true;
    const int64_t refill = RefillTicks(row->LimitItemType);
    text->SetText(Localization::Dev(REFILL_TIME_TEXT, CommonUI::GetRemainTimeText(refill)));
}

bool UIStoreView::IsTutorialRewardRow(int64_t storeId) {
    return storeId == GameVariables::TutorialCompleteRewardStoreId ||
           storeId == GameVariables::TutorialCompleteReward2StoreId;
}

// False for every product that is not a tutorial reward, so a list can ask it about each row.
bool UIStoreView::IsTutorialRewardOver(int64_t storeId) {
    return IsTutorialRewardRow(storeId) && Player().TrainingMissions().GetRemainTutorialAddRewardTime() < 1;
}

bool UIStoreView::IsPassRow(int64_t storeId) {
    return storeId == GameVariables::AdPassStoreId || storeId == GameVariables::MonthlyPassStoreId;
}

bool UIStoreView::IsExpiredItem(int64_t storeId) {
    return Player().Store().IsExpiredItem(storeId);
}

// Tells whether a product cannot be bought now for reasons other than its price: an id without a
// row, a monthly pass still running, an expired sale or a limit used up.
bool UIStoreView::IsSoldoutItem(int64_t storeId) {
    const StoreInfoData* row = RowOf(storeId);
    if (!row) {
        return true;
    }
    if (storeId == GameVariables::MonthlyPassStoreId && Player().Store().GetMonthlyPassRemainTime() > 0) {
        return true;
    }
    if (IsExpiredItem(storeId)) {
        return true;
    }
    // A limit of 0 means no limit. With a limit of 3, counts 0 to 2 can still buy and 3 is sold
    // out.
    return row->LimitItemCount != 0 && Player().Store().GetBuyStoreItemCount(storeId) >= row->LimitItemCount;
}

bool UIStoreView::CanBuyItem(int64_t storeId) {
    const StoreInfoData* row = RowOf(storeId);
    if (!row) {
        return false;
    }
    // Covers the price and the sold-out state only; the level bound is tested in IsListed, not
    // here.
    return Player().Items().CheckItemEnough(row->PaidItemId, StorePrice(*row)) && !IsSoldoutItem(storeId);
}

// The view

void UIStoreView::OnCreate() {
    // Both list views use the same callbacks and so the same sortedDataList. That works because
    // ShowListPage shows one of them and hides the other.
    StoreSlotListView->Init<UIStoreViewSlot>(this, &UIStoreView::OnUpdateItem, &UIStoreView::OnGetItemCount);
    CashTabSlotListView->Init<UIStoreViewSlot>(this, &UIStoreView::OnUpdateItem,
                                               &UIStoreView::OnGetItemCount);
    RememberBottomAnchors();
    // Filled at once, so that it never shows empty, even before its first `Show`.
    AfterTabBtnClick(curTabType);
}

void UIStoreView::OnEnable() {
    // OnDisable calls this with zeros to take the lift back, and there too the camera's offset is
    // refreshed after the anchors.
    RaiseBottomAnchors(ExpandedSize * 0.5f, ExpandedSize);
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->ShowSkillView();
    }
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
    // The event tab has no products of its own.
    if (CashTabBtnList.size() > 1) {
        // With this button off, ShownCashTab turns a request for EVENT into the first cash tab
        // whose button is on.
        CashTabBtnList[EVENT_CASH_TAB]->GetNode().SetActive(false);
    }
}

void UIStoreView::OnDisable() {
    if (UserInfoManager::IsState()) {
        RaiseBottomAnchors(0, 0);
    }
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

void UIStoreView::Show() {
    GetNode().SetActive(true);
    // Every showing starts on the summon tab, whichever tab was open when the view was hidden.
    AfterTabBtnClick(StoreItemType::SUMMON);
    CountAsDrawn();
}

void UIStoreView::Hide() {
    GetNode().SetActive(false);
}

void UIStoreView::OnTabBtnClick(int index) {
    // The index is used as the enum's value, so the buttons of TabBtnList must stand in the order
    // of StoreItemType.
    AfterTabBtnClick(static_cast<StoreItemType>(index));
}

void UIStoreView::AfterTabBtnClick(StoreItemType type) {
    // The type shown can differ from the one asked for. The loop below still marks the main tab by
    // the type asked for, while RefreshUI marks the cash tab by curTabType.
    curTabType = ShownCashTab(type);
    for (size_t i = 0; i < TabBtnList.size(); ++i) {
        TabBtnList[i]->DoClick(static_cast<int>(i) == static_cast<int>(type));
    }
    RefreshUI(true);
}

// Replaces a cash tab whose button is hidden by the first one that is shown. With EVENT off and
// CASH on, EVENT gives CASH. A type that is not a cash tab comes back unchanged, and so does the
// asked one if no cash button is shown.
StoreItemType UIStoreView::ShownCashTab(StoreItemType type) const {
    const auto isShown = [this](size_t i) {
        // A button missing from the list counts as hidden, which also keeps the index within
        // bounds.
        return i < CashTabBtnList.size() && CashTabBtnList[i]->GetNode().ActiveSelf();
    };
    const auto own = std::ranges::find(CASH_TABS, type);
    if (own == std::end(CASH_TABS) || isShown(static_cast<size_t>(own - std::begin(CASH_TABS)))) {
        return type;
    }
    for (size_t i = 0; i < std::size(CASH_TABS); ++i) {
        if (isShown(i)) {
            return CASH_TABS[i];
        }
    }
    return type;
}

void UIStoreView::OnCashItemTabBtnClick(int index) {
    // Here the index is a position in CASH_TABS, not an enum value as in OnTabBtnClick. One out of
    // range is logged and leaves the current tab open.
    if (index < 0 || index >= static_cast<int>(std::size(CASH_TABS))) {
        DebugWrapper::LogErrorFormat("{0}는 알 수 없는 index", index);
        return;
    }
    curTabType = CASH_TABS[index];
    RefreshUI(true);
}

// Changing the tab passes true; a refresh after a purchase, a summon or a redraw passes false, so
// the list keeps its scroll position.
void UIStoreView::RefreshUI(bool reset) {
    switch (curTabType) {
        case StoreItemType::SUMMON:
            ShowGachaPage();
            break;
        case StoreItemType::NORMAL:
        case StoreItemType::GEM:
            ShowListPage(false, reset);
            break;
        case StoreItemType::CASH:
        case StoreItemType::EVENT:
        case StoreItemType::MILEAGE:
            ShowListPage(true, reset);
            break;
        // A type without a page leaves the pages as they were. Only the winter event and values
        // above BOSS_RAID_6 are logged; the others pass silently.
        default:
            if (curTabType == StoreItemType::SPECIAL_EVENT_2022_WINTER ||
                static_cast<int>(curTabType) > static_cast<int>(StoreItemType::BOSS_RAID_6)) {
                DebugWrapper::LogWarningFormat("{0}은 알 수 없는 타입", static_cast<int>(curTabType));
            }
            break;
    }

    RefreshResValues();
    // Runs on every tab: outside the cash tabs no entry equals curTabType, so each button is told
    // false. The loop ends at the shorter of the two lists.
    for (size_t i = 0; i < CashTabBtnList.size() && i < std::size(CASH_TABS); ++i) {
        CashTabBtnList[i]->DoClick(curTabType == CASH_TABS[i]);
    }
}

void UIStoreView::ShowGachaPage() {
    GachaPage->SetActive(true);
    StorePage->SetActive(false);
    // Entry i belongs to GACHA_SLOTS[i]. If the two orders differ, a slot shows one kind and its
    // button summons another.
    const UIStoreViewGachaSlot::Handlers handlers[] = {
        {Callback(this, &UIStoreView::OnGachaDollBtnClick),
         Callback(this, &UIStoreView::OnGachaDollChanceBtnClick)},
        {Callback(this, &UIStoreView::OnGachaRuneBtnClick),
         Callback(this, &UIStoreView::OnGachaRuneChanceBtnClick)},
        {Callback(this, &UIStoreView::OnGachaAttackSkillBtnClick),
         Callback(this, &UIStoreView::OnGachaAttackSkillChanceBtnClick)},
    };
    for (size_t i = 0; i < GachaSlotList.size() && i < std::size(GACHA_SLOTS); ++i) {
        GachaSlotList[i]->SetUI(GACHA_SLOTS[i], handlers[i].onGachaClick, handlers[i].onChanceBtnClick,
                                Callback(this, &UIStoreView::OnGachaRewardBtnClick));
    }
}

void UIStoreView::ShowListPage(bool isCashTab, bool reset) {
    GachaPage->SetActive(false);
    StorePage->SetActive(true);
    CashTabObj->SetActive(isCashTab);
    // Must come before Refresh below, since the slots and the item count are read from
    // sortedDataList.
    MakeSortedDataList();
    Ref<UIReuseScrollView> shown = isCashTab ? CashTabSlotListView : StoreSlotListView;
    Ref<UIReuseScrollView> hidden = isCashTab ? StoreSlotListView : CashTabSlotListView;
    hidden->GetNode().SetActive(false);
    shown->GetNode().SetActive(true);
    shown->Refresh(reset);
    EmptyListText->SetActive(sortedDataList.empty());
}

void UIStoreView::RefreshResValues() {
    const auto& ids = curTabType == StoreItemType::NORMAL ? NORMAL_RES_IDS : OTHER_RES_IDS;
    for (size_t i = 0; i < ResValueList.size() && i < std::size(ids); ++i) {
        ResValueList[i]->SetUI(ids[i]);
    }
}

void UIStoreView::MakeSortedDataList() {
    sortedDataList.clear();
    for (const auto& [storeId, row] : TableManager::StoreInfoTable()) {
        if (IsListed(row)) {
            // The list keeps addresses of table rows, not copies, so it relies on the table
            // staying in place until the next rebuild.
            sortedDataList.push_back(&row);
        }
    }
    std::ranges::sort(sortedDataList, ComesFirst);
}

// Decides what the current tab offers. The result depends on curTabType, so the tab must be set
// before the list is made.
bool UIStoreView::IsListed(const StoreInfoData& row) const {
    if (IsTutorialRewardOver(row.Id)) {
        return false;
    }
    // A maximum of 0 means no bound. With 30, a player of level 30 still sees the product and one
    // of level 31 does not.
    if (row.LimitedMaxLevel > 0 && Player().Character().GetUserLevel() > row.LimitedMaxLevel) {
        return false;
    }
    // The shortcut buttons offer the passes.
    if (IsPassRow(row.Id)) {
        return false;
    }
    return Player().Store().IsValidStoreItem(row.Id, curTabType, false);
}

void UIStoreView::OnUpdateItem(int index, UIStoreViewSlot& slot) {
    slot.SetUI(sortedDataList[index]->Id, Callback(this, &UIStoreView::OnStoreSlotClick));
}

void UIStoreView::OnStoreSlotClick(UIStoreViewSlot& slot) {
    // Runs when the opened panel closes. It rebuilds the list, since a purchase may have sold a
    // product out or changed its place in the order.
    const auto refresh = Callback(this, [this] { RefreshUI(false); });
    // The tutorial rewards have their own panel instead of the purchase confirm; the flag tells it
    // which of the two was tapped.
    if (IsTutorialRewardRow(slot.StoreId)) {
        OpenTutorialRewardPanel(slot.StoreId == GameVariables::TutorialCompleteReward2StoreId, refresh);
        return;
    }
    if (Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>({}, {.onClose = refresh})) {
        popup->SetUI(slot.StoreId);
    }
}

void UIStoreView::Redraw() {
    RefreshUI(false);
    FollowGachaQuestion();
}

// The summon tab

void UIStoreView::OnGachaDollBtnClick(int count) {
    AskToGacha(GachaType::DOLL, count);
}

void UIStoreView::OnGachaAttackSkillBtnClick(int count) {
    AskToGacha(GachaType::ATTAK_SKILL, count);
}

void UIStoreView::OnGachaRuneBtnClick(int count) {
    // Tested before the price, so a full storage leads to the offer to compose runes and no summon
    // question is opened.
    if (IsRuneStorageFull()) {
        TellRuneStorageFull([] { OfferRuneComposeAll(); });
        return;
    }
    AskToGacha(GachaType::RUNE, count);
}

// A summon that cannot be paid is refused before the question, which names the count and the price.
void UIStoreView::AskToGacha(GachaType type, int count) {
    // Forgets the question before, so that the paths below which open nothing leave
    // FollowGachaQuestion with nothing to follow.
    gachaQuestion.reset();
    const GachaKind* kind = GachaKindOf(type);
    if (!kind) {
        return;
    }
    int costAmount = 0;
    int costId = 0;
    // CanGacha fills in the amount and the item even when it refuses: the notice and the
    // remembered offer below use them.
    if (!Player().SummonCosts().CanGacha(kind->summonType, count, costAmount, costId)) {
        // Kept to compare with the popup found after the notice. If both are the same, the notice
        // opened no offer, and a popup that was already there must not be taken for one.
        const Ref<UIConfirmPopup> asked = UIConfirmPopupManager::GetNowConfirmPopup();
        CommonUI::ShowLackOfResourceNotice(costId);
        // The store's offer that stands in for the question follows too; a notice passes by itself.
        if (const Ref<UIConfirmPopup> offer = UIConfirmPopupManager::GetNowConfirmPopup();
            offer && !(offer == asked)) {
            gachaQuestion = GachaQuestion{type, count, false, costId, costAmount, offer};
        }
        return;
    }
    const std::string question =
        Localization::Dev(kind->confirmText) + "\n" +
        Localization::Dev(SUMMON_PRICE_TEXT, count, ToString(costAmount, "N0"),
                          Localization::NameForCount(costAmount, CommonUI::GetItemName(costId)));
    // The price is captured by value, so a yes passes on the amount and the item that the
    // question's text named.
    const auto summon =
        Callback(this, [this, type, count, costId, costAmount] { Gacha(type, count, costId, costAmount); });
    const Ref<UIConfirmPopup> popup =
        UIConfirmPopupManager::CreateConfirmPopup(question, BtnType::TWO_BTN, {.onLeftClick = summon});
    // Remembers the question with its price and its popup; the true marks it as payable, unlike
    // the offer recorded above.
    gachaQuestion = GachaQuestion{type, count, true, costId, costAmount, popup};
}

// A price that has changed under the question is asked afresh, one that nothing pays for any more gives way
// to what a tap then offers in its place, and that offer gives way to the question once the price is there.
void UIStoreView::FollowGachaQuestion() {
    if (!gachaQuestion) {
        return;
    }
    // A copy, so that the values can still be read whatever closing the popup does to the member,
    // which AskToGacha clears as well.
    const GachaQuestion asked = *gachaQuestion;
    // A question that was answered or closed is forgotten here, so a later redraw does not ask it
    // again.
    if (!asked.popup || !asked.popup->ActiveInHierarchy()) {
        gachaQuestion.reset();
        return;
    }
    int costAmount = 0;
    int costId = 0;
    // GachaKindOf needs no null check here: a question is recorded only after AskToGacha has found
    // its kind.
    const bool canPay =
        Player().SummonCosts().CanGacha(GachaKindOf(asked.type)->summonType, asked.count, costAmount, costId);
    // Compares the price and not the amount held. A question for 1000 of item 3 stays while that
    // is still the price, even if the player's stock changes; if 1 of item 8 would now pay, it is
    // replaced.
    if (canPay == asked.canPay && costId == asked.costId && costAmount == asked.costAmount) {
        return;
    }
    // The old popup closes before the new question is asked, so its button can no longer start a
    // summon at the old price.
    asked.popup->CloseWithAbove();
    AskToGacha(asked.type, asked.count);
}

void UIStoreView::Gacha(GachaType type, int count, int costId, int costAmount) {
    const GachaKind& kind = *GachaKindOf(type);
    // The price is the one the question named, not one picked again from what is held now.
    const std::optional<GachaBatch> batch =
        Player().GachaDraws().GachaAtPrice(kind.summonType, count, kind.pageSource, costId, costAmount);
    // No batch means that the named price could not be taken. The player gets the notice for that
    // item, and no progress is reported.
    if (!batch) {
        CommonUI::ShowLackOfResourceNotice(costId);
        return;
    }

    // Reported as soon as the draw is made, before the test for empty results and without waiting
    // for the result popup to close.
    ReportGachaProgress(kind, *batch);
    if (batch->results.empty()) {
        return;
    }
    // Copied out, so that the close handler carries a plain bool instead of a reference to the
    // kind.
    const bool updatesPower = kind.updatesPower;
    const auto onClose = Callback(this, [this, updatesPower] { AfterGachaClosed(updatesPower); });
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>({}, {.onClose = onClose})) {
        popup->SetUI(kind.summonType, batch->costId, batch->results);
    }
}

// Waits for the result popup to close, then updates the battle power for the kinds that affect it,
// and refreshes the page in either case.
void UIStoreView::AfterGachaClosed(bool updatesPower) {
    if (updatesPower) {
        Player().TotalStats().UpdateUserBattlePower(true);
    }
    RefreshUI(false);
}

void UIStoreView::OnGachaDollChanceBtnClick() {
    OpenChance(GachaType::DOLL);
}

void UIStoreView::OnGachaRuneChanceBtnClick() {
    OpenChance(GachaType::RUNE);
}

void UIStoreView::OnGachaAttackSkillChanceBtnClick() {
    OpenChance(GachaType::ATTAK_SKILL);
}

void UIStoreView::OpenChance(GachaType type) {
    OpenGachaLevelInfo(type);
}

// One handler serves all the summon slots; the slot passed in tells whose rewards to show.
void UIStoreView::OnGachaRewardBtnClick(UIStoreViewGachaSlot& slot) {
    if (Ref<UIGachaRewardPopup> popup = PushPanel<UIGachaRewardPopup>()) {
        popup->SetUI(slot.CurType);
    }
}

}  // namespace ember
