// The PASSIVE and ABILITY_1 pages of the boss doll panel.
#include <algorithm>
#include <utility>

#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/boss_dolls/BossDollAbilityRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/wording/Appraisal.h"
#include "screens/boss_dolls/BossDollSlots.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/character/UIAbilityOptionPopup.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId AUTO_RESETTING_TEXT{9879};
constexpr TextId PASSIVE_LEVELLED_TEXT{9668};
constexpr TextId STOP_LABEL_TEXT{10171};
constexpr TextId REROLL_LABEL_TEXT{10828};
constexpr TextId ALL_LOCKED_TEXT{10460};
constexpr TextId WISHES_MET_TEXT{10623};
constexpr TextId UNLOCK_TO_GO_ON_TEXT{10469};
constexpr TextId WISH_ROLLED_QUESTION_TEXT{10181};
constexpr TextId REROLL_REFUSED_TEXT{10497};
// Taken off the scroll position in RefreshPassiveUI, which runs from 0 to 1, so this is a share of
// the whole list and not a number of rows or pixels.
constexpr float PASSIVE_LEAD = 0.2f;
// The lowest grade that will do for the two bonus stats which UpdateAbilityOptionMap adds on its
// own.
constexpr int BONUS_TARGET_GRADE = 5;
// Handed to the save when a wished stat has come up. An ordinary reroll hands over
// REROLL_SAVE_CHANCE instead, and the automatic loop can make many of those in a second.
constexpr int WISHED_SAVE_CHANCE = 100;
constexpr int REROLL_SAVE_CHANCE = 1;
constexpr double AUTO_RESET_SECONDS = 0.05;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

BossDollAbilityRules& Abilities() {
    return User().BossDollAbilities();
}

}  // namespace

// Rebuilds the list of passives and then the cost area for the current one. With reset the list
// also scrolls to the current passive; without it, this method does not move the list, so a
// level-up leaves the player's place alone.
void UIBossDollInfoPanel::RefreshPassiveUI(bool reset) {
    BossDollAbilityRules& passives = Abilities();
    const int64_t current = passives.GetCurrentBossDollPassiveId(curDollType);
    const int level = passives.GetBossDollPassiveLevel(curDollType, current);
    const auto* rows = TableManager::CachedBossDollPassiveInfoTable().GetValue(curDollType);
    // Leaves before the old id list is cleared, so a doll without rows keeps whatever was drawn
    // last.
    if (!rows) {
        return;
    }
    sortedPassiveIdList.clear();
    for (const BossDollPassiveInfoData* row : *rows) {
        if (row->Show) {
            sortedPassiveIdList.push_back(row->Id);
        }
    }
    // Highest id first. The scroll position below is worked out from this order, so the sort has
    // to come before both the refresh and the search.
    std::ranges::sort(sortedPassiveIdList, std::ranges::greater{});
    PassiveListView->Refresh(reset);
    if (reset) {
        // The position is the index divided by the size. With 10 passives and the current one at
        // index 4 that is 0.4, and MoveTo receives 0.4 - 0.2 = 0.2. An id missing from the list,
        // for example one whose row has Show off, counts as 1.0 and gives 0.8.
        const auto found = std::ranges::find(sortedPassiveIdList, current);
        const float position = found == sortedPassiveIdList.end()
                                   ? 1.0f
                                   : static_cast<float>(found - sortedPassiveIdList.begin()) /
                                         static_cast<float>(sortedPassiveIdList.size());
        PassiveListView->MoveTo(position - PASSIVE_LEAD);
    }

    const BossDollPassiveInfoData* row = TableManager::BossDollPassiveInfoTable().TryGetValue(current);
    // Without a row for the current passive, or without an item row for its cost, the material
    // slot, the cost and the button keep their earlier state. The list above has been refreshed by
    // then.
    if (!row || !TableManager::ItemInfoTable().TryGetValue(row->LevelUpCostId)) {
        return;
    }
    // Both start at zero and are filled in by the call below, which takes them as output
    // arguments.
    int64_t material = 0;
    Decimal needed;
    BossDollAbilityRules::GetLevelUpBossDollPassiveMaterial(curDollType, current, material, needed);
    PassiveMaterialSlot->SetUI(material, 0, {});
    PassiveMaterialSlot->SetCountText(User().Items().GetItemCount(material), needed);
    CommonUI::SetCostImage(PassiveLevelUpCostImage, row->LevelUpCostId);
    CommonUI::SetCostText(PassiveLevelUpCostText,
                          BossDollAbilityRules::GetLevelUpBossDollPassiveCost(current, level));
    CanLevelUpBossDollPassiveErrorType error{};
    PassiveLevelUpBtn->DoClick(passives.CanLevelUpBossDollPassive(curDollType, current, error));
}

// Count and slot callback both read sortedPassiveIdList, so whoever changes that vector must
// refresh the view afterwards, or the view would ask for indexes that no longer fit.
int UIBossDollInfoPanel::OnGetPassiveCount() const {
    return static_cast<int>(sortedPassiveIdList.size());
}

void UIBossDollInfoPanel::OnUpdatePassiveSlot(int index, UIBossDollInfoPanelPassiveSlot& slot) {
    slot.SetUI(curDollType, sortedPassiveIdList[index]);
}

void UIBossDollInfoPanel::OnLevelUpPassiveBtnClick() {
    BossDollAbilityRules& passives = Abilities();
    const int64_t current = passives.GetCurrentBossDollPassiveId(curDollType);
    const BossDollPassiveInfoData* row = TableManager::BossDollPassiveInfoTable().TryGetValue(current);
    if (!row) {
        return;
    }
    // Level and cost are read before the level-up. Read afterwards, they would belong to the next
    // level and the player would be charged the wrong price.
    const int level = passives.GetBossDollPassiveLevel(curDollType, current);
    const Decimal cost = BossDollAbilityRules::GetLevelUpBossDollPassiveCost(current, level);
    CanLevelUpBossDollPassiveErrorType error{};
    // The materials are taken only once this has succeeded, so a refused level-up costs nothing
    // and shows its reason instead.
    if (!passives.LevelUpBossDollPassive(curDollType, current, error)) {
        passives.ShowLevelUpBossDollPassiveErrorNotice(curDollType, error);
        return;
    }
    User().Items().UseItem(row->LevelUpCostId, cost, LogSourceType::boss_doll);
    // Asks for the level again, because the local one still holds the value from before the
    // level-up.
    const std::string message = CommonUI::AddColorToString(
        GameVariables::HexColorString_BrightGreen,
        Localization::Dev(PASSIVE_LEVELLED_TEXT, passives.GetBossDollPassiveLevel(curDollType, current)));
    UINoticeManager::ShowImageNotice(ResourceType::ATLAS_PUBLIC, row->ResName, message);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshPassiveUI(false);
}

void UIBossDollInfoPanel::LoadAutoResetMode() {
    // With nothing stored yet, the field keeps the value it already has.
    if (SecuredPrefs::HasKey(AUTO_RESET_MODE_KEY)) {
        isAutoResetMode = SecuredPrefs::GetBool(AUTO_RESET_MODE_KEY);
    }
}

// Builds the wishes for the open page as a map from stat type to the lowest grade that satisfies
// it. It has to run again after the saved options or the locks change, since both feed it.
void UIBossDollInfoPanel::UpdateAbilityOptionMap() {
    abilityOptionMap.Clear();
    for (const CraftingOptionData& option :
         CommonGame::GetSavedAbilityOptionList(GameVariables::BossDollAbilityOptionKey)) {
        if (option.Type == StatType::NONE) {
            continue;
        }
        // A type that was saved twice keeps the lower grade: wishes for grade 5 and grade 3 of one
        // stat become 3, so either would be met.
        if (const int* grade = abilityOptionMap.Find(option.Type)) {
            abilityOptionMap.Set(option.Type, std::min(*grade, option.Grade));
        } else {
            abilityOptionMap.Add(option.Type, option.Grade);
        }
    }
    // Locking most entries makes the doll's bonus stats worth waiting for.
    const int locked = Abilities().GetBossDollAbilityStatLockCount(curDollType, abilityPageIndex);
    // A wish the player saved for this stat wins over the automatic one. An automatic wish also
    // makes the map non-empty, which moves CheckAbilityOption from its fallback to the comparison
    // with the map.
    if (!abilityOptionMap.Contains(StatType::BOSS_DOLL_MULTIPLE_STAT1) &&
        locked >= GameVariables::BossDollBonusAbilityLockCount) {
        abilityOptionMap.Add(StatType::BOSS_DOLL_MULTIPLE_STAT1, BONUS_TARGET_GRADE);
    }
    if (!abilityOptionMap.Contains(StatType::BOSS_DOLL_MULTIPLE_STAT2) &&
        locked >= GameVariables::BossDollBonusAbilityLockCount2) {
        abilityOptionMap.Add(StatType::BOSS_DOLL_MULTIPLE_STAT2, BONUS_TARGET_GRADE);
    }
}

void UIBossDollInfoPanel::RefreshAbilityUI(bool showFx) {
    BossDollAbilityRules& abilities = Abilities();
    std::vector<UserAbilityStatInfo*> entries =
        abilities.GetBossDollAbilityList(curDollType, abilityPageIndex);
    // A page that has no entries yet gets empty ones made here. The vector then holds the
    // addresses of the made list's own elements, not copies, because the loop variable is a
    // reference.
    if (entries.empty()) {
        if (ember::AbilitySlotList* made =
                abilities.MakeEmptyBossDollAbilityStat(curDollType, abilityPageIndex)) {
            for (UserAbilityStatInfo& entry : *made) {
                entries.push_back(&entry);
            }
        }
    }
    for (size_t i = 0; i < AbilitySlotList.size(); ++i) {
        if (i < entries.size()) {
            AbilitySlotList[i]->SetUI(entries[i], Callback(this, &UIBossDollInfoPanel::OnLockStatSlot));
            const AbilityStatInfoData* row =
                TableManager::AbilityStatInfoTable().TryGetValue(entries[i]->StatId);
            if (showFx && row) {
                AbilitySlotList[i]->ShowFx(row->Grade);
            }
        } else {
            // Slots beyond the entries show a running number that counts across pages from 1. If a
            // page held 5 stats, index 2 on page 1 would show 2 + 1 * 5 + 1 = 8.
            AbilitySlotList[i]->SetLockUI(static_cast<int>(i) +
                                          abilityPageIndex * GameVariables::MaxBossDollAbilityStatCount + 1);
        }
    }
    CommonUI::SetCostImage(ResetAbilityCostImage, GameVariables::ResetBossDollAbilityCostId);
    CommonUI::SetCostText(ResetAbilityCostText,
                          abilities.GetResetBossDollAbilityCost(curDollType, abilityPageIndex));
    AutoResetCheckObj->SetActive(isAutoResetMode);
    // The label follows the routine slot, so code that ends the loop must clear that slot before
    // it redraws.
    ResetAbilityBtn->SetBtnText(IsAutoResetting(false) ? STOP_LABEL_TEXT : REROLL_LABEL_TEXT);
    OptionBtn->DoClick(!abilityOptionMap.empty());
    ResetAbilityBtn->DoClick(abilities.CanResetBossDollAbilityStat(curDollType, abilityPageIndex));
}

// The loop counts as running for as long as its routine slot is filled. Handlers that must not
// interfere pass true, which also tells the player why nothing happened.
bool UIBossDollInfoPanel::IsAutoResetting(bool showNotice) const {
    const bool isRunning = static_cast<bool>(autoResetAbilityRoutine);
    if (isRunning && showNotice) {
        UINoticeManager::ShowDefaultNotice(AUTO_RESETTING_TEXT);
    }
    return isRunning;
}

void UIBossDollInfoPanel::StopAutoResetAbility() {
    autoResetAbilityRoutine.StopAndClear();
    RefreshAbilityUI(false);
}

bool UIBossDollInfoPanel::IsAlreadyCompleteFilterOption() const {
    // The shared check wants the entries by value, while the rules hand out pointers, so they are
    // copied first.
    std::vector<UserAbilityStatInfo> entries;
    for (const UserAbilityStatInfo* entry :
         Abilities().GetBossDollAbilityList(curDollType, abilityPageIndex)) {
        entries.push_back(*entry);
    }
    return CommonGame::IsAlreadyCompleteFilterOption(entries, abilityOptionMap);
}

// Tells whether an unlocked entry on the page now meets a wish. With no wishes at all, the
// decision goes to the rules' own check for legend stats.
bool UIBossDollInfoPanel::CheckAbilityOption() const {
    BossDollAbilityRules& abilities = Abilities();
    if (abilityOptionMap.empty()) {
        return abilities.CheckUnlockBossDollAbilityLegendStat(curDollType, abilityPageIndex);
    }
    for (const UserAbilityStatInfo* entry : abilities.GetBossDollAbilityList(curDollType, abilityPageIndex)) {
        // Locked entries are skipped because a reroll is not meant to replace them; counting them
        // would stop the rolling on a stat the player has already kept.
        if (!entry || entry->StatId == 0 || entry->IsLock) {
            continue;
        }
        const AbilityStatInfoData* row = TableManager::AbilityStatInfoTable().TryGetValue(entry->StatId);
        const int* wished = row ? abilityOptionMap.Find(row->StatType) : nullptr;
        // The wished grade is a minimum: for a wish of 3, grades 3 and 4 pass and grade 2 does
        // not.
        if (wished && row->Grade >= *wished) {
            return true;
        }
    }
    return false;
}

// One guarded step of rerolling, shared by press, hold and loop. Any false return ends the loop in
// AutoResetAbilityRoutine, so each case that needs the player's attention returns false.
bool UIBossDollInfoPanel::ResetAbility() {
    if (User().Contents().IsLockedContents(ContentsLockType::BOSS_DOLL, /*showNotice=*/true)) {
        return false;
    }
    BossDollAbilityRules& abilities = Abilities();
    const int cost = abilities.GetResetBossDollAbilityCost(curDollType, abilityPageIndex);
    if (abilities.IsBossDollAbilityStatLockAll(curDollType, abilityPageIndex)) {
        ResetAbilityBtn->StopHolding();
        UINoticeManager::ShowDefaultNotice(ALL_LOCKED_TEXT);
        return false;
    }
    if (!User().Items().CheckItemEnough(GameVariables::ResetBossDollAbilityCostId, cost)) {
        ResetAbilityBtn->StopHolding();
        CommonUI::ShowLackOfResourceNotice(GameVariables::ResetBossDollAbilityCostId);
        return false;
    }
    if (IsAlreadyCompleteFilterOption()) {
        UINoticeManager::ShowDefaultNotice(WISHES_MET_TEXT);
        UINoticeManager::ShowDefaultNotice(UNLOCK_TO_GO_ON_TEXT);
        return false;
    }
    // This looks at what the previous roll left on the page. The wished stat is therefore found on
    // the next call, before a new roll can overwrite it.
    if (CheckAbilityOption()) {
        SaveLoadManager::SaveChangedDataToServer(WISHED_SAVE_CHANCE,
                                                 {LocalSaveDataType::ITEM, LocalSaveDataType::BOSS_DOLL});
        ResetAbilityBtn->StopHolding();
        // Rolling over a wished stat needs a yes. The loop ends here with false, and ConfirmReroll
        // starts it again if the mode is on.
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(WISH_ROLLED_QUESTION_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIBossDollInfoPanel::ConfirmReroll)});
        return false;
    }
    ResetBossAbilityInside();
    return true;
}

void UIBossDollInfoPanel::ConfirmReroll() {
    // Goes straight to the roll. Through ResetAbility the same wished stat would be found again
    // and the question would come back without end.
    ResetBossAbilityInside();
    if (isAutoResetMode) {
        StartAutoReset();
    }
}

bool UIBossDollInfoPanel::ResetBossAbilityInside() {
    BossDollAbilityRules& abilities = Abilities();
    // The cost is read before the roll and charged after it, so the price is the one that applied
    // when the player asked.
    const int cost = abilities.GetResetBossDollAbilityCost(curDollType, abilityPageIndex);
    // ConfirmReroll arrives here without a fresh cost check, so it is made again. The order
    // matters too: the roll on the right runs only if the items suffice.
    if (!User().Items().CheckItemEnough(GameVariables::ResetBossDollAbilityCostId, cost) ||
        !abilities.ResetBossDollAbility(curDollType, abilityPageIndex)) {
        UINoticeManager::ShowDefaultNotice(REROLL_REFUSED_TEXT);
        return false;
    }
    User().Items().UseItem(GameVariables::ResetBossDollAbilityCostId, cost, LogSourceType::boss_doll);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshAbilityUI(true);
    SaveLoadManager::SaveChangedDataToServer(REROLL_SAVE_CHANCE);
    return true;
}

void UIBossDollInfoPanel::OnLockStatSlot(UIBossDollInfoPanelAbilitySlot& slot) {
    // Locks stay fixed while the loop runs, because they decide which entries are rerolled and
    // which bonus wishes apply.
    if (IsAutoResetting(true) || !slot.UserData) {
        return;
    }
    Abilities().ToggleLockBossABilityAbilityStat(slot.UserData);
    // The number of locks may have crossed a bonus threshold, so the wishes are rebuilt before the
    // redraw reads them.
    UpdateAbilityOptionMap();
    RefreshAbilityUI(false);
}

void UIBossDollInfoPanel::OnAutoResetModeBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    isAutoResetMode = !isAutoResetMode;
    AutoResetCheckObj->SetActive(isAutoResetMode);
    SaveAutoResetMode();
}

void UIBossDollInfoPanel::SaveAutoResetMode() const {
    SecuredPrefs::SetBool(AUTO_RESET_MODE_KEY, isAutoResetMode);
}

void UIBossDollInfoPanel::OnResetAbilityBtnClick() {
    // Comes first, so that a press during the loop stops it instead of starting another one.
    if (IsAutoResetting(false)) {
        autoResetAbilityRoutine.StopAndClear();
        RefreshAbilityUI(false);
        ResetAbilityBtn->StopHolding();
        return;
    }
    if (isAutoResetMode) {
        StartAutoReset();
        // The press has done its work by starting the loop; a finger left on the button should not
        // go on as a hold.
        ResetAbilityBtn->StopHolding();
        return;
    }
    ResetAbility();
}

// Held, the button rolls on as a press would; the loop of the automatic mode starts with a press alone.
void UIBossDollInfoPanel::OnResetAbilityBtnHold() {
    if (isAutoResetMode || IsAutoResetting(false)) {
        ResetAbilityBtn->StopHolding();
        return;
    }
    ResetAbility();
}

void UIBossDollInfoPanel::OnEnable() {
    // The exchange stands on the left so that the flag is cleared whatever tab is open. The redraw
    // replaces the stop label, which still stands from before the panel was hidden.
    if (std::exchange(isLoopCutShort, false) && curTabType == TabType::ABILITY_1) {
        RefreshAbilityUI(false);
    }
}

// Hiding the panel stops its routines. A loop that stopped so must not count as running, or the panel would
// refuse its tabs and its back button from then on.
void UIBossDollInfoPanel::OnDisable() {
    if (autoResetAbilityRoutine) {
        autoResetAbilityRoutine.StopAndClear();
        isLoopCutShort = true;
    }
    UIManagedPanel::OnDisable();
}

void UIBossDollInfoPanel::StartAutoReset() {
    RestartRoutine(autoResetAbilityRoutine, AutoResetAbilityRoutine());
}

Routine UIBossDollInfoPanel::AutoResetAbilityRoutine() {
    // Each round makes one guarded roll and then waits, about 20 rolls a second at most. The wait
    // also gives the stop button its chance between two rolls.
    while (ResetAbility()) {
        co_await WaitSecondsRealtime(AUTO_RESET_SECONDS);
    }
    // Clears the slot first, so that the redraw reads that the loop has ended.
    autoResetAbilityRoutine.Clear();
    RefreshAbilityUI(false);
}

void UIBossDollInfoPanel::OnOptionBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    // The popup edits the saved options and not abilityOptionMap, so the wishes are read again
    // when it closes.
    const Ref<UIAbilityOptionPopup> popup =
        PushPanel<UIAbilityOptionPopup>({}, {.onClose = Callback(this, &UIBossDollInfoPanel::AfterOptions)});
    if (popup) {
        popup->SetUI(GameVariables::BossDollAbilityOptionKey);
    }
}

void UIBossDollInfoPanel::AfterOptions() {
    UpdateAbilityOptionMap();
    RefreshAbilityUI(false);
}

void UIBossDollInfoPanel::OnInfoBtnClick() {
    if (IsAutoResetting(true)) {
        return;
    }
    PushPanel<UICommonInfoPopup>()->SetBossDollAbilityStatUI();
}

}  // namespace ember
