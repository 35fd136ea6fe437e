/*
 * Describes the ego's demon track as data: DEMON_EGO holds the texts, options and model calls, and
 * the shared panel and popup read them through Track(). DemonEgoKind names the ego model's calls,
 * and DemonTrackCalls turns them into the step list, the free step, the payment and the equip call
 * that the table stores.
 */
#include "screens/soul/UIDemonEgoPanel.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/models/ego/Ego.h"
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

// DemonTrackCalls looks these members up by name at compile time, so renaming one here breaks the
// build there. LevelAfter gives -1 when the answer carries no current ego track.
struct DemonEgoKind {
    static const auto& Upgrades() { return *Player::Ego::DemonEgoUpgrades; }
    static int RewardOf(const Player::DemonEgoUpgradeCache& step) { return step.RewardEgoId(); }
    static auto Apply() { return Player::Ego::AsyncApplyDemonEgo(); }
    static auto PartialApply(int amount) { return Player::Ego::AsyncPartialApplyDemonEgo(amount); }
    static int LevelAfter(const vantel::ResponseApplyDemonEgo& res) { return LevelOf(res.currentDemonEgo); }
    static auto Equip(int id) { return Player::Ego::AsyncEquipEgo(id); }
};
using Calls = DemonTrackCalls<DemonEgoKind>;

// Among the grade's steps that grant an ego, the first that the track has not passed.
std::optional<DemonStep> RewardStep(const std::vector<DemonStep>& grade, int serverLevel) {
    // With grants at levels 4 and 9, server level 4 still finds the step at 4, level 5 moves on to
    // 9, and level 10 finds none. The result follows the order of the list, so the steps must come
    // in ascending level.
    const auto reward = std::ranges::find_if(
        grade, [&](const DemonStep& step) { return step.rewardId >= 0 && step.level >= serverLevel; });
    return reward == grade.end() ? std::nullopt : std::optional(*reward);
}

// Fields must keep the order in which DemonTrack declares them, as designated initializers
// require; those left out stay false. The state and isEquipped lambdas read the model's caches
// when called, not while this constant is built at startup.
const DemonTrack DEMON_EGO{
    .openBar = TopBarType::DEMONEGO_PANEL,
    .buttonText = TextId{14982},
    .helpText = TextId{15687},
    .maxNotice = TextId{14983},
    .doneNotice = TextId{14984},
    .resultTitle = TextId{15711},
    .resultDesc = TextId{15712},
    // Its own name: the wing's title would call the ego a wing.
    .popupTitle = TextId{15681},
    .mailType = MailType::Ego,
    .logSource = LogSourceType::demon_ego,
    .redDot = static_cast<int>(ContentsOpenType::EGO),
    .steps = Calls::Steps,
    .state = [] { return DemonTrackStateOf(*Player::Ego::demonEgoCache); },
    .levelText = [](const DemonStep& step) { return Localization::Dev(LEVEL_TEXT, step.level); },
    .rewardStep = RewardStep,
    .rewardTextArgument = [](const DemonStep& reward, int) { return reward.level + 1; },
    .applyFree = Calls::ApplyFree,
    .payIn = Calls::PayIn,
    .isEquipped = [] { return !(*Player::Ego::EquipEgoCache)->IsEmpty(); },
    .equip = Calls::Equip,
    .openPopup = OpenDemonUpgradePopup<UIDemonEgoPopup>,
    .addNew = [](int egoId) { CompanionModels::AddNewCompanion(MailType::Ego, egoId, true); },
};

}  // namespace

REGISTER_COMPONENT(UIDemonEgoPanel);

// Protected here but public in the base, so outside callers reach it through a DemonTrackPanel, as
// the popup does.
const DemonTrack& UIDemonEgoPanel::Track() const {
    return DEMON_EGO;
}

void UIDemonEgoPanel::BindKindFields(Bindings& b) {
    b("_textEgoName", _textName);
    b("_rewardEgoSlot", _rewardSlot);
    b("_textRewardEgo", _textReward);
}

void OpenDemonEgoPanel() {
    if (Ref<UIDemonEgoPanel> panel = UIManagedPanel::Get<UIDemonEgoPanel>()) {
        panel->Open();
    }
}

}  // namespace ember
