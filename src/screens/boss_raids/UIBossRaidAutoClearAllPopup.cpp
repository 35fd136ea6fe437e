/*
 * Clears the ticked boss raids in one go, spending the day's remaining tries of each at the
 * player's best score. One index picks the raid type, its lock type and its stored tick, so these
 * must keep the same order. The button only asks; confirming runs AutoClearBossRaid, which gathers
 * the rewards, leaves this popup and shows them summed by item.
 */
#include "screens/boss_raids/UIBossRaidAutoClearAllPopup.h"

#include <vector>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/common_popups/SmallViews.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/widgets/CountGauge.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/values/DropItemData.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId QUESTION_TEXT{9933};
constexpr TextId CONFIRM_TEXT{9640};
constexpr TextId CANCEL_LABEL{10803};
constexpr TextId NOTHING_CLEARED_TEXT{21568};
constexpr TextId REWARD_TITLE_TEXT{9693};
constexpr TextId REWARD_DESC_TEXT{9634};
constexpr float REWARD_DELAY_SECONDS = 0.1f;
constexpr const char* RAID_COUNT_FORMAT = "({0})";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Goes from raid type to stage id, stage row and then the monster named by BossId. A missing row
// at either table gives null, and the list row is then left undrawn.
const MonsterInfoData* BossOf(BossRaidType type) {
    const StageInfoData* stage =
        TableManager::StageInfoTable().TryGetValue(CommonGame::GetBossRaidStageIdByRaidType(type));
    return stage ? TableManager::MonsterInfoTable().TryGetValue(stage->BossId) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIBossRaidAutoClearAllPopup);

void UIBossRaidAutoClearAllPopup::Open() {
    if (Ref<UIBossRaidAutoClearAllPopup> popup = UIManagedPanel::Get<UIBossRaidAutoClearAllPopup>()) {
        // A list fills only once it is in view.
        PushPanel(*popup);
        popup->SetUI();
    }
}

void UIBossRaidAutoClearAllPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uIReuseScrollView", _uIReuseScrollView);
    b("_uIButtonAutoClearAll", _uIButtonAutoClearAll);
    b.Handler("OnClickAutoClearAll", &UIBossRaidAutoClearAllPopup::OnClickAutoClearAll);
}

void UIBossRaidAutoClearAllPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    _uIReuseScrollView->Init<UIBossRaidAutoClearAllPopupSlot>(
        this, &UIBossRaidAutoClearAllPopup::OnUpdateItem, &UIBossRaidAutoClearAllPopup::OnGetItemCount);
}

void UIBossRaidAutoClearAllPopup::SetUI() {
    // The first look at the last raid's tick makes room for all of them, so a new player's ticks are kept
    // in one upload rather than one for each raid.
    User().Flags().GetBossRaidAutoClearAllCheck(static_cast<int>(_raidTypes.size()) - 1);
    _uIReuseScrollView->Refresh(true);
}

void UIBossRaidAutoClearAllPopup::Redraw() {
    _uIReuseScrollView->Refresh(false);
}

void UIBossRaidAutoClearAllPopup::OnUpdateItem(int index, UIBossRaidAutoClearAllPopupSlot& slot) {
    const BossRaidType type = _raidTypes[static_cast<size_t>(index)];
    const MonsterInfoData* boss = BossOf(type);
    if (!boss) {
        return;
    }
    const int limit = User().StageStarts().DailyRaidLimit();
    const int cleared = User().BossRaids().GetTodayBossRaidClearCount(type);
    const double best = User().BossRaids().GetBestBossRaidScore(type);
    // An open content is not enough: the raid also needs a best score above 0, because that score
    // is what an automatic clear is entered with.
    const bool isOpen =
        best > 0 && User().Contents().CheckContentsActivate(_lockTypes[static_cast<size_t>(index)], false);
    slot.SetTextName(Localization::Dev(boss->Name))
        .SetTextRaidCount(Format(RAID_COUNT_FORMAT, CountGauge::Pair(std::max(0, limit - cleared), limit)))
        .SetActiveLock(!isOpen)
        .SetActiveCheck(User().Flags().GetBossRaidAutoClearAllCheck(index))
        .SetOnClickCheck(Callback(this, [this, index] { FlipCheck(index); }))
        .SetActive(true);
}

// The tick lives in the flags and not in the row, so the list must be redrawn to show the change.
void UIBossRaidAutoClearAllPopup::FlipCheck(int index) {
    FlagRules& flags = User().Flags();
    flags.SetBossRaidAutoClearAllCheck(index, !flags.GetBossRaidAutoClearAllCheck(index));
    Redraw();
}

// The left button carries label 0 and the only action; the right one, label 1, is given none, so
// cancelling clears nothing.
void UIBossRaidAutoClearAllPopup::OnClickAutoClearAll() {
    Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIBossRaidAutoClearAllPopup::AutoClearBossRaid)});
    if (popup) {
        popup->SetBtnLabel(0, CONFIRM_TEXT);
        popup->SetBtnLabel(1, CANCEL_LABEL);
    }
}

void UIBossRaidAutoClearAllPopup::AutoClearBossRaid() {
    std::vector<DropItemData> rewards;
    BossRaidRules& raids = User().BossRaids();
    StageStartRules& starts = User().StageStarts();
    for (size_t index = 0; index < _raidTypes.size(); ++index) {
        if (!User().Flags().GetBossRaidAutoClearAllCheck(static_cast<int>(index))) {
            continue;
        }
        const BossRaidType type = _raidTypes[index];
        const int64_t stageId = CommonGame::GetBossRaidStageIdByRaidType(type);
        // Taken once, before the loop. Read again on each turn, a count that grows with the clears
        // would shrink the bound while `turn` rises: with 3 tries, the loop would end after 2.
        const int remaining = starts.DailyRaidLimit() - raids.GetTodayBossRaidClearCount(type);
        for (int turn = 0; turn < remaining; ++turn) {
            StartBossRaidErrorType error{};
            const double best = raids.GetBestBossRaidScore(type);
            // Asked before every clear, since an earlier one may have changed the answer. A raid
            // without a score is passed over.
            if (!starts.CanStartBossRaid(stageId, error) || best <= 0) {
                continue;
            }
            // Each clear tells the beast demon event of itself.
            int64_t rewardId = 0;
            Decimal count;
            Decimal bonus;
            raids.ClearBossRaid(type, best, rewardId, count, bonus);
            rewards.emplace_back(rewardId, count, MailType::Normal, bonus);
        }
    }
    // With nothing ticked, or no try left, the popup stays open behind the notice.
    if (rewards.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_CLEARED_TEXT);
        return;
    }
    // This popup is left first, so that the result does not open on top of it.
    OnBackBtnClick();
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        // Every clear added its own entry, so three clears of one raid arrive as three entries and
        // are summed here for display.
        result->SetItemUI(SummedByItem(rewards), Localization::Dev(REWARD_TITLE_TEXT),
                          Localization::Dev(REWARD_DESC_TEXT), REWARD_DELAY_SECONDS, true, true);
    }
}

}  // namespace ember
