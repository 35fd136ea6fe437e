/*
 * Lets the player choose how many times to sweep one tower floor, shows the rewards for that count
 * and runs the sweep. The step buttons and the slider both write curCount, clamp it and redraw
 * through RefreshUI, which works the rewards out again. Confirming starts a coroutine that awaits
 * the sweep, raises the recorded clear and saves; the result grid opens from the save's callback.
 * Each draw reads _curIndex, so Open sets the floor before anything else.
 */
#include "screens/final_tower/UIFinalTowerSweepPopup.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/ports/FinalTowerResult.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId SWEEP_TITLE_TEXT{21541};
constexpr TextId TOP_FLOOR_SWEEP_TITLE_TEXT{21592};
constexpr TextId REFUSED_TEXT{11375};

FinalTowerRules& Tower() {
    return UserInfoManager::Instance().Rule<FinalTowerRules>();
}

// The index counts from 0, so in a table of 100 rows index 99 is the last floor. An empty table
// gives -1, which no floor matches.
bool IsLastFloorOfTable(int index) {
    return index == static_cast<int>(SharedData().finalTowerDungeonData.size()) - 1;
}

/// The result grid closes back onto the tower's screen.
void BackToTowerScreen() {
    DungeonScreens::OpenSoulTowerDungeonPanel();
    if (GameManager* game = GameManager::Find()) {
        game->EndPanelOn = false;
    }
}

}  // namespace

REGISTER_COMPONENT(UIFinalTowerSweepPopup);

void UIFinalTowerSweepPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_imageTicketIcon", _imageTicketIcon);
    b("_textTicketCount", _textTicketCount);
    b("_textTowerName", _textTowerName);
    b("_buttonClose", _buttonClose);
    b("_buttonSweep", _buttonSweep);
    b("uIItemSlots", uIItemSlots);
    b("_countSlider", _countSlider);
    b.Handler("OnCountBtnClick", &UIFinalTowerSweepPopup::OnCountBtnClick);
    b.Handler("OnSliderGaugeChange", &UIFinalTowerSweepPopup::OnSliderGaugeChange);
}

void UIFinalTowerSweepPopup::Open(int index) {
    curCount = 1;
    _curIndex = index;
    Init();
    RefreshUI();
    PushPanel(*this);
}

void UIFinalTowerSweepPopup::OnOpen() {
    Init();
    Redraw();
}

void UIFinalTowerSweepPopup::Redraw() {
    ClampCount();
    RefreshUI();
}

void UIFinalTowerSweepPopup::Init() {
    // Both Open and OnOpen come through here, so the flag keeps the click handlers from being set
    // a second time.
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, &UIFinalTowerSweepPopup::OnBackBtnClick);
    _buttonSweep->SetOnClick(this, &UIFinalTowerSweepPopup::StartAutoClear);
}

// Keeps the rules from being asked for fewer than one sweep, even if curCount has not been clamped
// yet.
int64_t UIFinalTowerSweepPopup::SweepCount() const {
    return std::max<int64_t>(curCount, 1);
}

void UIFinalTowerSweepPopup::RefreshUI() {
    _textTowerName->SetText(FinalTowerResult::FloorLabel(_curIndex));
    _textTitle->SetText(
        Localization::Dev(IsLastFloorOfTable(_curIndex) ? TOP_FLOOR_SWEEP_TITLE_TEXT : SWEEP_TITLE_TEXT));
    CommonUI::SetCostImage(_imageTicketIcon, Tower().FloorRow(_curIndex).enterCostId);
    UpdateCountUI();
    UpdateCountSliderUI();

    resultList = Tower().SweepRewards(_curIndex, SweepCount());
    for (size_t index = 0; index < uIItemSlots.size(); ++index) {
        UIItemSlot& slot = *uIItemSlots[index];
        // Slots beyond the rewards are hidden. Rewards beyond the slots are not drawn, though
        // resultList still holds them.
        slot.GetNode().SetActive(index < resultList.size());
        if (index >= resultList.size()) {
            continue;
        }
        // Copied so that the click handler keeps its own reward: resultList is replaced on the
        // next refresh, and a reference into it would dangle.
        const DropItemData reward = resultList[index];
        slot.SetUI(
            reward.ItemId, reward.ItemCount,
            [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); }, reward.MailType);
    }
}

int64_t UIFinalTowerSweepPopup::GetMaxBuyCount() const {
    return Tower().MaxSweepCount();
}

void UIFinalTowerSweepPopup::UpdateCountUI() {
    const int64_t most = GetMaxBuyCount();
    // With 3 chosen of 12 this reads "3/12". With no ticket it reads "0/0", although curCount
    // itself stays at 1.
    _textTicketCount->SetText(most == 0 ? "0/0" : ToString(curCount, "n0") + "/" + ToString(most, "n0"));
}

void UIFinalTowerSweepPopup::UpdateCountSliderUI() {
    const int64_t most = GetMaxBuyCount();
    // Set without notifying, since this runs inside the refresh that a slider change itself
    // starts. 3 of 12 puts the gauge at 0.25; with no ticket it rests at 0 and the division is
    // skipped.
    _countSlider->SetValueWithoutNotify(
        most >= 1 ? static_cast<float>(static_cast<double>(curCount) / static_cast<double>(most)) : 0);
}

// Brings the count into the range from 1 to the tickets held: 5 chosen with 3 held becomes 3. With
// none held it still becomes 1, so the rewards of a single sweep stay on view.
void UIFinalTowerSweepPopup::ClampCount() {
    const int64_t most = GetMaxBuyCount();
    if (curCount > most) {
        curCount = most > 0 ? most : 1;
    }
    if (curCount <= 0) {
        curCount = 1;
    }
}

void UIFinalTowerSweepPopup::OnCountBtnClick(int addCount) {
    switch (addCount) {
        case RESET_COUNT_STEP:
            curCount = 1;
            break;
        case 1:
        case 10:
        case -1:
            // May leave the range for a moment, as the clamp below follows each step: -1 from 1
            // gives 0 and ends at 1, while 10 from 1 gives 11, or 8 when only 8 are held.
            curCount += addCount;
            break;
        case MAX_COUNT_STEP:
            curCount = GetMaxBuyCount();
            break;
        default:
            break;
    }
    ClampCount();
    RefreshUI();
}

// Turns the gauge's fraction into a whole count: 0.5 of 5 tickets is 2.5 and becomes 2, 0.5 of 7
// is 3.5 and becomes 4. The refresh then snaps the gauge to the count chosen, here 2 of 5, or 0.4.
void UIFinalTowerSweepPopup::OnSliderGaugeChange() {
    const int64_t most = GetMaxBuyCount();
    // Halves go to the even count.
    curCount = most >= 1 ? static_cast<int64_t>(std::nearbyint(static_cast<double>(_countSlider->Value()) *
                                                               static_cast<double>(most)))
                         : 0;
    ClampCount();
    UpdateCountUI();
    RefreshUI();
}

void UIFinalTowerSweepPopup::OnSweepBtnClick() {
    StartAutoClear();
}

void UIFinalTowerSweepPopup::StartAutoClear() {
    Task<> sweep = SweepRoutine();
}

Task<> UIFinalTowerSweepPopup::SweepRoutine() {
    // Lives in the coroutine's frame, so it is held across the await and released at whichever
    // return ends the routine.
    const InputLock lock(true);
    const std::optional<FinalTowerRules::SweepOutcome> outcome =
        co_await Tower().Sweep(_curIndex, SweepCount());
    if (!outcome) {
        CommonUI::ShowLackOfResourceNotice(FinalTowerRules::TICKET_ITEM_ID);
        co_return;
    }
    // A refusal alone does not end the routine: sweeps counted before it still have rewards to
    // save and show. Only a count of 0 stops here.
    if (outcome->isRefused) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    if (outcome->swept == 0) {
        co_return;
    }
    if (GameManager* game = GameManager::Find()) {
        game->EndPanelOn = false;
    }
    const int floor = Tower().FloorRow(_curIndex).floor;
    // Sweeping a lower floor must not lower the record: with 40 recorded, a sweep of floor 12
    // leaves 40.
    Player::FinalTower::SetMaxClearDungeonId(std::max(Player::FinalTower::GetMaxClearDungeonId(), floor));
    // The rewards are copied into the callback because outcome ends with the coroutine, and the
    // popup is checked because it may be gone by the time the callback runs.
    SaveLoadManager::SaveAll([self = Ref(this), swept = outcome->rewards](bool) {
        if (self) {
            self->ShowFinalTowerResult(swept);
        }
    });
}

void UIFinalTowerSweepPopup::ShowFinalTowerResult(const std::vector<DropItemData>& swept) {
    FinalTowerResult::ShowResultGrid(swept, _curIndex, BackToTowerScreen);
    // The sweep spent tickets: the count chosen may now be more than those left. The grid may hide the
    // popup, which then waits to be redrawn until it shows again.
    Redraw();
}

}  // namespace ember
