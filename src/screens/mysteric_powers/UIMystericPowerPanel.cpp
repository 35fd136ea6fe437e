/*
 * Shows one group of powers at a time and spends powder or gems to raise or reset it. A tab press
 * sets groupNo and sortedDataList, from which RefreshUI redraws slots, prices, tabs and the
 * completion line. An acquisition changes the rules and takes the powder at once; ShowRoutine then
 * replays the raised ids on slots that still show the old levels. FinishShow ends the replay by
 * redrawing from the rules, updating battle power and saving. While showRoutine is set, Redraw
 * does nothing, because the replay counts up from the levels on the slots.
 */
#include "screens/mysteric_powers/UIMystericPowerPanel.h"

#include <algorithm>
#include <set>

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/UISound.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr TextId REMAIN_TEXT{9681};
constexpr TextId COMPLETE_TEXT{9497};
constexpr TextId INCOMPLETE_TEXT{10401};
constexpr TextId CLOSED_GROUP_TEXT{10309};
constexpr TextId AT_THE_TOP_TEXT{10216};
constexpr TextId NONE_LEFT_TEXT{923304};
constexpr TextId GROUP_COMPLETE_TEXT{9727};
constexpr TextId NOTHING_TO_RESET_TEXT{10127};
constexpr TextId RESET_QUESTION_TEXT{9524};
constexpr TextId RESET_BUTTON_TEXT{10189};
constexpr TextId RESET_REFUSED_TEXT{10847};
constexpr TextId RESET_DONE_TEXT{9807};
constexpr TextId RAISED_TEXT{10651};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{22022};
constexpr const char* STEP_SOUND = "Low_Heal_01";
constexpr double START_SECONDS = 0.5;
constexpr double SLOW_STEP_SECONDS = 0.5;
constexpr double PAUSE_STEP_SECONDS = 1.0;
constexpr double FAST_STEP_SECONDS = 0.1;
// The replay has at most this many steps; longer lists of raised ids put several into each step.
constexpr int STEP_COUNT = 10;
constexpr int SLOW_STEPS = 3;
constexpr int FIRST_PAUSE_STEP = 3;
// Steps count from 0. The late pause lies after FIRST_PAUSE_STEP, so the two pauses never fall
// together, and below STEP_COUNT, so it does take place.
constexpr int LATE_PAUSE_MIN = 5;
constexpr int LATE_PAUSE_MAX = 6;
constexpr float INCOMPLETE_ALPHA = 0.5f;
constexpr int WISHED_SAVE_CHANCE = 100;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

MystericPowerRules& Powers() {
    return User().MystericPowers();
}

/// A group refused short of the top has spent its acquisitions, and only a reset gives more.
TextId RefusedAcquisitionText(int groupNo) {
    MystericPowerRules& powers = Powers();
    const bool spent = powers.GetMystericPowerRemainCount(groupNo) <= 0;
    // A group that is both spent and complete gets the top text, since a reset is not what it
    // lacks.
    return spent && !powers.IsMystericPowerMaxLevelAll(groupNo) ? NONE_LEFT_TEXT : AT_THE_TOP_TEXT;
}

/// The waits between the steps of the level-up show: slow at first, with one pause late on.
std::vector<double> StepWaits() {
    const int latePause = Random::Range(LATE_PAUSE_MIN, LATE_PAUSE_MAX + 1);
    std::vector<double> waits;
    // With the late pause at step 5 the waits are 0.5, 0.5, 0.5, 1, 0.1, 1 and then four of 0.1,
    // which is 4 seconds for a full show. Moving the pause to step 6 keeps that total.
    for (int step = 0; step < STEP_COUNT; ++step) {
        if (step < SLOW_STEPS) {
            waits.push_back(SLOW_STEP_SECONDS);
        } else if (step == FIRST_PAUSE_STEP || step == latePause) {
            waits.push_back(PAUSE_STEP_SECONDS);
        } else {
            waits.push_back(FAST_STEP_SECONDS);
        }
    }
    return waits;
}

}  // namespace

REGISTER_COMPONENT(UIMystericPowerPanelSlot);

void UIMystericPowerPanelSlot::Bind(Bindings& b) {
    b("StatIconImage", StatIconImage);
    b("TitleText", TitleText);
    b("LevelText", LevelText);
    b("LevelImageList", LevelImageList);
}

void UIMystericPowerPanelSlot::SetUI(int64_t id, int level) {
    // Id and Level are kept even when the id has no row, in which case the slot's look stays as it
    // was. ShowRoutine finds slots by Id and counts on from Level.
    Id = id;
    Level = level;
    const MystericPowerInfoData* row = TableManager::MystericPowerInfoTable().TryGetValue(id);
    if (!row) {
        return;
    }
    // At level 0 there is no value to show yet, so the stat's title stands alone.
    if (level > 0) {
        CommonUI::SetStatValueText(TitleText, row->StatType,
                                   MystericPowerRules::GetMystericPowerStatValue(id, level));
    } else {
        CommonUI::SetStatTitleText(TitleText, row->StatType);
    }
    ResourceManager::SetSprite(StatIconImage, ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetStatIconResName(row->StatType));
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    // Level 3 colours pips 0, 1 and 2 green and the rest black. A level beyond the list simply
    // colours them all.
    for (size_t i = 0; i < LevelImageList.size(); ++i) {
        CommonUI::SetCustomColor(
            LevelImageList[i], static_cast<int>(i) < level ? CustomColorType::GREEN : CustomColorType::BLACK);
    }
}

void UIMystericPowerPanelSlot::ShowLevelUpEffect(int level) {
    // Storing the new level first lets the same power rise again later in one show, each time from
    // the level just reached.
    SetUI(Id, level);
    // The pip just gained sits one below the level: level 3 flashes pip 2. The max keeps level 0
    // from turning into a huge unsigned index.
    const size_t pip = static_cast<size_t>(std::max(level - 1, 0));
    if (pip < LevelImageList.size()) {
        CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::YELLOW),
                            LevelImageList[pip]->GetNode());
    }
    CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::WHITE), GetNode());
}

REGISTER_COMPONENT(UIMystericPowerTabBtn);

void UIMystericPowerTabBtn::Bind(Bindings& b) {
    b("_tabButton", _tabButton);
    b("_button", _button);
    b("_reddot", _reddot);
    b.Handler("OnClick", &UIMystericPowerTabBtn::OnClick);
}

// Like the tab's other setters it returns the tab itself, so that OnUpdateTabButton can chain
// them.
UIMystericPowerTabBtn& UIMystericPowerTabBtn::SetOnClick(std::function<void()> action) {
    onClick = std::move(action);
    return *this;
}

UIMystericPowerTabBtn& UIMystericPowerTabBtn::SetTabDoClick(bool isOn) {
    _tabButton->DoClick(isOn);
    return *this;
}

UIMystericPowerTabBtn& UIMystericPowerTabBtn::SetTabText(std::string_view text) {
    _tabButton->SetBtnText(text);
    return *this;
}

UIMystericPowerTabBtn& UIMystericPowerTabBtn::SetRedDot(bool isShown) {
    _reddot->Show(isShown);
    return *this;
}

void UIMystericPowerTabBtn::OnClick() {
    // Runs a copy, because the action redraws the tab list, which can give this tab a new onClick
    // before the old one has returned.
    if (const std::function<void()> action = onClick) {
        action();
    }
}

REGISTER_COMPONENT(UIMystericPowerPanel);

void UIMystericPowerPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TotalCountText", TotalCountText);
    b("SlotList", SlotList);
    b("ActivateLevelText", ActivateLevelText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("CostAllImage", CostAllImage);
    b("CostAllText", CostAllText);
    b("RetryBtnObj", RetryBtnObj);
    b("CloseObj", CloseObj);
    b("RemainCountText", RemainCountText);
    b("AcquireBtn", AcquireBtn);
    b("AcquireAllBtn", AcquireAllBtn);
    b("RootCostObj", RootCostObj);
    b("WhiteEffectObj", WhiteEffectObj);
    b("CompleteStatDescText", CompleteStatDescText);
    b("HelpBtn", HelpBtn);
    b("_scrollViewTabBtn", _scrollViewTabBtn);
    b.Handler("OnAcquireBtnClick", &UIMystericPowerPanel::OnAcquireBtnClick);
    b.Handler("OnAcquireAllBtnClick", &UIMystericPowerPanel::OnAcquireAllBtnClick);
    b.Handler("OnResetBtnClick", &UIMystericPowerPanel::OnResetBtnClick);
    b.Handler("OnHelpBtnClick", &UIMystericPowerPanel::OnHelpBtnClick);
}

void UIMystericPowerPanel::OnOpen() {
    // Opening and coming back from minimized need the same top bar, so both go through OnMaximize.
    // The red dot is cleared on opening alone.
    OnMaximize();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::MYSTERIC_POWER), false);
}

void UIMystericPowerPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::MYSTERIC_POWER_PANEL);
    }
}

void UIMystericPowerPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIMystericPowerPanel::OnClose() {
    OnMinimize();
}

int UIMystericPowerPanel::MaxTabButtonCount() const {
    // A negative count means not counted yet; after the first call the result is kept for the life
    // of the panel. Rows sharing a group count once, so groups 1, 1 and 2 give two tabs. Since a
    // tab's group is its index plus one, the table's groups have to run from 1 without gaps.
    if (maxTabButtonCount < 0) {
        std::set<int> groups;
        for (const MystericPowerInfoData& row : TableManager::MystericPowerInfoTable().Values()) {
            groups.insert(row.GroupNo);
        }
        maxTabButtonCount = static_cast<int>(groups.size());
    }
    return maxTabButtonCount;
}

void UIMystericPowerPanel::SetUI() {
    // The tab list is initialised once, however often SetUI runs. HasInit also tells Redraw that
    // the panel has something to draw.
    if (!HasInit) {
        _scrollViewTabBtn->Init<UIMystericPowerTabBtn>(this, &UIMystericPowerPanel::OnUpdateTabButton,
                                                       [this] { return MaxTabButtonCount(); });
        HasInit = true;
    }
    const int saved = User().Flags().GetMystericPowerePage();
    // A saved page of 0 stands for no choice yet and opens group 1.
    const int group = saved != 0 ? saved : 1;
    _scrollViewTabBtn->Refresh(true);
    const int count = MaxTabButtonCount();
    // The position is a fraction of the list: group 3 of 6 moves to 2/6, about 0.33. The casts
    // keep the division from truncating to 0, and the count check keeps an empty table from
    // dividing by zero.
    _scrollViewTabBtn->MoveTo(
        saved != 0 && count > 0 ? static_cast<float>(group - 1) / static_cast<float>(count) : 0);
    // Goes straight to the loading step, as the saved page needs no saving again. The tabs were
    // refreshed above before groupNo was set, and the UpdateItems call in RefreshUI brings them up
    // to date.
    OnGroupBtnClick(group);
}

void UIMystericPowerPanel::OnHelpBtnClick() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIMystericPowerPanel::OnUpdateTabButton(int index, UIMystericPowerTabBtn& tab) {
    if (index < 0 || index >= MaxTabButtonCount()) {
        return;
    }
    const int group = index + 1;
    // The tab of the group on show is the one switched on, so groupNo has to be set before the
    // tabs are updated.
    tab.SetTabDoClick(group == groupNo)
        .SetTabText(CommonUI::GetRomeNumber(group))
        .SetRedDot(Powers().CanAcquireMystericPower(group))
        .SetOnClick(Callback(this, [this, group] { SelectGroup(group); }));
}

void UIMystericPowerPanel::SelectGroup(int group) {
    groupNo = group;
    // A press on a tab records the page, which the next SetUI reads back to open the same group.
    User().Flags().SetMystericPowerPage(group);
    OnGroupBtnClick(group);
}

void UIMystericPowerPanel::OnGroupBtnClick(int group) {
    const auto* rows = TableManager::CachedMystericPowerTable().GetValue(group);
    // Without rows the function leaves before touching sortedDataList, so the slots keep the group
    // they had.
    if (!rows) {
        DebugWrapper::LogErrorFormat("{0} 그룹의 신비한 힘 데이터가 없음", group);
        return;
    }
    groupNo = group;
    // The order of the rows decides the slots: row i is drawn in SlotList[i].
    sortedDataList.assign(rows->begin(), rows->end());
    RefreshUI();
}

void UIMystericPowerPanel::RefreshUI() {
    RefreshSlotList();
    RefreshAcquireBtn();
    // Rebinds the tabs too, because an acquisition or reset can change which groups earn a red
    // dot, and a group change moves the switched-on tab.
    _scrollViewTabBtn->UpdateItems();
    const bool isComplete = Powers().IsMystericPowerMaxLevelAll(groupNo);
    CompleteStatDescText->SetText(Localization::Dev(isComplete ? COMPLETE_TEXT : INCOMPLETE_TEXT,
                                                    GameVariables::MystericPowerCompleteFinalDmgStatValue));
    // The bonus line stays readable before the group is complete, but at half strength.
    CommonUI::SetAlpha(CompleteStatDescText, isComplete ? 1.0f : INCOMPLETE_ALPHA);
}

void UIMystericPowerPanel::Redraw() {
    // A redraw during the show would put the final levels on the slots, and the show would then
    // add its steps on top of them. Nothing is lost by skipping it, as FinishShow redraws at the
    // end.
    if (HasInit && !showRoutine) {
        RefreshUI();
    }
}

void UIMystericPowerPanel::RefreshSlotList() {
    int total = 0;
    for (size_t i = 0; i < SlotList.size(); ++i) {
        // A group with fewer rows than slots hides the spare ones, which may still hold another
        // group's power.
        if (i >= sortedDataList.size()) {
            SlotList[i]->GetNode().SetActive(false);
            continue;
        }
        SlotList[i]->GetNode().SetActive(true);
        const int64_t id = sortedDataList[i]->Id;
        const int level = Powers().GetMystericPowerLevel(id);
        total += level;
        SlotList[i]->SetUI(id, level);
    }
    // Counts the slots actually filled, so the total can reach the maximum: 5 rows in 8 slots with
    // a cap of 10 give 50.
    const int most = static_cast<int>(std::min(SlotList.size(), sortedDataList.size())) *
                     GameVariables::MaxMystericPowerStatLv;
    TotalCountText->SetText(Localization::Dev("({0}/{1})", total, most));
}

Decimal UIMystericPowerPanel::GetAcquireMystericPowerCostAll() const {
    MystericPowerRules& powers = Powers();
    const Decimal held = User().Items().GetItemCount(GameVariables::MystericPowderId);
    Decimal sum;
    // Adds up the coming prices from the present acquisition count for as long as the held powder
    // covers the sum. With prices 10, 20 and 30 and 35 held, it takes 10 and 20, stops because 60
    // is too much, and returns 30.
    for (int count = powers.GetMystericPowerAcquireCount(groupNo);
         count < GameVariables::MaxMystericPowerAcquireCount; ++count) {
        const Decimal next = sum + powers.GetMystericPowerAcquireCost(groupNo, count);
        if (next > held) {
            break;
        }
        sum = next;
    }
    // A sum of zero means that not even one acquisition can be paid or that none is left. The
    // single price is returned instead, so the button shows a real cost and the check against the
    // held powder fails when there is too little.
    return sum == 0 ? powers.GetMystericPowerAcquireCost(groupNo) : sum;
}

void UIMystericPowerPanel::RefreshAcquireBtn() {
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::MystericPowderId)) {
        return;
    }
    MystericPowerRules& powers = Powers();
    CommonUI::SetCostImage(CostImage, GameVariables::MystericPowderId);
    CommonUI::SetCostImage(CostAllImage, GameVariables::MystericPowderId);
    CommonUI::SetCostText(CostText, powers.GetMystericPowerAcquireCost(groupNo));
    const Decimal costAll = GetAcquireMystericPowerCostAll();
    CommonUI::SetCostText(CostAllText, costAll);

    const bool isOpen = powers.IsActivatedMystericPower(groupNo);
    AcquireBtn->GetNode().SetActive(isOpen);
    AcquireAllBtn->GetNode().SetActive(isOpen);
    RemainCountText->GetNode().SetActive(isOpen);
    RootCostObj->SetActive(isOpen);
    ActivateLevelText->GetNode().SetActive(!isOpen);
    // A closed group shows the level that opens it, in red, in place of the buttons, costs and
    // remaining count, so the rest of the function does not apply.
    if (!isOpen) {
        ActivateLevelText->SetText(
            Localization::Dev(LEVEL_TEXT, MystericPowerRules::GetActivateMystericPowerLevel(groupNo)));
        CommonUI::SetCustomColor(ActivateLevelText, CustomColorType::RED);
        return;
    }
    const bool canAcquire = powers.CanAcquireMystericPower(groupNo);
    AcquireBtn->DoClick(canAcquire);
    // The batch button also asks for the batch price, which falls back to one acquisition's price
    // when the powder covers none.
    AcquireAllBtn->DoClick(canAcquire &&
                           User().Items().CheckItemEnough(GameVariables::MystericPowderId, costAll));
    RemainCountText->SetText(Localization::Dev(REMAIN_TEXT, powers.GetMystericPowerRemainCount(groupNo),
                                               GameVariables::MaxMystericPowerAcquireCount));
}

bool UIMystericPowerPanel::IsLocked() const {
    // The lock check shows its own notice, so callers just return when it is true.
    return User().Contents().IsLockedContents(ContentsLockType::MYSTERIC_POWER_PANEL, /*showNotice=*/true);
}

void UIMystericPowerPanel::OnAcquireBtnClick() {
    if (IsLocked() || !TableManager::ItemInfoTable().TryGetValue(GameVariables::MystericPowderId)) {
        return;
    }
    MystericPowerRules& powers = Powers();
    // Read before acquiring, since the price goes by the acquisition count, which the acquisition
    // moves on.
    const Decimal cost = powers.GetMystericPowerAcquireCost(groupNo);
    if (!powers.IsActivatedMystericPower(groupNo)) {
        UINoticeManager::ShowDefaultNotice(CLOSED_GROUP_TEXT);
        return;
    }
    if (!User().Items().CheckItemEnough(GameVariables::MystericPowderId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::MystericPowderId);
        return;
    }
    std::vector<int64_t> raised;
    // The rule has the last word and fills raised with the ids that went up. A refusal returns
    // before UseItem, so it costs no powder.
    if (!powers.AcquireMystericPower(groupNo, raised)) {
        UINoticeManager::ShowDefaultNotice(RefusedAcquisitionText(groupNo));
        return;
    }
    User().Items().UseItem(GameVariables::MystericPowderId, cost, LogSourceType::mysteric_power);
    // The levels and the powder have already changed here; the routine only plays out the result,
    // and stopping it early undoes nothing.
    RestartRoutine(showRoutine, ShowRoutine(std::move(raised)));
}

void UIMystericPowerPanel::OnAcquireAllBtnClick() {
    if (IsLocked()) {
        return;
    }
    const Decimal costAll = GetAcquireMystericPowerCostAll();
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::MystericPowderId)) {
        return;
    }
    MystericPowerRules& powers = Powers();
    if (!powers.IsActivatedMystericPower(groupNo)) {
        UINoticeManager::ShowDefaultNotice(CLOSED_GROUP_TEXT);
        return;
    }
    if (!User().Items().CheckItemEnough(GameVariables::MystericPowderId, costAll)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::MystericPowderId);
        return;
    }
    // Taken once before the loop, because each acquisition lowers the remaining count and a fresh
    // read in the condition would end the batch halfway.
    const int remain = powers.GetMystericPowerRemainCount(groupNo);
    std::vector<int64_t> raised;
    int acquired = 0;
    for (; acquired < remain; ++acquired) {
        // Each round pays its own price, read before the rule moves the count. The sum worked out
        // above serves just as the check at the start.
        const Decimal cost = powers.GetMystericPowerAcquireCost(groupNo);
        // The rule refuses once the powder no longer pays, which ends the batch.
        std::vector<int64_t> ids;
        if (!powers.AcquireMystericPower(groupNo, ids)) {
            break;
        }
        User().Items().UseItem(GameVariables::MystericPowderId, cost, LogSourceType::mysteric_power);
        // Ids are joined in the order they were raised, and a power raised twice appears twice, so
        // the show lifts its slot two levels.
        raised.insert(raised.end(), ids.begin(), ids.end());
    }
    // No acquisition left, or a group already at the top: nothing was acquired, so no show plays.
    if (acquired == 0) {
        UINoticeManager::ShowDefaultNotice(RefusedAcquisitionText(groupNo));
        return;
    }
    RestartRoutine(showRoutine, ShowRoutine(std::move(raised)));
}

// The ids are taken by value because the coroutine outlives the click handler that starts it, and
// a reference would dangle after the first wait.
Routine UIMystericPowerPanel::ShowRoutine(std::vector<int64_t> raisedIds) {
    // The lock lives in the coroutine's frame, so input stays blocked across the waits until the
    // routine ends or is stopped.
    const InputLock lock;
    RetryBtnObj->SetActive(false);
    CloseObj->SetActive(false);
    WhiteEffectObj->SetActive(true);
    AcquireBtn->TargetButton()->SetInteractable(false);
    co_await WaitSecondsRealtime(START_SECONDS);
    // The flash marks the start only; it would veil the slots as they level up.
    WhiteEffectObj->SetActive(false);

    const std::vector<double> waits = StepWaits();
    // Rounds up so that ten steps are enough for any number of ids: 23 ids give 3 per step and
    // finish in 8 steps, while 7 ids give 1 per step and finish in 7. Rounding down would leave
    // the last ids unshown.
    const size_t perStep = (raisedIds.size() + STEP_COUNT - 1) / STEP_COUNT;
    size_t next = 0;
    for (size_t step = 0; next < raisedIds.size() && step < waits.size(); ++step) {
        for (size_t taken = 0; taken < perStep && next < raisedIds.size(); ++taken, ++next) {
            // Looks the slot up by id, as the ids come in the order raised, not in slot order. The
            // level shown next is the slot's own plus one, which is right as long as nothing has
            // redrawn it since the acquisition.
            const auto slot = std::ranges::find_if(SlotList, [&](const Ref<UIMystericPowerPanelSlot>& each) {
                return each->Id == raisedIds[next];
            });
            // An id without a slot is passed over, and the loop still moves on to the next one.
            if (slot == SlotList.end()) {
                continue;
            }
            const MystericPowerInfoData* row =
                TableManager::MystericPowerInfoTable().TryGetValue(raisedIds[next]);
            // With several ids in a step the notices would pile up, so they appear only when each
            // step raises one, which means ten ids at most.
            if (perStep <= 1 && row) {
                UINoticeManager::ShowStatUpgradeNotice(
                    row->StatType, Localization::Dev(RAISED_TEXT, CommonUI::GetStatTitleText(row->StatType)));
            }
            (*slot)->ShowLevelUpEffect((*slot)->Level + 1);
        }
        PlayUISound(STEP_SOUND);
        co_await WaitSecondsRealtime(waits[step]);
    }

    // Clears the slot first, so that hiding the panel afterwards finishes nothing twice.
    showRoutine.Clear();
    FinishShow();
}

void UIMystericPowerPanel::FinishShow() {
    // Undoes what ShowRoutine set up. The flash is switched off here as well, since the panel can
    // be hidden during the opening half second, before the routine does it.
    WhiteEffectObj->SetActive(false);
    RetryBtnObj->SetActive(true);
    CloseObj->SetActive(true);
    AcquireBtn->TargetButton()->SetInteractable(true);
    // Replaces the counted-up levels with those from the rules, which also corrects the slots
    // after a show that was cut short.
    RefreshUI();
    // Battle power waits until now, so its notice follows the show instead of giving the result
    // away.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // Names the two kinds of data an acquisition changes: the powder spent and the levels gained.
    SaveLoadManager::SaveChangedDataToServer(WISHED_SAVE_CHANCE,
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::MYSTERIC_POWER});
}

// Hiding the panel stops the show, whose input lock then goes; what it had left to do is done at once.
void UIMystericPowerPanel::OnDisable() {
    if (showRoutine) {
        // Stopping comes first, so the routine cannot resume after FinishShow and raise slots
        // already at their final levels.
        showRoutine.StopAndClear();
        FinishShow();
    }
    UIManagedPanel::OnDisable();
}

void UIMystericPowerPanel::OnResetBtnClick() {
    if (IsLocked()) {
        return;
    }
    MystericPowerRules& powers = Powers();
    // A complete group is turned away before any cost is mentioned, and so is one with nothing to
    // reset.
    if (powers.IsMystericPowerMaxLevelAll(groupNo)) {
        UINoticeManager::ShowDefaultNotice(GROUP_COMPLETE_TEXT);
        return;
    }
    if (!powers.CanResetMystericPower(groupNo)) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RESET_TEXT);
        return;
    }
    const ItemInfoData* gem = TableManager::ItemInfoTable().TryGetValue(GameVariables::BlueGemItemId);
    if (!gem) {
        return;
    }
    // Nothing is spent here: the popup names the price, and BuyReset does the work once the player
    // confirms.
    const Ref<UICostConfirmPopup> popup =
        UIConfirmPopupManager::CreateCostConfirmPopup(Localization::Dev(RESET_QUESTION_TEXT), gem->ResName,
                                                      MystericPowerRules::GetResetMystericPowerCost(groupNo),
                                                      Callback(this, &UIMystericPowerPanel::BuyReset));
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
    }
}

void UIMystericPowerPanel::BuyReset() {
    // Price and gems are looked up afresh, because time passes between opening the popup and
    // confirming it.
    const int cost = MystericPowerRules::GetResetMystericPowerCost(groupNo);
    if (!User().Items().CheckItemEnough(GameVariables::BlueGemItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::BlueGemItemId);
        return;
    }
    // The reset goes before the payment, so a refusal leaves the gems untouched.
    if (!Powers().ResetMystericPower(groupNo)) {
        UINoticeManager::ShowDefaultNotice(RESET_REFUSED_TEXT);
        return;
    }
    UINoticeManager::ShowDefaultNotice(RESET_DONE_TEXT);
    User().Items().UseItem(GameVariables::BlueGemItemId, cost, LogSourceType::mysteric_power);
    // No show plays for a reset, so battle power and the panel are brought up to date right away.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI();
}

}  // namespace ember
