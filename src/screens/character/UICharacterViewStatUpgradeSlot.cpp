/*
 * Draws one stat upgrade and buys levels of it with the cost item. SetUI stores the upgrade and
 * the callback, and RefreshUI then reads level, total and price from the player's
 * StatUpgradeRules. A button press goes through OnLevelBtnClick to LevelUpValue, which buys level
 * by level, calls the owner back, redraws, and only then updates battle power and shows a notice.
 * The callback may call SetUI on this same slot, so a purchase works from its own copies of the
 * upgrade and the table row.
 */
#include "screens/character/UICharacterViewStatUpgradeSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId LEVEL_AND_NAME_TEXT{10141};
constexpr TextId AT_MAX_STAT_TEXT{9583};
constexpr TextId NOW_AND_NEXT_STAT_TEXT{9994};
constexpr TextId AT_MAX_LEVEL_TEXT{9484};
constexpr TextId TABLE_ERROR_TEXT{10795};

// The enum value is the table key. The result is null for an upgrade without a row, so callers
// test it before use.
const StatUpgradeInfoData* RowOf(StatUpgradeType type) {
    return TableManager::StatUpgradeInfoTable().TryGetValue(static_cast<int64_t>(type));
}

void ShowUpgradeError(StatUpgradeErrorType error) {
    switch (error) {
        case StatUpgradeErrorType::NOT_ENOUGH_COST:
            CommonUI::ShowLackOfResourceNotice(GameVariables::StatUpgradeCostId);
            break;
        case StatUpgradeErrorType::MAX_STAT_UPGRADE_LEVEL:
            UINoticeManager::ShowDefaultNotice(AT_MAX_LEVEL_TEXT);
            break;
        case StatUpgradeErrorType::TABLE_ERROR:
            UINoticeManager::ShowDefaultNotice(TABLE_ERROR_TEXT);
            break;
        // Reached when no level was tried, as with a count of 0: the buying loop never runs and
        // the error keeps its first value.
        case StatUpgradeErrorType::NONE:
            break;
    }
}

}  // namespace

REGISTER_COMPONENT(UICharacterViewStatUpgradeSlot);

void UICharacterViewStatUpgradeSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("StatText", StatText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("UpgradeBtn", UpgradeBtn);
    b("Upgrade10Btn", Upgrade10Btn);
    b("Upgrade100Btn", Upgrade100Btn);
    b.Handler("OnLevelBtnClick", &UICharacterViewStatUpgradeSlot::OnLevelBtnClick);
}

void UICharacterViewStatUpgradeSlot::SetUI(StatUpgradeType type, OnLevelUp callback) {
    // Set before RefreshUI, which looks up the row and the level by it.
    curType = type;
    onLevelUp = std::move(callback);
    RefreshUI();
}

void UICharacterViewStatUpgradeSlot::RefreshUI() {
    const StatUpgradeInfoData* row = RowOf(curType);
    // Without a row nothing is redrawn, and the slot keeps what it showed before.
    if (!row) {
        return;
    }
    StatUpgradeRules& upgrades = UserInfoManager::Instance().StatUpgrades();
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);

    const int level = upgrades.GetStatUpgradeLevel(curType);
    NameText->SetText(
        Localization::Dev(LEVEL_AND_NAME_TEXT, level, CommonUI::GetStatTitleText(row->StatType)));

    const double total = upgrades.GetUpgradeStatTotalStat(row->StatType);
    if (upgrades.IsMaxStatUpgradeValue(curType)) {
        StatText->SetText(Localization::Dev(AT_MAX_STAT_TEXT, CommonUI::GetFigureText(total)));
    } else {
        // The next value is the total plus one step of the row: a total of 50 and a step of 5 show
        // 50 and 55. At the top there is no next step, so the branch above shows the total alone.
        StatText->SetText(Localization::Dev(NOW_AND_NEXT_STAT_TEXT, CommonUI::GetFigureText(total),
                                            CommonUI::GetFigureText(total + row->Value)));
    }

    if (const ItemInfoData* meat =
            TableManager::ItemInfoTable().TryGetValue(GameVariables::StatUpgradeCostId)) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, meat->ResName);
    }
    CommonUI::SetCostText(CostText, StatUpgradeRules::GetStatUpgradeCost(level));

    StatUpgradeErrorType error = StatUpgradeErrorType::NONE;
    // The three buttons share the answer for a single level, since a press for more buys as many
    // as it can and then stops. The error is not shown here, only after a press.
    const bool canUpgrade = upgrades.CanUpgradeStatUpgrade(curType, error);
    UpgradeBtn->DoClick(canUpgrade);
    Upgrade10Btn->DoClick(canUpgrade);
    Upgrade100Btn->DoClick(canUpgrade);
}

void UICharacterViewStatUpgradeSlot::OnLevelBtnClick(int count) {
    LevelUpValue(count);
}

void UICharacterViewStatUpgradeSlot::LevelUpValue(int targetCount) {
    UserInfoManager& user = UserInfoManager::Instance();
    const StatUpgradeInfoData* row = RowOf(curType);
    if (user.Contents().IsLockedContents(ContentsLockType::CHARACTER_VIEW, /*showNotice=*/true) || !row) {
        return;
    }

    StatUpgradeRules& upgrades = user.StatUpgrades();
    // The redraw below may hand this row another upgrade, as one at its top moves to the end.
    const StatUpgradeType boughtType = curType;
    int bought = 0;
    StatUpgradeErrorType error = StatUpgradeErrorType::NONE;
    for (; bought < targetCount; ++bought) {
        // Priced before the level is added, because the price goes by the level: a step up from
        // level 4 must be charged at level 4, not 5. Each round reads the level again.
        const Decimal cost = StatUpgradeRules::GetStatUpgradeCost(upgrades.GetStatUpgradeLevel(boughtType));
        // A refusal ends the loop before anything is charged for that level. With a count of 10
        // and the fourth refused, three levels are bought and paid for.
        if (!upgrades.AddStatUpgradeValue(boughtType, error)) {
            break;
        }
        user.Items().UseItem(GameVariables::StatUpgradeCostId, cost, LogSourceType::stat);
    }

    // The view redraws its slots, this one too, which gives it a new callback.
    if (const OnLevelUp callback = onLevelUp) {
        callback();
    }
    // From here on curType may be a different upgrade, so the notice below uses boughtType and the
    // row fetched before the callback.
    RefreshUI();
    // What was bought is the news; the shortfall only when it stopped the first level.
    if (bought == 0) {
        ShowUpgradeError(error);
        return;
    }
    // Once for the whole purchase, so ten levels give one battle power update and not ten.
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    UINoticeManager::ShowStatUpgradeNotice(boughtType, CommonUI::GetStatUpgradedText(row->StatType, bought));
}

}  // namespace ember
