/*
 * Draws one card of the rune collection and carries out its level-up. SetUI keeps the rune's id
 * and the owner's callback, then gathers table data and the player's progress into one description
 * for the base class to show. The button works from the kept id and asks the rules afresh, so it
 * doesn't depend on what was drawn. After a successful level-up come the reward notice, the battle
 * power and, last, the callback that lets the list refresh.
 */
#include "screens/runes/collection/UIRuneCollectionPanelSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {
namespace {

constexpr TextId LEVELLED_UP_TEXT{9488};
constexpr TextId NOT_COLLECTED_TEXT{10091};
constexpr TextId NOT_ENOUGH_POINTS_TEXT{9607};
constexpr TextId LEVEL_UP_REFUSED_TEXT{9576};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIRuneCollectionPanelSlot);

void UIRuneCollectionPanelSlot::Bind(Bindings& b) {
    UICollectionEntrySlot::Bind(b);
    b("RuneImage", RuneImage);
    b.Handler("OnRewardBtnClick", &UIRuneCollectionPanelSlot::OnRewardBtnClick);
}

void UIRuneCollectionPanelSlot::SetUI(int64_t newRuneId, std::function<void()> newOnLevelUp) {
    runeId = newRuneId;
    onLevelUp = std::move(newOnLevelUp);
    const RuneInfoData* rune = TableManager::RuneInfoTable().GetValue(runeId);
    const RuneCollectionInfoData* row = TableManager::RuneCollectionInfoTable().GetValue(runeId);
    // Both rows are needed: sprite and grade come from the rune's, the reward's id and table count
    // from the collection's.
    if (!rune || !row) {
        return;
    }

    const RuneCollectionRules& collection = Player().RuneCollection();
    // Read once, so that the level shown, the points needed and the stat all belong to the same
    // level.
    const int level = collection.GetUserRuneCollectionLevel(runeId);
    ShowEntry(RuneImage, {.id = runeId,
                          .atlas = ResourceType::ATLAS_PUBLIC,
                          .sprite = rune->ResName,
                          .collected = collection.HasRuneCollection(runeId),
                          .grade = rune->Grade,
                          .level = level,
                          .name = CommonUI::GetRuneName(runeId),
                          .exp = collection.GetUserRuneCollectionExp(runeId),
                          .needed = RuneCollectionRules::GetUserRuneCollectionMaxExp(level),
                          .stat = RuneCollectionRules::GetRuneCollectionStatData(runeId, level),
                          .rewardId = row->RewardId,
                          .reward = collection.GetTotalRuneCollectionRewardValue(runeId),
                          .tableRewardCount = row->RewardCount,
                          .canLevelUp = collection.CanLevelUpRuneCollectionLevel(runeId)});
}

void UIRuneCollectionPanelSlot::OnRewardBtnClick() {
    // The check is told to show its own notice, so this branch returns without adding one.
    if (Player().Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, /*showNotice=*/true)) {
        return;
    }
    RuneCollectionRules& collection = Player().RuneCollection();
    // Asked before the points, so that a rune not yet collected gets its own message and not the
    // one about missing points.
    if (!collection.HasRuneCollection(runeId)) {
        UINoticeManager::ShowDefaultNotice(NOT_COLLECTED_TEXT);
        return;
    }
    const int level = collection.GetUserRuneCollectionLevel(runeId);
    // Reaching the need exactly is enough: if a level takes 5 points, 4 are turned away and 5 go
    // on.
    if (collection.GetUserRuneCollectionExp(runeId) <
        RuneCollectionRules::GetUserRuneCollectionMaxExp(level)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_POINTS_TEXT);
        return;
    }
    int64_t rewardId = 0;
    Decimal rewardValue;
    // The rules have the last word even after the checks above. The reward's id and amount are
    // filled by this call and used only when it succeeds.
    if (!collection.LevelUpRuneCollectionLevel(runeId, rewardId, rewardValue)) {
        UINoticeManager::ShowDefaultNotice(LEVEL_UP_REFUSED_TEXT);
        return;
    }

    IconNotices::ShowItemNotice(rewardId, rewardValue, Localization::Dev(LEVELLED_UP_TEXT));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // Runs a local copy, because the callback refreshes the list, which can call SetUI on this
    // very card and replace onLevelUp while it is still running. It comes last since runeId may
    // change in the same way. An empty callback is skipped.
    if (const std::function<void()> callback = onLevelUp) {
        callback();
    }
}

}  // namespace ember
