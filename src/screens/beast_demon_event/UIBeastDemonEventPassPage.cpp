/*
 * Draws the summon pass as a list of levels and claims its rewards. Rows, targets and rewards
 * start from the shared table, and the cached event record then overrides them and supplies the
 * summon count and each level's state. Show loads that record, draws the list and scrolls it; a
 * claim loads it again and redraws in place. Drawing a row picks one of four reward layouts by
 * side and reward count, so the other three must be switched off first.
 */
#include "screens/beast_demon_event/UIBeastDemonEventPassPage.h"

#include <algorithm>

#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "screens/beast_demon_event/BeastDemonEventRewards.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "session/QXVantelManager.h"
#include "session/beast_demon_event/BeastDemonEventCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

/// The claim's id that takes every cleared level.
constexpr int ALL_LEVELS = -1;
// The reward count that selects the two-slot layouts; see LayoutOf.
constexpr size_t TWO_REWARDS = 2;
/// The list scrolls so that the lowest open level stands this many rows above the bottom.
constexpr int ROWS_BELOW_OPEN_LEVEL = 3;

using Player::BeastDemonEvent;
using vantel::ResponseBeastDemonEventSummonPass;

// Returns a reference, so the empty fallback is static: it outlives the call, and repeated calls
// give the same vector, which lets OnUpdatePassInfo compare an iterator from one call with the end
// from another.
const std::vector<ResponseBeastDemonEventSummonPass>& Steps() {
    static const std::vector<ResponseBeastDemonEventSummonPass> NONE;
    const std::optional<vantel::ResponseBeastDemonEventDto>& record = *BeastDemonEvent::beastDemonEventCache;
    return record ? record->summonPass : NONE;
}

// Counts as 0 until the event record has come, which leaves the gauge dark for targets above 0.
int SummonCount() {
    const std::optional<vantel::ResponseBeastDemonEventDto>& record = *BeastDemonEvent::beastDemonEventCache;
    return record ? record->summonCount : 0;
}

const auto& PassRows() {
    return SharedData().beastDemonEventSummonPassData;
}

// Position is zero-based, so level N sits at N - 1. Nothing checks the range here;
// OnUpdatePassInfo skips the call for the neighbour missing at either end.
int64_t TargetAt(int64_t position) {
    return PassRows()[position].missionValue;
}

// The gauge sums run past both ends: 50 summons with targets 20 and 40 give 2 * 30 / 20 = 3, which
// is drawn as a full line.
float Clamped(double fill) {
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

/// Equal neighbouring targets leave no stretch to fill: the line is lit once the count is there.
double Ratio(double done, double length) {
    if (length <= 0) {
        return done >= 0 ? 1 : 0;
    }
    return done / length;
}

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonEventPassSlot);
REGISTER_COMPONENT(UIBeastDemonEventPassPage);

// The names come from the caller, so one struct serves all four layouts of a slot.
void BeastDemonEventPassLayout::Bind(Bindings& b, const Names& names) {
    b(names.line, line);
    b(names.itemSlots, itemSlots);
    b(names.canGet, canGet);
    b(names.onImg, onImg);
    b(names.offImg, offImg);
}

void BeastDemonEventPassLayout::SetItemSlot(int index, const vantel::MailBundleDto& reward, bool cleared,
                                            bool rewarded, const OnRewardClick& onClick) const {
    // A negative index turns into a huge size_t, so this one test drops it along with rewards
    // beyond the layout's last slot.
    const auto at = static_cast<size_t>(index);
    if (at >= itemSlots.size()) {
        return;
    }
    UIItemSlot& slot = *itemSlots[at];
    // The tap comes after this call has returned, so the lambda keeps its own copies of onClick
    // and reward, which arrive here as references.
    slot.SetUI(
        reward.itemId, Decimal(reward.itemCount), [onClick, reward](UIItemSlot&) { onClick(reward); },
        static_cast<MailType>(reward.mailType));
    slot.GetNode().SetActive(true);
    slot.CoverObj->SetActive(rewarded);
    slot.SetCheckObj(rewarded, false);
    // The claim mark shows only between clearing and claiming. The marks are a separate list that
    // may be shorter than the slots, hence the bounds test.
    if (at < canGet.size()) {
        canGet[at]->SetActive(!rewarded && cleared);
    }
    const bool lit = cleared || rewarded;
    // These pieces belong to the whole layout, not to one reward. Each reward of the level sets
    // them again with the same state, so the repeat does no harm.
    for (size_t j = 0; j < onImg.size() && j < offImg.size(); ++j) {
        onImg[j]->SetActive(lit);
        offImg[j]->SetActive(!lit);
    }
}

// Clears what an earlier draw may have left in the slots. An index at or past the end does
// nothing.
void BeastDemonEventPassLayout::HideItemSlotsFrom(size_t index) const {
    for (size_t at = index; at < itemSlots.size(); ++at) {
        itemSlots[at]->GetNode().SetActive(false);
        if (at < canGet.size()) {
            canGet[at]->SetActive(false);
        }
    }
}

void ViewBeastDemonEventPassSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("numberText", numberText);
    b("numberOnImg", numberOnImg);
    b("numberOffImg", numberOffImg);
    b("topLine", topLine);
    b("topOnImg", topOnImg);
    b("topOffImg", topOffImg);
    b("bottomLine", bottomLine);
    b("bottomOnImg", bottomOnImg);
    b("bottomOffImg", bottomOffImg);
    left3.Bind(b, {"leftLine3", "leftItemSlot3", "leftItemCanGet3", "leftOnImg3", "leftOffImg3"});
    left2.Bind(b, {"leftLine2", "leftItemSlot2", "leftItemCanGet2", "leftOnImg2", "leftOffImg2"});
    right3.Bind(b, {"rightLine3", "rightItemSlot3", "rightItemCanGet3", "rightOnImg3", "rightOffImg3"});
    right2.Bind(b, {"rightLine2", "rightItemSlot2", "rightItemCanGet2", "rightOnImg2", "rightOffImg2"});
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetNumberText(std::string_view text) {
    numberText->SetText(text);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetNumberTextLine(bool state) {
    numberOnImg->SetActive(state);
    numberOffImg->SetActive(!state);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetTopLine(float fill) {
    topOnImg->SetFillAmount(fill);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetBottomLine(float fill) {
    bottomOnImg->SetFillAmount(fill);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetActiveTopLine(bool active) {
    topLine->SetActive(active);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetActiveBottomLine(bool active) {
    bottomLine->SetActive(active);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetActiveLeftLine2(bool active) {
    left2.line->SetActive(active);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetActiveLeftLine3(bool active) {
    left3.line->SetActive(active);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetActiveRightLine2(bool active) {
    right2.line->SetActive(active);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetActiveRightLine3(bool active) {
    right3.line->SetActive(active);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetItemSlotLeftLine2(
    int index, const vantel::MailBundleDto& reward, bool cleared, bool rewarded,
    const OnRewardClick& onClick) {
    left2.SetItemSlot(index, reward, cleared, rewarded, onClick);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetItemSlotLeftLine3(
    int index, const vantel::MailBundleDto& reward, bool cleared, bool rewarded,
    const OnRewardClick& onClick) {
    left3.SetItemSlot(index, reward, cleared, rewarded, onClick);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetItemSlotRightLine2(
    int index, const vantel::MailBundleDto& reward, bool cleared, bool rewarded,
    const OnRewardClick& onClick) {
    right2.SetItemSlot(index, reward, cleared, rewarded, onClick);
    return *this;
}

ViewBeastDemonEventPassSlot& ViewBeastDemonEventPassSlot::SetItemSlotRightLine3(
    int index, const vantel::MailBundleDto& reward, bool cleared, bool rewarded,
    const OnRewardClick& onClick) {
    right3.SetItemSlot(index, reward, cleared, rewarded, onClick);
    return *this;
}

// One reward also takes the three-slot layout; the caller then hides the slots left over.
const BeastDemonEventPassLayout& ViewBeastDemonEventPassSlot::LayoutOf(bool left, size_t rewardCount) const {
    if (rewardCount == TWO_REWARDS) {
        return left ? left2 : right2;
    }
    return left ? left3 : right3;
}

// Run before one layout's line is switched on, or a slot drawn earlier for another side or reward
// count would show two layouts at once.
void ViewBeastDemonEventPassSlot::HideAllLayouts() {
    SetActiveLeftLine2(false).SetActiveLeftLine3(false).SetActiveRightLine2(false).SetActiveRightLine3(false);
}

void UIBeastDemonEventPassPage::Bind(Bindings& b) {
    UIBeastDemonEventPage::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
}

void UIBeastDemonEventPassPage::Show() {
    Task<> load = Load(BeastDemonEvent::AsyncDataSummonPass(Callback(this, [this] {
        // RefreshUI goes first because it sets the list up on the first visit, and
        // MoveToFirstOpenLevel needs a list to move.
        RefreshUI(true);
        MoveToFirstOpenLevel();
    })));
}

void UIBeastDemonEventPassPage::MoveToFirstOpenLevel() {
    const std::vector<ResponseBeastDemonEventSummonPass>& steps = Steps();
    const auto count = static_cast<double>(steps.size());
    double position = 1;
    // Walks down from the top level and lets each open one overwrite the position, so the lowest
    // wins. With 30 steps and the lowest open one at i = 4, the position is 1 - (4 + 3) / 30,
    // about 0.77. It stays 1 when every level is claimed or there are no steps, and in the latter
    // case the division by zero is never reached.
    for (auto i = static_cast<int>(steps.size()) - 1; i >= 0; --i) {
        const ResponseBeastDemonEventSummonPass& step = steps[static_cast<size_t>(i)];
        if (!(step.isCleared && step.isRewarded)) {
            position = 1 - (i + ROWS_BELOW_OPEN_LEVEL) / count;
        }
    }
    _reuseScrollView->MoveTo(static_cast<float>(position));
}

// Leaves the bodies and the loading cover alone, unlike RefreshUI, and relies on an earlier
// RefreshUI having run Init.
void UIBeastDemonEventPassPage::Redraw() {
    _reuseScrollView->Refresh(false);
}

void UIBeastDemonEventPassPage::Init() {
    if (initFlag) {
        return;
    }
    // The flag keeps the row callbacks from being registered again on later refreshes.
    initFlag = true;
    _reuseScrollView->Init<ViewBeastDemonEventPassSlot>(this, &UIBeastDemonEventPassPage::OnUpdatePassInfo,
                                                        &UIBeastDemonEventPassPage::OnPassCount);
}

// The loading cover is lifted last, once the list has been drawn.
void UIBeastDemonEventPassPage::RefreshUI(bool resetPositon) {
    ShowBody();
    Init();
    _reuseScrollView->Refresh(resetPositon);
    LiftLoading();
}

// Counts the table's rows, not the record's steps, so every level is listed even when the record
// holds none.
int UIBeastDemonEventPassPage::OnPassCount() const {
    return static_cast<int>(PassRows().size());
}

void UIBeastDemonEventPassPage::OnUpdatePassInfo(int index, ViewBeastDemonEventPassSlot& slot) {
    const int levels = OnPassCount();
    // Turns the list upside down: with 30 levels, index 0 is level 30 (row 29) and index 29 is
    // level 1 (row 0).
    const int level = levels - index;
    const vantel::BeastDemonEventSummonPassData& row = PassRows()[level - 1];
    std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(row.rewardMailBundleId);
    int64_t target = row.missionValue;
    bool cleared = false;
    bool rewarded = false;
    // Step ids are zero-based like the rows. A level without a step keeps the table's target and
    // rewards and counts as neither cleared nor rewarded.
    const auto step = std::ranges::find(Steps(), level - 1, &ResponseBeastDemonEventSummonPass::id);
    if (step != Steps().end()) {
        rewarded = step->isRewarded;
        cleared = step->isCleared;
        rewards = GameExtensions::GetMailBundleDtoArrayById(step->rewardMailBundleId);
        target = step->missionValue;
    }
    const auto summons = static_cast<double>(SummonCount());
    // The number lights by the summon count, while the rewards follow the record's cleared flag,
    // so the two are decided separately.
    slot.SetNumberText(Format("{0}", target)).SetNumberTextLine(summons >= static_cast<double>(target));

    const double aim = static_cast<double>(target);
    const double next = level == levels ? 0 : static_cast<double>(TargetAt(level));
    const double prev = level == 1 ? 0 : static_cast<double>(TargetAt(level - 2));
    // The stretch between two targets is shared by two rows: the lower row's top line fills over
    // its first half, the upper row's bottom line over its second. With targets 20 and 40, 25
    // summons fill the top line of level 20 to 2 * 5 / 20 = 0.5. At 35 that line is full and the
    // bottom line of level 40 stands at 2 * (0.75 - 0.5) = 0.5.
    slot.SetTopLine(level == levels ? 0 : Clamped(2 * Ratio(summons - aim, next - aim)));
    slot.SetBottomLine(level == 1 ? 0 : Clamped(2 * (Ratio(summons - prev, aim - prev) - 0.5)));

    slot.HideAllLayouts();
    const bool left = level % 2 == 1;
    const BeastDemonEventPassLayout& layout = slot.LayoutOf(left, rewards.size());
    layout.line->SetActive(true);
    // The flags are captured as they stand at this draw, so a tap acts on the state last drawn
    // until the row is drawn again.
    const BeastDemonEventPassLayout::OnRewardClick onClick =
        Callback(this, [this, cleared, rewarded](const vantel::MailBundleDto& reward) {
            OnRewardClick(reward, cleared, rewarded);
        });
    for (size_t i = 0; i < rewards.size(); ++i) {
        layout.SetItemSlot(static_cast<int>(i), rewards[i], cleared, rewarded, onClick);
    }
    layout.HideItemSlotsFrom(rewards.size());
}

// A claimed reward ignores the tap and an uncleared one goes to the general item click. A cleared
// one claims all cleared levels, so which reward was tapped doesn't matter there.
void UIBeastDemonEventPassPage::OnRewardClick(const vantel::MailBundleDto& reward, bool cleared,
                                              bool rewarded) {
    if (rewarded) {
        return;
    }
    if (!cleared) {
        GameExtensions::SetOnClickItemSlot(reward);
        return;
    }
    Task<> claim = PassAllReward();
}

Task<> UIBeastDemonEventPassPage::PassAllReward() {
    return PassReward(ALL_LEVELS);
}

// Takes a zero-based level id or ALL_LEVELS. Claim is given the server call, the view test and a
// reload of the pass data.
Task<> UIBeastDemonEventPassPage::PassReward(int summonPassDataId) {
    const Ref<UIBeastDemonEventPassPage> page(this);
    const auto isInView = [page] { return page && page->IsInView(); };
    return BeastDemonEventRewards::Claim(
        QXVantelManager::Instance().Of<BeastDemonEventCalls>().AsyncBeastDemonEventPassReward(
            summonPassDataId),
        isInView, [page, isInView] {
            return BeastDemonEvent::AsyncDataSummonPass([page, isInView] {
                // Tested again after the reload, since the player may have moved on meanwhile:
                // RefreshUI calls ShowBody, which would hide the page now open and put this one in
                // its place. Passing false keeps the scroll position.
                if (isInView()) {
                    page->RefreshUI(false);
                }
            });
        });
}

}  // namespace ember
