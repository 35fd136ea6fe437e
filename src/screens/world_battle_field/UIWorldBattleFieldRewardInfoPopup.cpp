#include "screens/world_battle_field/UIWorldBattleFieldRewardInfoPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "tables/mail/MailBundles.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr TextId REWARD_TITLE_TEXT{11092};
constexpr TextId BOSS_REWARD_TITLE_TEXT{13796};
constexpr const char* POINT_FORMAT = "+{0}";
constexpr float BOSS_HEIGHT = 1370;
constexpr float PLAIN_HEIGHT = 1270;
constexpr int NO_BUNDLE = -1;

template <class Rows>
auto* RowAt(const Rows& rows, int64_t position) {
    return position >= 0 && static_cast<size_t>(position) < rows.size() ? &rows[position] : nullptr;
}

/// A group bundle shows all its entries, any other its first.
std::vector<vantel::MailBundleDto> ShownEntries(int bundlePosition) {
    const vantel::MailBundleData* bundle = RowAt(SharedData().mailBundleData, bundlePosition);
    if (!bundle) {
        return {};
    }
    std::vector<vantel::MailBundleDto> entries = MailbundleManager::GetMailBundle(bundle->id);
    if (!bundle->isGroup && entries.size() > 1) {
        entries.resize(1);
    }
    return entries;
}

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldRewardInfoPopupSlot);
REGISTER_COMPONENT(UIWorldBattleFieldRewardInfoPopup);

void UIWorldBattleFieldRewardInfoPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textRank", _textRank);
    b("_textPoint", _textPoint);
    b("ItemSlotList", ItemSlotList);
}

UIWorldBattleFieldRewardInfoPopupSlot& UIWorldBattleFieldRewardInfoPopupSlot::SetTextRank(
    const std::string& text) {
    _textRank->SetText(text);
    return *this;
}

UIWorldBattleFieldRewardInfoPopupSlot& UIWorldBattleFieldRewardInfoPopupSlot::SetTextPoint(
    const std::string& text) {
    _textPoint->SetText(text);
    return *this;
}

void UIWorldBattleFieldRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uIWorldBattleFieldRewardInfoPopupSlots", _uIWorldBattleFieldRewardInfoPopupSlots);
    b("_textRewardTitle", _textRewardTitle);
    b("_rectTransform", _rectTransform);
    b("_goWarningText", _goWarningText);
    b("_textWarning", _textWarning);
}

void UIWorldBattleFieldRewardInfoPopup::Open(
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    SetUI(*cache);
    PushPanel(*this);
}

void UIWorldBattleFieldRewardInfoPopup::SetUI(const WorldBattleField::WorldBattleFieldMonsterCache& cache) {
    const bool isBoss = cache.IsBoss();
    RectTransform& frame = RectTransform::Of(*_rectTransform);
    frame.SetSize({frame.Width(), isBoss ? BOSS_HEIGHT : PLAIN_HEIGHT});
    _textRewardTitle->SetText(Localization::Dev(isBoss ? BOSS_REWARD_TITLE_TEXT : REWARD_TITLE_TEXT));
    _textWarning->SetText(RewardRangeRows::WorldWarning(isBoss));
    _goWarningText->SetActive(true);
    RewardRangeRows::HideAll(_uIWorldBattleFieldRewardInfoPopupSlots);
    const auto& ranks = SharedData().worldBattleFieldRewardByRankData;
    const size_t shown = std::min(ranks.size(), _uIWorldBattleFieldRewardInfoPopupSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        const vantel::WorldBattleFieldRewardByRankData& rank = ranks[static_cast<int64_t>(index)];
        const vantel::BattleFieldRewardData* reward = RewardRangeRows::WorldRewardOf(cache, index);
        UIWorldBattleFieldRewardInfoPopupSlot& row = *_uIWorldBattleFieldRewardInfoPopupSlots[index];
        row.SetTextRank(RewardRangeRows::RangeText(rank))
            .SetTextPoint(Format(POINT_FORMAT, rank.rewardPoint));
        RewardRangeRows::ShowEntries(row.ItemSlotList,
                                     ShownEntries(reward ? reward->mailBundleId : NO_BUNDLE));
        row.GetNode().SetActive(true);
    }
}

}  // namespace ember
