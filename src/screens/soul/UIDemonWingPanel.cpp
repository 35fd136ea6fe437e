/*
 * Describes the wing's demon track as data for the shared panel and popup, which read DEMON_WING
 * through Track(). DemonWingKind supplies the wing model's calls under the names that
 * DemonTrackCalls expects, and the table stores the resulting functions beside the wing's texts
 * and options.
 */
#include "screens/soul/UIDemonWingPanel.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/models/wing/Wing.h"
#include "player/ports/CompanionModels.h"
#include "screens/items/UIItemSlot.h"
#include "screens/soul/DemonUpgradePopup.h"
#include "screens/soul/SoulNeighbours.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/shared/ContentsOpenType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

constexpr TextId LEVEL_TEXT{14069};

// The two awaited calls, Apply and PartialApply, must return answers with IsSuccess(), and
// LevelAfter must accept what PartialApply answers, since DemonTrackCalls passes one straight to
// the other.
struct DemonWingKind {
    static const auto& Upgrades() { return *Player::Wing::DemonWingUpgrades; }
    static int RewardOf(const Player::DemonWingUpgradeCache& step) { return step.RewardWingId(); }
    static auto Apply() { return Player::Wing::AsyncApplyDemonWing(); }
    static auto PartialApply(int amount) { return Player::Wing::AsyncPartialApplyDemonWing(amount); }
    static int LevelAfter(const vantel::ResponseApplyDemonWing& res) { return LevelOf(res.currentDemonWing); }
    static auto Equip(int id) { return Player::Wing::AsyncEquipWing(id); }
};
using Calls = DemonTrackCalls<DemonWingKind>;

// The grade's first step that grants a wing, while the track has not passed it.
std::optional<DemonStep> RewardStep(const std::vector<DemonStep>& grade, int serverLevel) {
    // Looks at the first grant alone. With grants at levels 4 and 9, server levels up to 4 give
    // the step at 4, and from 5 on there is none, even though 9 lies ahead.
    const auto reward = std::ranges::find_if(grade, [](const DemonStep& step) { return step.rewardId >= 0; });
    // The end test has to come first, because a grade without a grant leaves nothing to read a
    // level from.
    if (reward == grade.end() || reward->level < serverLevel) {
        return std::nullopt;
    }
    return *reward;
}

// Unlike the ego's table, this one sets checksHoldings, which makes the paid popup depend on
// holding a cost item. The text argument is one above the reward step's level, so a grant at level
// 4 passes 5; the server grade is ignored.
const DemonTrack DEMON_WING{
    .openBar = TopBarType::DEMONWING_PANEL,
    .buttonText = TextId{14982},
    .helpText = TextId{14113},
    .maxNotice = TextId{14983},
    .doneNotice = TextId{14984},
    .resultTitle = TextId{14078},
    .resultDesc = TextId{14079},
    .popupTitle = TextId{14039},
    .mailType = MailType::Wing,
    .logSource = LogSourceType::demon_wing,
    .redDot = static_cast<int>(ContentsOpenType::WING),
    .checksHoldings = true,
    .steps = Calls::Steps,
    .state = [] { return DemonTrackStateOf(*Player::Wing::demonWingCache); },
    .levelText = [](const DemonStep& step) { return Localization::Dev(LEVEL_TEXT, step.level); },
    .rewardStep = RewardStep,
    .rewardTextArgument = [](const DemonStep& reward, int) { return reward.level + 1; },
    .applyFree = Calls::ApplyFree,
    .payIn = Calls::PayIn,
    .isEquipped = [] { return !(*Player::Wing::EquipWingCache)->IsEmpty(); },
    .equip = Calls::Equip,
    .openPopup = OpenDemonUpgradePopup<UIDemonWingPopup>,
    .addNew = [](int wingId) { CompanionModels::AddNewCompanion(MailType::Wing, wingId, true); },
};

}  // namespace

REGISTER_COMPONENT(UIDemonWingPanel);

const DemonTrack& UIDemonWingPanel::Track() const {
    return DEMON_WING;
}

// The names on the left must match the wing template's fields, while the members are the base
// panel's, so the shared drawing code needs no knowledge of the kind.
void UIDemonWingPanel::BindKindFields(Bindings& b) {
    b("_textWingName", _textName);
    b("_rewardWingSlot", _rewardSlot);
    b("_textRewardWing", _textReward);
}

void OpenDemonWingPanel() {
    if (Ref<UIDemonWingPanel> panel = UIManagedPanel::Get<UIDemonWingPanel>()) {
        panel->Open();
    }
}

}  // namespace ember
