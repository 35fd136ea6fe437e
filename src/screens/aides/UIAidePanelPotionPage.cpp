/*
 * Shows one potion group at a time and plays each try on it as an animation. PotionRules settles a
 * try before anything moves; UpgradeRoutine then gives the result to MakeSteps and replays the
 * steps on a local total, so slots, stat lines and notices pass through totals that the player's
 * data does not hold. While isUpgrading is set, the upgrade, the reset and the group arrows
 * refuse. A walk ends on its last step or through EndCutWalk, and both clear that flag. RefreshUI
 * reads the real total again and so replaces what a walk left on screen.
 */
#include "screens/aides/UIAidePanelPotionPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "core/math/Chance.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/widgets/SmallWidgets.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/UISound.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {

namespace {

/// Runs its action as it goes, also when a cut wait unwinds the routine that holds it.
class OnUnwind {
public:
    explicit OnUnwind(std::function<void()> action) : action(std::move(action)) {}
    // The action runs after a finished run as well as after a cut one, so it must tell the two
    // apart itself; EndCutWalk does so through isUpgrading.
    ~OnUnwind() { action(); }
    OnUnwind(const OnUnwind&) = delete;
    OnUnwind& operator=(const OnUnwind&) = delete;

private:
    std::function<void()> action;
};

// ChangeGroup stores the chosen group number under this key and SetUI reads it back.
constexpr const char* GROUP_KEY = "AidePanel_SaveGroupNoKey";
constexpr TextId TITLE_TEXT{11763};
constexpr TextId NO_TRY_TEXT{9499};
constexpr TextId TRIES_TEXT{10577};
constexpr TextId LINE_TEXT{10188};
constexpr TextId IN_PROGRESS_TEXT{9715};
constexpr TextId FIRST_GROUP_TEXT{10781};
constexpr TextId LAST_GROUP_TEXT{11736};
constexpr TextId NEXT_NOT_HELD_TEXT{15675};
constexpr TextId RISE_TEXT{10680};
constexpr TextId RISE_WORD_TEXT{10348};
constexpr TextId FALL_TEXT{10211};
constexpr TextId FALL_WORD_TEXT{10052};
constexpr TextId FINAL_TEXT{10480};
constexpr TextId RESET_QUESTION_TEXT{15674};
constexpr TextId RESET_BUTTON_TEXT{10189};
constexpr TextId NO_TEXT{10803};
constexpr TextId RESET_DONE_TEXT{11735};
constexpr TextId LEVEL_TEXT{10734};
constexpr const char* RIPPLE_FX = "UI_Fx_Ellipse64_Expand_1.5";
constexpr const char* LIGHTNING_FX = "UI_Fx_Lightning12_noloop";
constexpr const char* FALL_SOUND = "Low_Heal_02";
constexpr const char* RISE_SOUND = "Heal_10";
constexpr const char* LIGHTNING_SOUND = "SFX_Summon_Lightning1";
// The same potion counted in two ways: this is its order, from 1, and LARGE_SLOT is its index in
// PotionSlotList, from 0. The two have to change together.
constexpr int LARGE_POTION = 7;
constexpr size_t LARGE_SLOT = 6;
constexpr int SMALL_POTIONS = 6;
constexpr int SAVE_AT_ONCE = 100;
/// The climb: its length 2 to 8 by these weights, fast steps.
const std::vector<int> CLIMB_WEIGHTS = {0, 0, 100, 100, 100, 50, 5, 5, 5};
/// The detour: 5 below to 3 above, slow steps.
const std::vector<int> DETOUR_WEIGHTS = {10, 10, 10, 100, 100, 100, 100, 100, 100};
// Subtracted from the drawn index: 0 becomes -5, 5 becomes 0 and 8 becomes 3.
constexpr int DETOUR_SHIFT = 5;
constexpr double FAST_MIN = 0.07;
constexpr double FAST_MAX = 0.1;
// Shortens the drawn wait, so a fast step takes about 0.049 to 0.07 seconds.
constexpr double FAST_SCALE = 0.7;
constexpr double CLIMB_PAUSE_MIN = 0.3;
constexpr double CLIMB_PAUSE_MAX = 0.75;
constexpr double DETOUR_STEP = 0.35;
constexpr double DETOUR_PAUSE_MIN = 0.5;
constexpr double DETOUR_PAUSE_MAX = 0.75;
constexpr double SHAKE_SECONDS = 0.3;
constexpr float SHAKE_FROM = 15;
constexpr float SHAKE_TO = 5;
/// The stat list shows the last applied line this far from the top.
constexpr int LINES_ABOVE = 5;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

PotionRules& Potions() {
    return User().Potions();
}

double FastWait() {
    return Random::Range(FAST_MIN, FAST_MAX) * FAST_SCALE;
}

/// A walk of single steps of the sign of `length`.
void AddWalk(std::vector<int>& changes, std::vector<double>& waits, int length, double (*wait)()) {
    // A length of 0 adds nothing. Both lists grow by one entry a round, which keeps them equally
    // long for MakeSteps to pair by index.
    for (int i = 0; i < std::abs(length); ++i) {
        changes.push_back(length >= 1 ? 1 : -1);
        waits.push_back(wait());
    }
}

Vector2 InsideUnitCircle() {
    // Draws from the square around the circle until a point falls inside, which spreads the points
    // evenly over the disc. About 79 of 100 draws hit.
    for (;;) {
        const Vector2 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y <= 1) {
            return point;
        }
    }
}

float EaseOutCirc(float from, float to, float t) {
    // A quarter circle, quick at first and then flat. From 15 to 5, t = 0 gives 15, t = 0.5 about
    // 6.3 and t = 1 gives 5. Outside 0 to 2 the root's argument would turn negative.
    return from + (to - from) * std::sqrt(1 - (t - 1) * (t - 1));
}

}  // namespace

REGISTER_COMPONENT(UIPotionSlot);

void UIPotionSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("UpgradeText", UpgradeText);
    b("LockObj", LockObj);
}

void UIPotionSlot::OnCreate() {
    // Taken once, before a shake can move the slot. Shake and SetUI both return to it, so reading
    // it in the middle of a shake would make the slot drift.
    homePosition = RectTransform::Of(GetNode()).AnchoredPosition();
}

void UIPotionSlot::SetUI(int64_t potionId, bool isLocked) {
    // An id without a row leaves the slot as it was, level and colour included.
    const PotionInfoData* row = TableManager::PotionInfoTable().GetValue(potionId);
    if (!row) {
        return;
    }
    Id = potionId;
    Level = row->Level;
    GradeImage->SetColor(CommonUI::GetPotionLevelColor(Level));
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_POTION, row->ResName);
    UpgradeText->GetNode().SetActive(!isLocked);
    LockObj->SetActive(isLocked);
    if (!isLocked) {
        UpgradeText->SetText(Localization::Dev(LEVEL_TEXT, Level));
    }
    // A shake that is stopped on its way does not reach its own last line and leaves the slot off
    // its place.
    RectTransform::Of(GetNode()).SetAnchoredPosition(homePosition);
}

// Needs SetUI first, since the ripple takes its colour from the Level stored there. The shake runs
// even when no effect could be made, and restarting it keeps two shakes from moving the slot at
// once.
void UIPotionSlot::ShowFx() {
    if (ResourceManager* resources = ResourceManager::Find()) {
        Node* fx = resources->AddFx(ResourceType::FX_UI, RIPPLE_FX, &GetNode());
        if (UIFxRectangle* rectangle = fx ? fx->GetComponentInChildren<UIFxRectangle>() : nullptr) {
            rectangle->SetColor(CommonUI::GetPotionLevelColor(Level));
        }
    }
    RestartRoutine(shakeRoutine, Shake());
}

Routine UIPotionSlot::Shake() {
    RectTransform& rt = RectTransform::Of(GetNode());
    // Inside the loop elapsed stays below SHAKE_SECONDS, so the ratio passed on stays below 1.
    // Each offset is taken from the home position, not from the last offset, so the moves do not
    // add up.
    for (double elapsed = 0; elapsed < SHAKE_SECONDS; elapsed += Time::UnscaledDeltaTime()) {
        const float amplitude =
            EaseOutCirc(SHAKE_FROM, SHAKE_TO, static_cast<float>(elapsed / SHAKE_SECONDS));
        rt.SetAnchoredPosition(homePosition + InsideUnitCircle() * amplitude);
        co_await NextFrame();
    }
    rt.SetAnchoredPosition(homePosition);
}

void UIPotionSlot::ShowThunderFx() {
    PlayUISound(LIGHTNING_SOUND);
    if (ResourceManager* resources = ResourceManager::Find()) {
        if (Node* fx = resources->AddFx(ResourceType::FX_UI, LIGHTNING_FX, &GetNode())) {
            RectTransform::Of(*fx).SetAnchoredPosition({0, 0});
        }
    }
}

REGISTER_COMPONENT(UIAidePanelPotionPage);

void UIAidePanelPotionPage::Bind(Bindings& b) {
    b("PotionSlotList", PotionSlotList);
    b("TitleText", TitleText);
    b("StatListView", StatListView);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b("RemainCountText", RemainCountText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("UpgradeBtn", UpgradeBtn);
    b.Handler("OnUpgradeBtnClick", &UIAidePanelPotionPage::OnUpgradeBtnClick);
    b.Handler("OnResetBtnClick", &UIAidePanelPotionPage::OnResetBtnClick);
    b.Handler("OnLeftBtnClick", &UIAidePanelPotionPage::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UIAidePanelPotionPage::OnRightBtnClick);
}

void UIAidePanelPotionPage::OnCreate() {
    for (const auto& [groupNo, rows] : TableManager::CachedPotionInfoTable()) {
        groupNoList.push_back(groupNo);
    }
    // The list view works on sortedStatTextList through this pointer, so RefreshStatUI rebuilds
    // the strings before it refreshes the view.
    StatListView->Init<UIDefaultStatSlot>(this, &UIAidePanelPotionPage::OnUpdateStat,
                                          &UIAidePanelPotionPage::sortedStatTextList);
}

void UIAidePanelPotionPage::OnEnable() {
    // Reads and clears the flag in one go, so a cut walk is redrawn once and other openings leave
    // the screen alone.
    if (std::exchange(isWalkCutShort, false)) {
        RefreshUI(true);
    }
}

void UIAidePanelPotionPage::OnDisable() {
    EndCutWalk();
}

// Hiding the page, or its panel's opening again, stops its walk. The try took place already, so the run ends
// as after its last step, or the page would refuse every action from then on.
void UIAidePanelPotionPage::EndCutWalk() {
    // OnDisable and the routine's own OnUnwind can both arrive here for the same walk; the
    // exchange lets the first through and makes the second do nothing. A walk that ran to its end
    // has cleared the flag itself and is left alone too.
    if (!std::exchange(isUpgrading, false)) {
        return;
    }
    isWalkCutShort = true;
    // The scene may be closing, with the player gone first.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        // The last line of UpgradeRoutine would have done this, and a cut skips it.
        user->TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    }
}

void UIAidePanelPotionPage::SetUI() {
    if (groupNoList.empty()) {
        return;
    }
    curGroupNo = Preferences::GetInt(GROUP_KEY, 1);
    RefreshUI(true);
}

bool UIAidePanelPotionPage::IsUpgrading(bool showNotice) const {
    if (isUpgrading && showNotice) {
        UINoticeManager::ShowDefaultNotice(IN_PROGRESS_TEXT);
    }
    return isUpgrading;
}

void UIAidePanelPotionPage::RefreshUI(bool reset) {
    const auto* rows = TableManager::CachedPotionInfoTable().GetValue(curGroupNo);
    // The title's name comes from the aide of the group's first row, so the rows must exist and
    // not be empty before front() is read. Without an aide nothing below is drawn.
    const AideInfoData* aide =
        rows && !rows->empty() ? TableManager::AideInfoTable().GetValue(rows->front()->AideId) : nullptr;
    if (!aide) {
        return;
    }
    const int total = Potions().GetPotionTotalUpgradeLevel(curGroupNo);
    for (size_t i = 0; i < PotionSlotList.size(); ++i) {
        // Slots count from 0 and orders from 1. A potion at level 0 shows its lock.
        const int order = static_cast<int>(i) + 1;
        const int level = PotionRules::GetPotionUpgradeLevel(total, order);
        PotionSlotList[i]->SetUI(PotionRules::GetPotionDataId(curGroupNo, order, level), level == 0);
    }
    _potionName = Localization::Dev(aide->Name);
    TitleText->SetText(Localization::Dev(TITLE_TEXT, _potionName));
    RefreshStatUI(false, total, false);
    if (reset) {
        ShowLastAppliedLine();
    }
    const int tries = Potions().GetRemainPotionUpgradeTryCount(curGroupNo);
    // The text for no tries also stands in at the top level, whatever the count is.
    RemainCountText->SetText(tries == 0 || Potions().IsMaxPotionUpgradeLevel(curGroupNo)
                                 ? Localization::Dev(NO_TRY_TEXT)
                                 : Localization::Dev(TRIES_TEXT, tries));
    // The silent form of the test that ChangeGroup makes with notices on, so the arrow's state and
    // the answer to a press follow one rule.
    LeftBtn->DoClick(CanChangeGroup(false, false, nullptr));
    RightBtn->DoClick(CanChangeGroup(true, false, nullptr));
    CommonUI::SetCostImage(CostImage, GameVariables::UpgradePotionCostId);
    CommonUI::SetCostText(CostText, Potions().GetUpgradePotionCost(curGroupNo));
    // The reason is dropped here; UpgradeRoutine gets its own from UpgradePotion and shows it.
    CanUpgradePotionErrorType error{};
    UpgradeBtn->DoClick(Potions().CanUpgradePotion(curGroupNo, error));
}

// The total is passed in, not read from the player, because a walk shows totals that are not the
// player's own.
void UIAidePanelPotionPage::RefreshStatUI(bool reset, int totalLevel, bool showFx) {
    const std::vector<StatData> all = Potions().GetPotionStatDataList(curGroupNo, totalLevel, true);
    // The applied lines are taken to be the first ones of the full list. With 12 applied of 40,
    // indexes 0 to 11 are highlighted and the effect goes on index 11.
    const size_t applied = Potions().GetPotionStatDataList(curGroupNo, totalLevel, false).size();
    _totalStatDataCount = static_cast<int>(all.size());
    sortedStatTextList.clear();
    for (size_t i = 0; i < all.size(); ++i) {
        std::string line = Localization::Dev("{0} {1}", Localization::Dev(LINE_TEXT, i + 1),
                                             CommonUI::GetStatValueText(all[i].Type, all[i].Value));
        sortedStatTextList.push_back(i < applied ? CommonUI::Highlighted(line) : line);
    }
    _appliedStatDataCount = static_cast<int>(applied);
    StatListView->Refresh(reset);
    if (reset) {
        ShowLastAppliedLine();
    }
    if (showFx && applied > 0) {
        if (UIDefaultStatSlot* row =
                StatListView->GetItem<UIDefaultStatSlot>(static_cast<int>(applied) - 1)) {
            row->ShowFx();
        }
    }
}

// Only an opening, a group change, a reset or a step of the walk moves the list: a redraw keeps the
// player's scroll.
void UIAidePanelPotionPage::ShowLastAppliedLine() {
    if (_totalStatDataCount > 0) {
        // With 12 of 40 lines applied this is (12 - 5) / 40 = 0.175. The casts keep the fraction,
        // which a division of integers would cut to 0.
        StatListView->MoveTo(static_cast<float>(_appliedStatDataCount - LINES_ABOVE) /
                             static_cast<float>(_totalStatDataCount));
    }
}

void UIAidePanelPotionPage::OnUpdateStat(int index, UIDefaultStatSlot& row) {
    row.SetUI(sortedStatTextList[index]);
}

// Tells whether the neighbour group can be opened and, if so, writes it to target; a null target
// asks for the answer alone. A refusal leaves target unchanged.
bool UIAidePanelPotionPage::CanChangeGroup(bool isNext, bool showNotice, int* target) const {
    const auto refuse = [showNotice](TextId notice, auto... args) {
        if (showNotice) {
            UINoticeManager::ShowDefaultNotice(Localization::Dev(notice, args...));
        }
        return false;
    };
    const auto at = std::ranges::find(groupNoList, curGroupNo);
    if (!isNext) {
        if (at == groupNoList.end() || at == groupNoList.begin()) {
            return refuse(FIRST_GROUP_TEXT);
        }
        if (target) {
            *target = *std::prev(at);
        }
        return true;
    }
    const auto next = at == groupNoList.end() ? std::next(groupNoList.begin()) : std::next(at);
    if (next >= groupNoList.end()) {
        return refuse(LAST_GROUP_TEXT);
    }
    // Asked on the way forward alone, so the left arrow goes to an earlier group without it.
    if (!Potions().HasPotionGroup(*next)) {
        // The name and the count describe the group on screen, so RefreshUI must have filled them
        // for the notice to be right.
        return refuse(NEXT_NOT_HELD_TEXT, _potionName, _totalStatDataCount);
    }
    if (target) {
        *target = *next;
    }
    return true;
}

void UIAidePanelPotionPage::ChangeGroup(bool isNext) {
    // UpdatePotionSlot and RefreshStatUI read curGroupNo at each step, so a change during a walk
    // would draw the rest of it with another group's potions.
    if (IsUpgrading(true)) {
        return;
    }
    int target = 0;
    if (!CanChangeGroup(isNext, true, &target)) {
        return;
    }
    curGroupNo = target;
    Preferences::SetInt(GROUP_KEY, target);
    RefreshUI(true);
}

void UIAidePanelPotionPage::OnLeftBtnClick() {
    ChangeGroup(false);
}

void UIAidePanelPotionPage::OnRightBtnClick() {
    ChangeGroup(true);
}

void UIAidePanelPotionPage::OnUpgradeBtnClick() {
    // The busy test keeps RestartRoutine below from cutting a walk that is still playing.
    if (User().Contents().IsLockedContents(ContentsLockType::AIDE_BTN, /*showNotice=*/true) ||
        IsUpgrading(true)) {
        return;
    }
    RestartRoutine(upgradeRoutine, UpgradeRoutine());
}

// Builds three walks with a pause after each of the first two: the climb, the detour and what is
// left to reach the result. With result 3, climb 4 and detour -2 the last walk is 3 - 4 + 2 = 1,
// so the changes are +1 four times, 0, -1 twice, 0 and +1: nine steps that add up to 3.
std::vector<UIAidePanelPotionPage::Step> UIAidePanelPotionPage::MakeSteps(int result) const {
    std::vector<int> changes;
    std::vector<double> waits;
    // The drawn index is the length itself; the weights of 0 at indexes 0 and 1 rule out a climb
    // shorter than 2.
    const int climb = Common::GetIndexOfChances(CLIMB_WEIGHTS);
    AddWalk(changes, waits, climb, FastWait);
    changes.push_back(0);
    waits.push_back(Random::Range(CLIMB_PAUSE_MIN, CLIMB_PAUSE_MAX));
    const int detour = Common::GetIndexOfChances(DETOUR_WEIGHTS) - DETOUR_SHIFT;
    AddWalk(changes, waits, detour, [] { return DETOUR_STEP; });
    changes.push_back(0);
    waits.push_back(Random::Range(DETOUR_PAUSE_MIN, DETOUR_PAUSE_MAX));
    // Whatever the two draws gave, this difference makes all changes add up to the result. It may
    // be negative or 0.
    AddWalk(changes, waits, result - climb - detour, FastWait);
    std::vector<Step> steps;
    for (size_t i = 0; i < changes.size(); ++i) {
        steps.push_back({changes[i], waits[i]});
    }
    return steps;
}

Routine UIAidePanelPotionPage::UpgradeRoutine() {
    const int group = curGroupNo;
    // Read before UpgradePotion moves the player's total, as the walk has to start from the old
    // one.
    int total = Potions().GetPotionTotalUpgradeLevel(group);
    int result = 0;
    CanUpgradePotionErrorType error{};
    // A refused try leaves before isUpgrading is set, so there is nothing to undo.
    if (!Potions().UpgradePotion(group, result, error)) {
        Potions().ShowUpgradePotionErrorNotice(group, error);
        co_return;
    }
    isUpgrading = true;
    // If the routine is destroyed during a wait, this object goes with it and EndCutWalk finishes
    // the run. The flag must already be set, since the action does nothing without it.
    const OnUnwind cut([this] { EndCutWalk(); });
    UpgradeBtn->DoClick(false);
    for (const Step& step : MakeSteps(result)) {
        total += step.change;
        // A total out of range is counted but neither drawn nor waited for, so the walk still ends
        // on the settled total. From 1 with climb 2, detour -5 and result 1, the total goes up to
        // 3 and down to -2; the steps at -1 and -2 and the pause after them pass unseen, and the
        // last walk of +4 ends on 2.
        if (total < 0 || total > GameVariables::MaxPotionUpgradeLevel) {
            continue;
        }
        if (step.change != 0) {
            // A rise shows the potion that it reached, a fall the one that it left.
            const int reached = step.change > 0 ? std::max(total - 1, 0) : std::max(total, 0);
            // Totals 1 to 6 belong to slots 0 to 5, and 7 starts again at slot 0. A rise from 6 to
            // 7 and a fall from 7 to 6 both give 6 % 6 = 0, so they touch the same potion.
            UpdatePotionSlot(static_cast<size_t>(reached % SMALL_POTIONS), total, step.change);
            // The large potion moves with a full round of six: on a rise to 6, and on the fall
            // back from it, when the total is 5 and 5 + 1 is a multiple of six again.
            const bool crossesRound =
                step.change > 0 ? total % SMALL_POTIONS == 0 : (total + 1) % SMALL_POTIONS == 0;
            if (crossesRound) {
                UpdatePotionSlot(LARGE_SLOT, total, step.change);
            }
            ShowUpgradeNotice(step.change > 0 ? StepKind::RISE : StepKind::FALL, total);
            RefreshStatUI(true, total, true);
        }
        co_await WaitSecondsRealtime(step.seconds);
    }
    // Cleared before the routine returns, so the cut object finds a finished run and leaves it
    // alone.
    isUpgrading = false;
    ShowUpgradeNotice(StepKind::FINAL, Potions().GetPotionTotalUpgradeLevel(group));
    // Also sets the upgrade button again, which was given false for the walk, and shows the tries
    // that remain.
    RefreshUI(true);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIAidePanelPotionPage::UpdatePotionSlot(size_t slotIndex, int totalLevel, int change) {
    if (slotIndex >= PotionSlotList.size()) {
        return;
    }
    const int order = static_cast<int>(slotIndex) + 1;
    const int level = PotionRules::GetPotionUpgradeLevel(totalLevel, order);
    UIPotionSlot& slot = *PotionSlotList[slotIndex];
    slot.SetUI(PotionRules::GetPotionDataId(curGroupNo, order, level), level == 0);
    slot.ShowFx();
    // A rise of the large potion has the lightning's sound in place of the rise sound; its fall
    // sounds like that of a small one.
    if (order == LARGE_POTION && change > 0) {
        slot.ShowThunderFx();
        return;
    }
    PlayUISound(change > 0 ? RISE_SOUND : FALL_SOUND);
}

void UIAidePanelPotionPage::ShowUpgradeNotice(StepKind kind, int totalLevel) const {
    const std::string level = std::to_string(PotionRules::GetPotionTotalUpgradeRealLevel(totalLevel));
    const auto red = [](std::string_view text) {
        return CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed, text);
    };
    switch (kind) {
        case StepKind::RISE:
            UINoticeManager::ShowDefaultNotice(
                Localization::Dev(RISE_TEXT, CommonUI::Highlighted(Localization::Dev(RISE_WORD_TEXT)),
                                  CommonUI::Highlighted(level)));
            break;
        case StepKind::FALL:
            UINoticeManager::ShowDefaultNotice(
                Localization::Dev(FALL_TEXT, red(Localization::Dev(FALL_WORD_TEXT)), red(level)));
            break;
        case StepKind::FINAL:
            UINoticeManager::ShowDefaultNotice(CommonUI::Highlighted(Localization::Dev(FINAL_TEXT, level)));
            break;
    }
}

void UIAidePanelPotionPage::OnResetBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::AIDE_BTN, /*showNotice=*/true) ||
        IsUpgrading(true)) {
        return;
    }
    const ItemInfoData* gem = TableManager::ItemInfoTable().GetValue(GameVariables::ResetPotionCostId);
    if (!gem) {
        return;
    }
    // Nothing is spent or reset yet: ResetPotion runs as this popup's callback.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(RESET_QUESTION_TEXT), gem->ResName, PotionRules::GetResetPotionCost(curGroupNo),
        Callback(this, &UIAidePanelPotionPage::ResetPotion));
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
        popup->SetBtnLabel(1, NO_TEXT);
    }
}

void UIAidePanelPotionPage::ResetPotion() {
    CanResetPotionErrorType error{};
    // The rules can still refuse after the question; then their reason is shown and nothing is
    // redrawn or saved.
    if (!Potions().ResetPotionUpgrade(curGroupNo, error)) {
        Potions().ShowResetPotionErrorNotice(curGroupNo, error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(RESET_DONE_TEXT);
    RefreshUI(true);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    SaveLoadManager::SaveChangedDataToServer(SAVE_AT_ONCE);
}

}  // namespace ember
