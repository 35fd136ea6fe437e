#include "screens/world_battle_field/UIWorldBattleFieldShockTroopRewardInfoPopup.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr const char* POINT_FORMAT = "+{0}";
constexpr int NO_BUNDLE = -1;

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldShockTroopRewardInfoPopupSlot);
REGISTER_COMPONENT(UIWorldBattleFieldShockTroopRewardInfoPopup);

void UIWorldBattleFieldShockTroopRewardInfoPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textRank", _textRank);
    b("_textPoint", _textPoint);
    b("ItemSlotList", ItemSlotList);
    b("DivisionItemSlotList", DivisionItemSlotList);
    b("GoDivisionItemSlotList", GoDivisionItemSlotList);
    b("GoEmpty", GoEmpty);
}

UIWorldBattleFieldShockTroopRewardInfoPopupSlot& UIWorldBattleFieldShockTroopRewardInfoPopupSlot::SetTextRank(
    const std::string& text) {
    _textRank->SetText(text);
    return *this;
}

UIWorldBattleFieldShockTroopRewardInfoPopupSlot&
UIWorldBattleFieldShockTroopRewardInfoPopupSlot::SetTextPoint(const std::string& text) {
    _textPoint->SetText(text);
    return *this;
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uIWorldBattleFieldShockTroopRewardInfoPopupSlots", _uIWorldBattleFieldShockTroopRewardInfoPopupSlots);
    b("_textWarning", _textWarning);
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::Open(
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    SetUI(*cache);
    PushPanel(*this);
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::SetUI(
    const WorldBattleField::WorldBattleFieldMonsterCache& cache) {
    _textWarning->SetText(RewardRangeRows::WorldWarning(cache.IsBoss()));
    RewardRangeRows::HideAll(_uIWorldBattleFieldShockTroopRewardInfoPopupSlots);
    const auto& ranks = SharedData().worldBattleFieldRewardByRankData;
    const size_t shown = std::min(ranks.size(), _uIWorldBattleFieldShockTroopRewardInfoPopupSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        const vantel::WorldBattleFieldRewardByRankData& rank = ranks[static_cast<int64_t>(index)];
        const vantel::BattleFieldRewardData* reward = RewardRangeRows::WorldRewardOf(cache, index);
        UIWorldBattleFieldShockTroopRewardInfoPopupSlot& row =
            *_uIWorldBattleFieldShockTroopRewardInfoPopupSlots[index];
        row.SetTextRank(RewardRangeRows::RangeText(rank))
            .SetTextPoint(Format(POINT_FORMAT, rank.rewardPoint));
        RewardRangeRows::ShowEntries(row.ItemSlotList, GameExtensions::GetMailBundleDtoArrayById(
                                                           reward ? reward->mailBundleId : NO_BUNDLE));
        RewardRangeRows::ShowTroopEntries(*row.GoDivisionItemSlotList, *row.GoEmpty, row.DivisionItemSlotList,
                                          reward ? reward->shockTroopMailBundleId : NO_BUNDLE);
        row.GetNode().SetActive(true);
    }
}

}  // namespace ember
