#include "tests/screens/refusals/GrowthSetUps.h"

#include <algorithm>
#include <vector>

#include "engine/base/Errors.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember::GrowthSetUps {
namespace {

/// A level that every early step of the character's growth asks for.
constexpr int HIGH_LEVEL = 500;
constexpr int FIRST_MYSTERIC_GROUP = 1;
constexpr BossDollType FIRST_BOSS_DOLL = BossDollType::UNCOMMON;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// The player has reached the stage that opens the content, and has been told so.
void Reach(ContentsOpenType content) {
    const vantel::ContentsOpenInfo* row = ContentsOpen::GetContentsInfo(static_cast<int>(content));
    if (!row) {
        throw KeyNotFoundError("The content has no stage that opens it.");
    }
    User().Flags().AddIsShowContentsOpenPopup(content);
    User().Stages().SetLastAdventureStageId(row->openStageId);
    User().Character().SetUserLevel(HIGH_LEVEL);
}

}  // namespace

void SpendEveryStatPoint() {
    CharacterRules& character = User().Character();
    while (character.ShouldLevelUpUserStat()) {
        character.LevelUpUserStat(StatType::ADD_STR);
    }
}

void BuyAStatUpgrade() {
    RefusalWorld::Give(GameVariables::StatUpgradeCostId, StatUpgradeRules::GetStatUpgradeCost(0));
    StatUpgradeErrorType error = StatUpgradeErrorType::NONE;
    User().StatUpgrades().AddStatUpgradeValue(StatUpgradeType::ATK_SPEED, error);
}

void OpenMystericPowers() {
    Reach(ContentsOpenType::MYSTERIC_POWER);
}

void OpenSpecialEquipment() {
    Reach(ContentsOpenType::SPECIAL_EQUIPMENT);
}

void AcquireAMystericPower() {
    OpenMystericPowers();
    MystericPowerRules& powers = User().MystericPowers();
    RefusalWorld::Give(GameVariables::MystericPowderId,
                       powers.GetMystericPowerAcquireCost(FIRST_MYSTERIC_GROUP));
    std::vector<int64_t> raised;
    powers.AcquireMystericPower(FIRST_MYSTERIC_GROUP, raised);
}

void OpenDarkPowers() {
    Reach(ContentsOpenType::DARK_POEWR);
}

void AcquireADarkPower() {
    OpenDarkPowers();
    const auto& rows = TableManager::DarkPowerInfoTable().Values();
    const auto first = std::ranges::min_element(rows, {}, &DarkPowerInfoData::Order);
    User().DarkPowers().AddDarkPower((*first).Id, 0);
}

void GiveBossDoll() {
    BossDollRules& dolls = User().BossDolls();
    const int64_t hearts = BossDollRules::GetBossDollLevelUpMaterialId(FIRST_BOSS_DOLL);
    RefusalWorld::Give(hearts, dolls.GetBossDollLevelUpCost(FIRST_BOSS_DOLL));
    dolls.AddBossDoll(FIRST_BOSS_DOLL);
    RefusalWorld::Give(hearts, 0);
}

void GiveBossDollAtItsTop() {
    GiveBossDoll();
    BossDollRules& dolls = User().BossDolls();
    const int64_t hearts = BossDollRules::GetBossDollLevelUpMaterialId(FIRST_BOSS_DOLL);
    while (!dolls.IsBossDollMaxLevel(FIRST_BOSS_DOLL)) {
        RefusalWorld::Give(hearts, dolls.GetBossDollLevelUpCost(FIRST_BOSS_DOLL));
        dolls.LevelUpBossDoll(FIRST_BOSS_DOLL);
    }
    RefusalWorld::Give(hearts, 0);
}

}  // namespace ember::GrowthSetUps
