/*
 * Shows the next step of the dark power ladder, lets the player take one of its passives, resets
 * the ladder for blue gems and switches between tabs. RefreshUI derives the whole page from the
 * player's state and sets curDarkPowerId, which the click handlers then work on. Acquiring and
 * resetting change the state first and then play StrikeRoutine, which is show only. While
 * runningStrike is set, Redraw stands back and the strike itself moves the page on. FinishStrike
 * ends the show, whether the routine reaches its end or the panel is hidden midway.
 */
#include "screens/dark_powers/UIDarkPowerPanel.h"

#include <algorithm>
#include <utility>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/dark_powers/UIDarkPowerAcquirePopup.h"
#include "screens/passives/UITotalPassiveInfoPopup.h"
#include "screens/passives/UIUserPassiveInfoPopup.h"
#include "screens/passives/UIUserPassiveSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/UISound.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId OPENS_AT_LEVEL_TEXT{10138};
constexpr TextId STEP_TEXT{10568};
constexpr TextId LEVEL_TOO_LOW_TEXT{10673};
constexpr TextId NOTHING_TO_RESET_TEXT{10123};
constexpr TextId RESET_QUESTION_TEXT{9869};
constexpr TextId RESET_BUTTON_TEXT{10189};
constexpr TextId ACQUIRED_TEXT{10295};
constexpr TextId RESET_DONE_TEXT{10482};
constexpr const char* HIT_SOUND = "Spell_Shadow_Hit_01";
/// The demon lord who poses over the ladder, and strikes as a power is taken or given back.
constexpr const char* DEVIL_MODEL = "monster_promote_boss_8";
constexpr Vector3 DEVIL_OFFSET{0, -0.7f, 0};
constexpr float DEVIL_VIEW_SIZE = 1;
constexpr const char* STRIKE_ANIMATION = "attack_1";
constexpr const char* REST_ANIMATION = "idle";
constexpr double STRIKE_SECONDS = 0.3;
constexpr double FLASH_SECONDS = 0.4;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Does nothing without a stage or with an empty one, as the animation is addressed to the
// character at index 0.
void PlayDevilAnimation(std::string_view name) {
    const UIModeling* modeling = UIModeling::FindStage();
    if (modeling && !modeling->GetCharacterList().empty()) {
        modeling->PlayAnimation(0, name);
    }
}

// Asks for the notice along with the answer, so a caller that gets true just returns.
bool IsPanelLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::DARK_POEWR_PANEL, /*showNotice=*/true);
}

constexpr int CHOICE_COUNT = 3;

}  // namespace

REGISTER_COMPONENT(UIDarkPowerPanel);

void UIDarkPowerPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_tabBtnList", _tabBtnList);
    b("DevilImage", DevilImage);
    b("SelectPage", SelectPage);
    b("CompletePage", CompletePage);
    b("PassiveSlotList", PassiveSlotList);
    b("PassiveNameTextList", PassiveNameTextList);
    b("DescText", DescText);
    b("WhiteEffectObj", WhiteEffectObj);
    b.Handler("OnEquippedPassiveTabBtnClick", &UIDarkPowerPanel::OnEquippedPassiveTabBtnClick);
    b.Handler("OnResetBtnClick", &UIDarkPowerPanel::OnResetBtnClick);
    b.Handler("OnInfoBtnClick", &UIDarkPowerPanel::OnInfoBtnClick);
    b.Handler("OnTotalPassiveInfoBtnClick", &UIDarkPowerPanel::OnTotalPassiveInfoBtnClick);
}

void UIDarkPowerPanel::OnCreate() {
    // The list holds pointers into the table, not copies, so the rows must stay in place for as
    // long as the panel uses them. The sort is stable: rows with an equal Order keep the table's
    // sequence.
    for (const DarkPowerInfoData& row : TableManager::DarkPowerInfoTable().Values()) {
        sortedPowerDataList.push_back(&row);
    }
    std::ranges::stable_sort(sortedPowerDataList, {}, &DarkPowerInfoData::Order);
}

void UIDarkPowerPanel::OnOpen() {
    OnMaximize();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::DARK_POEWR), false);
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Show(DevilImage, ResourceType::PREFAB_CHARACTER, DEVIL_MODEL, DEVIL_OFFSET, false, true)
            .SetOrthSize(DEVIL_VIEW_SIZE);
    }
    // Called directly and not through Redraw, so the page is drawn on opening whatever
    // runningStrike says.
    RefreshUI();
}

void UIDarkPowerPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::DARK_POWER_PANEL);
    }
}

void UIDarkPowerPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIDarkPowerPanel::OnClose() {
    OnMinimize();
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Hide();
    }
}

// Hiding the panel stops a strike under way, and its input lock goes with it; what it had left to do is done.
void UIDarkPowerPanel::OnDisable() {
    if (runningStrike) {
        // The routines are stopped before FinishStrike, so neither can resume and touch the page
        // afterwards. Both are stopped because either may be playing the strike.
        acquireRoutine.StopAndClear();
        resetRoutine.StopAndClear();
        FinishStrike();
    }
}

void UIDarkPowerPanel::Redraw() {
    // A redraw in mid-strike would show the new step before the flash covers the change. Nothing
    // is lost by skipping it, since FinishStrike refreshes the page.
    if (!runningStrike) {
        RefreshUI();
    }
}

void UIDarkPowerPanel::RefreshUI() {
    DarkPowerRules& powers = User().DarkPowers();
    // A tab being equipped keeps its mark until the server answers.
    UITabButton::Choose(
        _tabBtnList, equipTabRoutine.IsRunning() ? markedTabIndex : powers.GetCurEquippedPassiveTabIndex());

    // The next step is the one after the last owned in the sorted list. With ids 11, 12, 13 in
    // order, a last id of 12 gives 13, and a last id of 13 gives the end and so the complete page.
    // An id that is not in the list, such as 0 for an empty ladder, gives the first step.
    const int64_t last = powers.GetLastDarkPowerId();
    const auto owned = std::ranges::find(sortedPowerDataList, last, &DarkPowerInfoData::Id);
    const auto next = owned == sortedPowerDataList.end() ? sortedPowerDataList.begin() : owned + 1;
    const bool hasNext = next != sortedPowerDataList.end();
    SelectPage->SetActive(hasNext);
    CompletePage->SetActive(!hasNext);
    if (!hasNext) {
        // On the complete page the id stays on the final step, so that a reset started from there
        // still has a row for its strike. An empty table gives 0.
        curDarkPowerId = sortedPowerDataList.empty() ? 0 : sortedPowerDataList.back()->Id;
        return;
    }

    const DarkPowerInfoData& row = **next;
    curDarkPowerId = row.Id;
    // Bounded by the slots that are bound as well as by the choices; the name texts have a check
    // of their own below, as their list may be shorter.
    for (int i = 0; i < CHOICE_COUNT && i < static_cast<int>(PassiveSlotList.size()); ++i) {
        UserPassiveType type{};
        int level = 0;
        DarkPowerRules::GetDarkPowerPassiveInfo(row.Id, i, type, level);
        PassiveSlotList[i]->SetUI(type, level, Callback(this, &UIDarkPowerPanel::OnPassiveSlotClick));
        const auto* passive = TableManager::UserPassiveInfoTable().TryGetValue(static_cast<int64_t>(type));
        if (passive && static_cast<size_t>(i) < PassiveNameTextList.size()) {
            PassiveNameTextList[i]->SetText(Localization::Dev(passive->Name));
        }
    }
    // The level named by the row is itself enough: with an ActivateLevel of 50, level 49 shows the
    // requirement in red and level 50 shows the step in white.
    const bool isBelowLevel = User().Character().GetUserLevel() < row.ActivateLevel;
    DescText->SetText(isBelowLevel ? Localization::Dev(OPENS_AT_LEVEL_TEXT, row.ActivateLevel)
                                   : Localization::Dev(STEP_TEXT, row.Order));
    CommonUI::SetCustomColor(DescText, isBelowLevel ? CustomColorType::RED : CustomColorType::WHITE);
}

void UIDarkPowerPanel::OnPassiveSlotClick(UIUserPassiveSlot& slot) {
    if (IsPanelLocked()) {
        return;
    }
    // The slot passes itself and not its position, so the choice index is found by comparing
    // addresses. That index is what AddDarkPower takes later.
    const auto found = std::ranges::find_if(
        PassiveSlotList, [&](const Ref<UIUserPassiveSlot>& each) { return each.Get() == &slot; });
    chosenIndex = found == PassiveSlotList.end() ? 0 : static_cast<int>(found - PassiveSlotList.begin());
    if (!TableManager::DarkPowerInfoTable().TryGetValue(curDarkPowerId)) {
        return;
    }
    PushPanel<UIDarkPowerAcquirePopup>()->SetUI(slot.Type, slot.Level,
                                                Callback(this, &UIDarkPowerPanel::AcquireChosen));
}

void UIDarkPowerPanel::AcquireChosen(UIDarkPowerAcquirePopup& popup) {
    const DarkPowerInfoData* row = TableManager::DarkPowerInfoTable().TryGetValue(curDarkPowerId);
    if (!row) {
        return;
    }
    // Checked at the confirming too, since the popup can be opened for a step whose level is not
    // reached yet.
    if (User().Character().GetUserLevel() < row->ActivateLevel) {
        UINoticeManager::ShowDefaultNotice(LEVEL_TOO_LOW_TEXT);
        return;
    }
    // When the step is refused the popup stays open and no strike is played.
    if (!User().DarkPowers().AddDarkPower(curDarkPowerId, chosenIndex)) {
        return;
    }
    popup.OnBackBtnClick();
    RestartRoutine(acquireRoutine, StrikeRoutine(curDarkPowerId, chosenIndex));
}

Routine UIDarkPowerPanel::StrikeRoutine(int64_t darkPowerId, std::optional<int> choice) {
    const DarkPowerInfoData* row = TableManager::DarkPowerInfoTable().TryGetValue(darkPowerId);
    if (!row) {
        co_return;
    }
    // The step whose order the notice names, read before the page moves on.
    runningStrike = Strike{.darkPowerId = darkPowerId, .order = row->Order, .choice = choice};
    {
        // Held for this block: input stays locked through both waits, 0.3 + 0.4 = 0.7 seconds, and
        // is released before the rest animation starts. Leaving the scope early or destroying the
        // routine releases it too.
        const InputLock lock;
        PlayDevilAnimation(STRIKE_ANIMATION);
        PlayUISound(HIT_SOUND);
        co_await WaitSecondsRealtime(STRIKE_SECONDS);
        WhiteEffectObj->SetActive(true);
        // The page moves to its new step under the flash. runningStrike is still set here, which
        // is why this calls RefreshUI; Redraw would do nothing.
        RefreshUI();
        co_await WaitSecondsRealtime(FLASH_SECONDS);
        FinishStrike();
    }
    PlayDevilAnimation(REST_ANIMATION);
}

void UIDarkPowerPanel::FinishStrike() {
    if (!runningStrike) {
        return;
    }
    // Taken out and emptied before the work below, so a second call returns at the check above,
    // and a redraw set off by the new battle power is let through again.
    const Strike strike = *std::exchange(runningStrike, std::nullopt);
    WhiteEffectObj->SetActive(false);
    RefreshUI();
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    ShowStrikeNotice(strike.darkPowerId, strike.order, strike.choice);
}

void UIDarkPowerPanel::ShowStrikeNotice(int64_t darkPowerId, int order, std::optional<int> choice) {
    // Tests whether there is a choice, not its value: 0 is the first passive and counts as an
    // acquisition, while no value means a reset.
    if (!choice) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(RESET_DONE_TEXT, order));
        return;
    }
    UserPassiveType chosen{};
    int level = 0;
    DarkPowerRules::GetDarkPowerPassiveInfo(darkPowerId, *choice, chosen, level);
    UINoticeManager::ShowUserPassiveNotice(chosen, Localization::Dev(ACQUIRED_TEXT, order));
}

void UIDarkPowerPanel::OnResetBtnClick() {
    if (IsPanelLocked()) {
        return;
    }
    DarkPowerRules& powers = User().DarkPowers();
    // A last id of 0 means that no step is owned, so there is nothing to pay for.
    if (powers.GetLastDarkPowerId() == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RESET_TEXT);
        return;
    }
    const ItemInfoData* gem = TableManager::ItemInfoTable().TryGetValue(GameVariables::BlueGemItemId);
    if (!gem) {
        return;
    }
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(RESET_QUESTION_TEXT), gem->ResName, powers.GetResetDarkPowerCost(),
        Callback(this, &UIDarkPowerPanel::BuyReset));
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
    }
}

void UIDarkPowerPanel::BuyReset() {
    // The cost is read anew at the confirming, as the gems or the ladder may have changed while
    // the question was open.
    const int cost = User().DarkPowers().GetResetDarkPowerCost();
    if (!User().Items().CheckItemEnough(GameVariables::BlueGemItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::BlueGemItemId);
        return;
    }
    ResetAll();
}

void UIDarkPowerPanel::ResetAll() {
    UserInfoManager& user = User();
    // Read before the reset, so that the sum checked is also the sum taken, whatever the cost
    // would be for an empty ladder.
    const int cost = user.DarkPowers().GetResetDarkPowerCost();
    if (!user.Items().CheckItemEnough(GameVariables::BlueGemItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::BlueGemItemId);
        return;
    }
    // Kept before the reset, because a redraw that follows it moves curDarkPowerId back to the
    // first step.
    const int64_t shown = curDarkPowerId;
    user.DarkPowers().ResetDarkPower();
    user.Items().UseItem(GameVariables::BlueGemItemId, cost, LogSourceType::dark_power);
    RestartRoutine(resetRoutine, StrikeRoutine(shown, std::nullopt));
}

void UIDarkPowerPanel::OnEquippedPassiveTabBtnClick(int index) {
    if (index == User().DarkPowers().GetCurEquippedPassiveTabIndex()) {
        return;
    }
    // Set before the routine starts: RefreshUI reads this mark for as long as equipTabRoutine
    // runs.
    markedTabIndex = index;
    UITabButton::Choose(_tabBtnList, index);
    if (std::shared_ptr<Player::PresetCache> preset = Player::Preset::GetPresetCache()) {
        RestartRoutine(equipTabRoutine, EquipTabRoutine(std::move(preset), index));
    }
}

// The cache is taken by value, so the routine shares its ownership and it outlives the wait for
// the reply.
Routine UIDarkPowerPanel::EquipTabRoutine(std::shared_ptr<Player::PresetCache> preset, int index) {
    const vantel::ResponseBase reply = co_await preset->AsyncPassivePresetEquip(index);
    if (!reply.IsSuccess()) {
        // The mark has to go back before the refresh, as this routine is still the running one and
        // RefreshUI would otherwise draw the refused tab again.
        markedTabIndex = User().DarkPowers().GetCurEquippedPassiveTabIndex();
        RefreshUI();
    }
}

void UIDarkPowerPanel::OnInfoBtnClick() {
    PushPanel<UIUserPassiveInfoPopup>()->SetUI(User().DarkPowers().GetDarkPowerUserPassiveList());
}

void UIDarkPowerPanel::OnTotalPassiveInfoBtnClick() {
    PushPanel<UITotalPassiveInfoPopup>();
}

}  // namespace ember
