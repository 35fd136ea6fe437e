/*
 * Describes the demon deal to the shared track panel, which it serves by data rather than by logic
 * of its own. One constant table holds the text ids, the switches and the functions that read or
 * change the soul model, and the panel class hands that table to its base. The functions look the
 * model up when they are called, not when the table is built at startup, so each call sees the
 * state of that moment.
 */
#include "screens/soul/UISoulPanel.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/models/soul/Soul.h"
#include "player/ports/CompanionModels.h"
#include "screens/items/UIItemSlot.h"
#include "screens/soul/DemonUpgradePopup.h"
#include "screens/soul/SoulNeighbours.h"
#include "screens/top_bar/UITopBar.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {
namespace {

constexpr TextId LEVEL_TEXT{12809};

// Passed as a type to `DemonTrackCalls`, so all its members are static and no object of it is
// needed.
struct DemonDealKind {
    static const auto& Upgrades() { return *Player::Soul::DemonDealUpgrades; }
    static int RewardOf(const Player::DemonDealUpgradeCache& step) { return step.RewardSoulId(); }
    static auto Apply() { return Player::Soul::AsyncApplyDemonDeal(); }
    static auto PartialApply(int amount) { return Player::Soul::AsyncPartialApplyDemonDeal(amount); }
    static int LevelAfter(const vantel::ResponseApplyDemonDeal& res) { return LevelOf(res.currentDemonDeal); }
    static auto Equip(int id) { return Player::Soul::AsyncEquipSoul(id); }
};
using Calls = DemonTrackCalls<DemonDealKind>;

// The reward of a grade lies on its last step.
std::optional<DemonStep> RewardStep(const std::vector<DemonStep>& grade, int) {
    // The grade must hold at least one step, since `back()` on an empty vector is undefined. A
    // negative reward id means that the grade grants nothing, while id 0 counts as a reward.
    const DemonStep& last = grade.back();
    return last.rewardId >= 0 ? std::optional(last) : std::nullopt;
}

const DemonTrack DEMON_DEAL{
    .openBar = TopBarType::DEMONDEAL_PANEL,
    .buttonText = TextId{12747},
    .helpText = TextId{12767},
    .maxNotice = TextId{12748},
    .doneNotice = TextId{12749},
    .resultTitle = TextId{12795},
    .resultDesc = TextId{12796},
    .popupTitle = TextId{12714},
    .mailType = MailType::Soul,
    .logSource = LogSourceType::demon_deal,
    .fires = true,
    .store = true,
    .demonIcon = true,
    .checksHoldings = true,
    .costFromGauge = true,
    .steps = Calls::Steps,
    .state = [] { return DemonTrackStateOf(*Player::Soul::demonDealCache); },
    .levelText =
        [](const DemonStep& step) {
            // Grade, level and highest level count from 0 in the model and from 1 on screen: grade
            // 0, level 4 of 9 is shown with 1, 5 and 10.
            return Localization::Dev(LEVEL_TEXT, step.grade + 1, step.level + 1, step.maxLevel + 1);
        },
    .rewardStep = RewardStep,
    .rewardTextArgument = [](const DemonStep&, int grade) { return grade + 2; },
    .applyFree = Calls::ApplyFree,
    .payIn = Calls::PayIn,
    .isEquipped = [] { return !(*Player::Soul::EquipSoulCache)->IsEmpty(); },
    .equip = Calls::Equip,
    .openPopup = OpenDemonUpgradePopup<UIDemonDealPopup>,
    .addNew = [](int soulId) { CompanionModels::AddNewCompanion(MailType::Soul, soulId, true); },
};

}  // namespace

REGISTER_COMPONENT(UISoulPanel);

const DemonTrack& UISoulPanel::Track() const {
    return DEMON_DEAL;
}

void UISoulPanel::BindKindFields(Bindings& b) {
    // Ties the soul names used in the scene to the generic fields inherited from the base.
    b("_textSoulName", _textName);
    b("_rewardSoulSlot", _rewardSlot);
    b("_textRewardSoul", _textReward);
}

void OpenDemonDealPanel() {
    // With no panel to be had, the call does nothing.
    if (Ref<UISoulPanel> panel = UIManagedPanel::Get<UISoulPanel>()) {
        panel->Open();
    }
}

}  // namespace ember
