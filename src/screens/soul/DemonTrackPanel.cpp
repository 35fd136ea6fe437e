/*
 * Shows one growth track of a companion kind, with its level, cost, reward, fires, effects and
 * gauge, and starts its next step. `Track()` supplies everything that differs between tracks: the
 * rows, the state, the texts and the calls. `SetUi` reads them, settles `_current`, `_next` and
 * `_isMax`, and the `Show` methods then draw from those three fields, so they must run after it
 * has chosen. An upgrade click either applies a free step here or opens the track's own popup. A
 * finished step ends in `FinishStep`, which shows and wears a reward or just refreshes the soul
 * window.
 */
#include "screens/soul/DemonTrackPanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/companions/DemonGrowthCache.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/shop/Shop.h"
#include "player/models/soul/Soul.h"
#include "player/ports/CompanionModels.h"
#include "player/rules/items/ItemRules.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/shared/ShopRows.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId AT_TOP_BUTTON_TEXT{11176};
constexpr TextId FREE_COST_TEXT{9121};
constexpr TextId REWARD_TEXT{12810};
constexpr TextId DEMON_SOUL_SHOP_TITLE{12716};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* DEMON_ICON_SPRITE = "ui_icon_demondeal_{0}";
constexpr Color AFFORDABLE_COLOR{1, 1, 1, 1};
constexpr Color UNAFFORDABLE_COLOR{1, 0, 0, 1};
constexpr int FIRES_PER_BIG_FIRE = 10;
constexpr float RESULT_DELAY_SECONDS = 0.1f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Brings an index into a list of `count` entries: 5 of 3 becomes 2, and -1 becomes 0. The count
// has to be at least 1, since 0 would put the upper bound at -1, below the lower one.
int ClampIndex(int index, size_t count) {
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

/// The soul window waits on the stack, hidden while this panel covers it.
bool IsSoulWindowBelow() {
    const std::vector<UISoulInventoryPanel*> windows =
        Node::FindComponents<UISoulInventoryPanel>(Inactive::INCLUDE);
    // Existing is not enough: a window that is loaded but not on the stack will not reappear when
    // this panel closes.
    return std::ranges::any_of(windows, [](const UISoulInventoryPanel* window) {
        return UIPanelStackManager::Instance().Contains(*window);
    });
}

}  // namespace

// ViewSoulUpgradeFire

REGISTER_COMPONENT(ViewSoulUpgradeFire);

void ViewSoulUpgradeFire::Bind(Bindings& b) {
    b("_goFire", _goFire);
    b("_goOffFire", _goOffFire);
}

// Exactly one of the two nodes is active at a time. Returning the view lets callers chain this
// after `SetActive`.
ViewSoulUpgradeFire& ViewSoulUpgradeFire::SetActiveFire(bool lit) {
    _goFire->SetActive(lit);
    _goOffFire->SetActive(!lit);
    return *this;
}

ViewSoulUpgradeFire& ViewSoulUpgradeFire::SetActive(bool shown) {
    GetNode().SetActive(shown);
    return *this;
}

// DemonTrackPanel

void DemonTrackPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    BindKindFields(b);
    b("_textCurrentLevel", _textCurrentLevel);
    b("_textNextLevel", _textNextLevel);
    // Optional fields may be missing from a layout. The image is checked before use, and fire
    // lists that were not bound stay empty, so their loops do nothing.
    b.Optional("_imageDemon", _imageDemon);
    b("_textGauge", _textGauge);
    b("_imageGauge", _imageGauge);
    b("_imageCost", _imageCost);
    b("_textCostAmount", _textCostAmount);
    b("_uiButtonUpgrade", _uiButtonUpgrade);
    b("_textButtonName", _textButtonName);
    b("_viewSoulEffectSlots", _viewSoulEffectSlots);
    b.Optional("_viewSoulUpgradeSmallFires", _viewSoulUpgradeSmallFires);
    b.Optional("_viewSoulUpgradeBigFires", _viewSoulUpgradeBigFires);
    b.Optional("_buttonStore", _buttonStore);
    b.Handler("OnUpgradeBtnClick", &DemonTrackPanel::OnUpgradeBtnClick);
    b.Handler("OnHelpBtnClick", &DemonTrackPanel::OnHelpBtnClick);
    b.Handler("OnStoreBtnClick", &DemonTrackPanel::OnStoreBtnClick);
}

void DemonTrackPanel::Open() {
    PushPanel(*this);
    // Only a track that has a red dot clears one, and it does so on opening, not on upgrading.
    if (Track().redDot) {
        ContentsOpen::SetContentsRedDotState(*Track().redDot, false);
    }
}

// Every opening draws anew from the model, whoever pushed the panel.
void DemonTrackPanel::OnOpen() {
    SetUi();
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(Track().openBar);
    }
}

// The bar goes back to the soul window's form; a panel opened from elsewhere leaves no bar behind.
void DemonTrackPanel::OnClose() {
    UITopBar* bar = UITopBar::Find();
    if (!bar) {
        return;
    }
    if (IsSoulWindowBelow()) {
        bar->Show(TopBarType::SOUL_PANEL);
    } else {
        bar->Hide();
    }
}

void DemonTrackPanel::OnHelpBtnClick() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, Track().helpText);
}

void DemonTrackPanel::OnStoreBtnClick() {
    Player::Shop::OpenShopPanel(DEMON_SOUL_SHOP_TITLE, vantel::ShopType::DemonSoul,
                                static_cast<int>(LogSourceType::demon_deal), nullptr);
}

// Drawing

void DemonTrackPanel::ChooseSteps(const std::vector<DemonStep>& steps, const DemonTrackState& state) {
    // Picks the step for the state's level within its grade. `steps` must not be empty, which
    // `SetUi` checks before calling.
    std::vector<DemonStep> grade;
    std::ranges::copy_if(steps, std::back_inserter(grade),
                         [&](const DemonStep& step) { return step.grade == state.grade; });
    // A grade the table lacks still shows a step, so the panel never reads past its rows.
    const std::vector<DemonStep>& source = grade.empty() ? steps : grade;
    // A level past the end of the grade stays on its last row: level 12 in a grade of 10 rows
    // takes row 9.
    _current = source[static_cast<size_t>(ClampIndex(state.level, source.size()))];
    // The next step is found by position in the whole table, so each step's id has to equal its
    // index there. This lets it cross into the next grade: after id 19 comes row 20. At the very
    // last step the clamp returns that same step, and the equal ids mean there is no next one.
    _next = steps[static_cast<size_t>(ClampIndex(_current.id + 1, steps.size()))];
    // Uses the size of the grade found, not of the fallback, so a missing grade passes 0.
    _isMax = Player::IsDemonGrowthComplete(state.level, grade.size());
}

void DemonTrackPanel::SetUi() {
    const DemonTrack& track = Track();
    const std::vector<DemonStep> steps = track.steps();
    _hasSteps = !steps.empty();
    // With no rows the steps are blanked, so nothing from an earlier drawing remains, and the
    // track counts as complete. That alone turns the button off and makes a click end in the
    // notice.
    if (!_hasSteps) {
        _current = {};
        _next = {};
        _isMax = true;
    }
    const DemonTrackState state = track.state();
    if (_hasSteps) {
        ChooseSteps(steps, state);
    }
    if (_imageDemon && track.demonIcon) {
        ResourceManager::SetSprite(_imageDemon, ResourceType::ATLAS_PUBLIC,
                                   Format(DEMON_ICON_SPRITE, state.grade + 1));
    }
    ShowLevels();
    // Depends on `_current`, so it comes after the steps are chosen. The result serves both the
    // button and the colour of the cost.
    const bool affordable = User().Items().CheckItemEnough(_current.costId, CostLeft(state));
    _textButtonName->SetText(_isMax ? AT_TOP_BUTTON_TEXT : track.buttonText);
    _uiButtonUpgrade->DoClick(affordable && !_isMax);
    ShowCost(state, affordable);
    ShowReward(steps, state);
    ShowFires(state);
    ShowEffects();
    ShowGauge(state);
    RefreshUi();
}

void DemonTrackPanel::RefreshUi() {
    _textName->SetText(_current.name);
}

void DemonTrackPanel::ShowLevels() {
    _textCurrentLevel->SetText(_hasSteps ? Track().levelText(_current) : std::string());
    _textNextLevel->SetText(std::string());
    // Equal ids mark the end of the table, where the next level stays blank.
    if (_next.id != _current.id) {
        _textNextLevel->SetText(Track().levelText(_next));
    }
}

// Gives what is still to be paid for the step. A track that costs from its gauge asks only for the
// rest: with a total of 500 and 120 used, 380. Other tracks ask for the row's full amount, and a
// free step returns its own amount, which is below 1.
int DemonTrackPanel::CostLeft(const DemonTrackState& state) const {
    if (_current.costAmount < 1 || !Track().costFromGauge) {
        return _current.costAmount;
    }
    return state.total - state.used;
}

void DemonTrackPanel::ShowCost(const DemonTrackState& state, bool affordable) {
    _imageCost->GetNode().SetActive(!_isMax);
    _textCostAmount->GetNode().SetActive(!_isMax);
    CommonUI::SetCostImage(_imageCost, _current.costId);
    // The step's own amount decides whether it is free, not what is left of it.
    if (_current.costAmount < 1) {
        _textCostAmount->SetText(FREE_COST_TEXT);
    } else {
        _textCostAmount->SetText(Format("{0:n0}", CostLeft(state)));
    }
    _textCostAmount->SetColor(affordable ? AFFORDABLE_COLOR : UNAFFORDABLE_COLOR);
}

void DemonTrackPanel::ShowReward(const std::vector<DemonStep>& steps, const DemonTrackState& state) {
    std::vector<DemonStep> grade;
    std::ranges::copy_if(steps, std::back_inserter(grade),
                         [&](const DemonStep& step) { return step.grade == _current.grade; });
    // An empty grade is answered here, so `rewardStep` always receives at least one row.
    const std::optional<DemonStep> reward =
        grade.empty() ? std::nullopt : Track().rewardStep(grade, state.level);
    _isRewardSoul = reward.has_value();
    _rewardSlot->GetNode().SetActive(_isRewardSoul);
    _textReward->GetNode().SetActive(_isRewardSoul);
    if (!reward) {
        return;
    }
    // Kind and id are copied into locals for the click handler, which runs after this method has
    // returned and `reward` is gone.
    const MailType kind = Track().mailType;
    const int rewardId = reward->rewardId;
    _rewardSlot->SetUI(
        rewardId, 1, [kind, rewardId](UIItemSlot&) { RewardScreens::OpenCompanionInfo(kind, rewardId); },
        kind);
    _textReward->SetText(Localization::Dev(REWARD_TEXT, Track().rewardTextArgument(*reward, _current.grade)));
}

// Draws the levels of the grade as fires, one big fire for ten levels and small ones for the
// units. All are hidden first, so a track without fires, or a grade with fewer, leaves none
// behind.
void DemonTrackPanel::ShowFires(const DemonTrackState& state) {
    for (const Ref<ViewSoulUpgradeFire>& fire : _viewSoulUpgradeBigFires) {
        fire->SetActive(false);
    }
    for (const Ref<ViewSoulUpgradeFire>& fire : _viewSoulUpgradeSmallFires) {
        fire->SetActive(false);
    }
    if (!Track().fires || !_hasSteps) {
        return;
    }
    // Levels count from 0, hence the + 1. With `maxLevel` 24 and level 13 there are 25 levels: 2
    // big fires, of which 14 / 10 = 1 is lit.
    const int levels = _current.maxLevel + 1;
    const int bigFires = levels >= FIRES_PER_BIG_FIRE ? levels / FIRES_PER_BIG_FIRE : 0;
    const int litBig = (state.level + 1) / FIRES_PER_BIG_FIRE;
    for (int i = 0; i < bigFires && i < static_cast<int>(_viewSoulUpgradeBigFires.size()); ++i) {
        _viewSoulUpgradeBigFires[static_cast<size_t>(i)]->SetActive(true).SetActiveFire(i < litBig);
    }
    // In the same example 24 % 10 + 1 gives 5 small fires, and 13 % 10 = 3 lights those at 0 to 3.
    // The comparison below is `<=`, so level 0 already lights one.
    const int smallFires = _current.maxLevel % FIRES_PER_BIG_FIRE + 1;
    const int litSmall = state.level % FIRES_PER_BIG_FIRE;
    for (int i = 0; i < smallFires && i < static_cast<int>(_viewSoulUpgradeSmallFires.size()); ++i) {
        _viewSoulUpgradeSmallFires[static_cast<size_t>(i)]->SetActive(true).SetActiveFire(i <= litSmall);
    }
}

void DemonTrackPanel::ShowEffects() {
    for (const Ref<ViewSoulEffectSlot>& row : _viewSoulEffectSlots) {
        row->GetNode().SetActive(false);
    }
    const size_t count = std::min(_current.effectTypes.size(), _viewSoulEffectSlots.size());
    // Stops at the shortest of types, values and views. A row keeps the position of its effect, so
    // a skipped effect leaves its row hidden and the later ones do not move up.
    for (size_t i = 0; i < count && i < _current.effectValues.size(); ++i) {
        const vantel::SoulEffectType type = _current.effectTypes[i];
        // An effect that the effect table no longer has has no name to show.
        const auto* effect = Player::Soul::SoulEffectTypeMap->Find(type);
        if (!effect) {
            continue;
        }
        ViewSoulEffectSlot& row = *_viewSoulEffectSlots[i];
        const float value = _current.effectValues[i];
        row.SetUI(effect->Name, value, effect->Format);
        // The single value drawn above is replaced only by a real rise: 10 with 12 next becomes 10
        // to 12. At the last step `_next` is `_current`, so no row shows a rise.
        if (i < _next.effectValues.size() && _next.effectValues[i] > value) {
            row.SetUI(effect->Name, value, _next.effectValues[i], effect->Format);
        }
        row.GetNode().SetActive(true);
    }
}

// A step that asks for nothing has no figures to show: an empty bar until the top, where it stands full.
void DemonTrackPanel::ShowGauge(const DemonTrackState& state) {
    // This also keeps the division below from dividing by 0.
    if (state.total < 1) {
        _textGauge->SetText(std::string());
        _imageGauge->SetFillAmount(_isMax ? 1.0f : 0.0f);
        return;
    }
    _textGauge->SetText(Format("{0:N0}/{1:N0}", state.used, state.total));
    // With 30 used of 120 the bar is filled to 0.25.
    _imageGauge->SetFillAmount(static_cast<float>(state.used) / static_cast<float>(state.total));
}

// Upgrading

void DemonTrackPanel::OnUpgradeBtnClick() {
    const DemonTrack& track = Track();
    // Checked first, because a track without rows also counts as complete and its blank step must
    // not be applied as a free one.
    if (_isMax) {
        UINoticeManager::ShowDefaultNotice(track.maxNotice);
        return;
    }
    if (_current.costAmount < 1) {
        // The step is handed over by value: `SetUi` replaces `_current`, and the routine still
        // needs the step it started with after its await.
        FreeStepRoutine(_current);
        return;
    }
    // Holding a single unit is enough to open the popup, even when the full cost shown is out of
    // reach. A track that does not check holdings opens it regardless.
    if (!track.checksHoldings || User().Items().CheckItemEnough(_current.costId, 1)) {
        track.openPopup(_current);
        return;
    }
    CommonUI::ShowLackOfResourceNotice(_current.costId, false);
}

// A free step pays nothing, so it is the whole apply: a partial one of 0 is malformed. Nothing is spent
// after it, since a step below 1 has nothing to spend.
Task<> DemonTrackPanel::FreeStepRoutine(DemonStep step) {
    {
        const InputLock lock(true);
        if (co_await Track().applyFree()) {
            UINoticeManager::ShowDefaultNotice(Track().doneNotice);
            // Given the step that was just finished, before `SetUi` moves the panel on to the new
            // state.
            FinishStep(step, true);
        } else {
            SayRefused();
        }
        // Runs after a refusal too, so the panel goes back to what the model holds.
        SetUi();
    }
}

void DemonTrackPanel::SayRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
}

void DemonTrackPanel::FinishStep(const DemonStep& step, bool completed) {
    // A negative id means the step gives no reward; 0 is a valid one. A partial step never shows a
    // result.
    if (completed && step.rewardId >= 0) {
        ShowRewardResult(step);
    } else {
        RefreshInventory();
    }
}

void DemonTrackPanel::ShowRewardResult(const DemonStep& step) {
    const DemonTrack& track = Track();
    // Without the popup only the result display and the new mark are skipped; the reward is still
    // worn or the window refreshed below.
    if (Ref<UIBulkUpgradeResultPopup> popup = UIManagedPanel::Get<UIBulkUpgradeResultPopup>()) {
        PushPanel(*popup);
        popup->SetItemUI({DropItemData(step.rewardId, 1, track.mailType, 0)},
                         Localization::Dev(track.resultTitle), Localization::Dev(track.resultDesc),
                         RESULT_DELAY_SECONDS, true, true);
        track.addNew(step.rewardId);
    }
    // The reward is put on only when nothing is worn yet, so it does not replace the player's own
    // choice.
    if (track.isEquipped()) {
        RefreshInventory();
        return;
    }
    EquipThenRefresh(step.rewardId);
}

// An answer that comes once the player has left the panel leaves the soul window's tab, list and looks as
// chosen: the window follows what the answer wore by itself.
Task<> DemonTrackPanel::EquipThenRefresh(int rewardId) {
    // The refresh waits for the answer, so the window is not redrawn before the reward has been
    // put on. The answer itself is not looked at.
    co_await Track().equip(rewardId);
    if (GetNode().ActiveInHierarchy()) {
        RefreshInventory();
    }
}

// Gives a plain pointer that owns nothing, or null when there is no panel to be had. It is meant
// for use at once, as in `RefreshInventory`, which does nothing on null.
UISoulInventoryPanel* DemonTrackPanel::InventoryPanel() {
    Ref<UISoulInventoryPanel> panel = UIManagedPanel::Get<UISoulInventoryPanel>();
    return panel ? &*panel : nullptr;
}

void DemonTrackPanel::RefreshInventory() {
    if (UISoulInventoryPanel* panel = InventoryPanel()) {
        panel->RefreshUI(true);
    }
}

}  // namespace ember
