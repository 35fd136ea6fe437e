/*
 * Raises the upgrade of a piece in three ways: with gold and stones, with a normal scroll or with
 * a blessed one. Each way first refuses with an error if the piece, the means or the cap stands
 * against it, and then rolls its chance. Every level gained passes through AfterUpgradeEquipment,
 * which tells the missions, achievements and crafting of it. Only the first way can destroy the
 * piece; a scroll that fails leaves it as it was. The notice methods turn the errors of the
 * scrolls into words for the player.
 */
#include "player/rules/equipment/EquipmentUpgradeRules.h"

#include <optional>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

// The cost given for an item without a row. A cost of 0 would let such an upgrade pass the gold
// check.
constexpr int UNREACHABLE = std::numeric_limits<int>::max();
constexpr int GOLD_PER_GRADE = 1000;
constexpr int BASE_GOLD = 4000;
constexpr int BASE_POWDER = 4;
constexpr int GRADES_PER_POWDER = 2;

/// The chance as snapshots keep it, one digit longer than the player's.
constexpr float LONGER_UPGRADE_CHANCE = 0.333333f;

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t STONE = GameVariables::UpgradeStoneItemId;
constexpr int64_t NORMAL_SCROLL = GameVariables::NormalEquipmentUpgradeScrollId;
constexpr int64_t BLESSED_SCROLL = GameVariables::BlessedEquipmentUpgradeScrollId;

constexpr const char* NO_SCROLL_WORDS = "주문서가 없어 강화할 수 없습니다";
constexpr const char* NO_COST_WORDS = "재화가 부족하여 강화할 수 없습니다";
constexpr const char* NOT_HELD_WORDS = "소지하고 있지 않은 장비입니다";
constexpr const char* AT_MAX_WORDS = "이미 강화 단계가 최대치에 도달하였습니다";
constexpr const char* UNKNOWN_WORDS = "알 수 없는 에러가 발생하였습니다";
constexpr const char* TABLE_WORDS = "알 수 없는 에러가 발생하였습니다(2)";
constexpr const char* UNDEFINED_TYPE_LOG = "{0} 은 정의되어 있지 않은 타입";

constexpr TextId BLESSED_NO_COST_TEXT{21812};
constexpr TextId BLESSED_NO_SCROLL_TEXT{21813};
constexpr TextId BLESSED_NOT_HELD_TEXT{21814};
constexpr TextId BLESSED_AT_MAX_TEXT{21815};
constexpr TextId BLESSED_UNKNOWN_TEXT{21816};
constexpr TextId BLESSED_TABLE_TEXT{21817};
constexpr TextId NORMAL_NO_SCROLL_TEXT{939610};
constexpr TextId NORMAL_NOT_HELD_TEXT{939611};
constexpr TextId NORMAL_AT_MAX_TEXT{939612};
constexpr TextId NORMAL_UNKNOWN_TEXT{939613};
constexpr TextId NORMAL_TABLE_TEXT{939614};

const ItemInfoData* ItemRowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().GetValue(itemId);
}

// Pairs of an error and what to say of it. The first pair that matches is taken.
template <class Error, class Words>
using Listed = std::vector<std::pair<Error, Words>>;

/// The words that are listed for the error, or none; an error that is not listed is logged.
template <class Error, class Words>
std::optional<Words> WordsFor(Error error, const Listed<Error, Words>& listed) {
    for (const auto& [reason, words] : listed) {
        if (reason == error) {
            return words;
        }
    }
    // NONE is no failure, so it neither shows words nor leaves a line in the log. Every error type
    // used here must therefore have a NONE.
    if (error != Error::NONE) {
        DebugWrapper::LogErrorFormat(UNDEFINED_TYPE_LOG, static_cast<int>(error));
    }
    return std::nullopt;
}

/// What both scrolls say in plain words of their errors.
template <class Error>
Listed<Error, const char*> ScrollWords() {
    // A shortage of the cost is not in this list, because only the blessed scroll has a cost
    // besides the scroll; its notice adds that entry itself.
    return {{Error::NOT_ENOUGH_MATERIAL, NO_SCROLL_WORDS},
            {Error::DONT_HAVE_EQUIPMENT, NOT_HELD_WORDS},
            {Error::IS_MAX_UPGRADE_LEVEL, AT_MAX_WORDS},
            {Error::UNKOWN_ERROR, UNKNOWN_WORDS},
            {Error::TABLE_ERROR, TABLE_WORDS}};
}

template <class Error>
void ShowPlainWords(PlayerServices& services, Error error, const Listed<Error, const char*>& listed) {
    if (const auto words = WordsFor(error, listed)) {
        services.ShowDefaultNotice(*words);
    }
}

template <class Error>
void ShowText(PlayerServices& services, Error error, const Listed<Error, TextId>& listed) {
    const std::optional<TextId> text = WordsFor(error, listed);
    if (!text) {
        return;
    }
    // A text that comes back empty shows no notice at all, rather than a blank one.
    if (const std::string message = Localization::Dev(*text); !message.empty()) {
        services.ShowDefaultNotice(message);
    }
}

}  // namespace

EquipmentUpgradeRules& PlayerState::EquipmentUpgrades() {
    return Rule<EquipmentUpgradeRules>();
}

// A piece of grade 5 costs 5 * 1000 + 4000 = 9000 gold. The upgrade already reached does not
// change the price.
int EquipmentUpgradeRules::GetEquipmentUpgradeCost(int64_t itemId) {
    const ItemInfoData* row = ItemRowOf(itemId);
    return row ? row->Grade * GOLD_PER_GRADE + BASE_GOLD : UNREACHABLE;
}

float EquipmentUpgradeRules::GetEquipmentUpgradeChance() const {
    return UsesLongerChance() ? LONGER_UPGRADE_CHANCE : GameVariables::UpgradeChance;
}

// The division drops the remainder, so powder grows by one at every second grade: grade 4 and
// grade 5 both give 2 + 4 = 6. An item without a row gives none.
int EquipmentUpgradeRules::GetMystericPowderCountByEquipmentUpgradeFail(int64_t itemId) {
    const ItemInfoData* row = ItemRowOf(itemId);
    return row ? row->Grade / GRADES_PER_POWDER + BASE_POWDER : 0;
}

// False has two meanings, which the error tells apart: with NONE the roll failed and the piece has
// been destroyed, with anything else nothing was tried and the piece is untouched.
bool EquipmentUpgradeRules::UpgradeEquipment(int64_t dbKey, bool updateStatValue,
                                             UpgradeEquipmentErrorType& error) {
    using enum UpgradeEquipmentErrorType;

    error = NONE;
    UserEquipmentInfo* piece = dbKey != 0 ? state.Equipment().GetEquipment(dbKey) : nullptr;
    if (!piece) {
        return Refuse(error, DONT_HAVE_EQUIPMENT);
    }
    if (piece->Upgrade >= GameVariables::MaxEquipmentUpgrade) {
        return Refuse(error, IS_MAX_UPGRADE_LEVEL);
    }
    if (!state.Items().CheckItemEnough(GOLD, GetEquipmentUpgradeCost(piece->ItemId))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    if (!state.Items().CheckItemEnough(STONE, 1)) {
        return Refuse(error, NOT_ENOUGH_ENCHANT_STONE);
    }

    // Both values are read before the roll, because a failure removes the record that piece points
    // to. The powder below still needs the item id.
    const int64_t itemId = piece->ItemId;
    const bool isSafe = piece->Upgrade < GameVariables::SafeEquipmentUpgrade;
    // A piece below the limit succeeds without a roll. If the limit were 3, upgrades from 0, 1 and
    // 2 would be certain, and the one from 3 would be the first at risk.
    const bool isSuccess = isSafe || Random::Value() <= GetEquipmentUpgradeChance();
    if (isSuccess) {
        ++piece->Upgrade;
    } else {
        // Removal also takes the piece out of every place that uses it. It does not look at the
        // lock, so a caller that wants to spare locked pieces must test that beforehand.
        state.Equipment().RemoveEquipment(dbKey, LogSourceType::enhance);
    }

    // A caller that passes false has to see to the totals itself after a success, as they still
    // stand on the old upgrade.
    if (updateStatValue) {
        state.Equipment().UpdateEquippedEquipmentStatValue(dbKey);
    }
    if (isSuccess) {
        AfterUpgradeEquipment(dbKey);
    } else {
        state.Items().AddItemCount(GameVariables::MystericPowderId,
                                   GetMystericPowderCountByEquipmentUpgradeFail(itemId),
                                   LogSourceType::enhance);
    }
    services.Save(LocalSaveDataType::ITEM);
    return isSuccess;
}

bool EquipmentUpgradeRules::CanUpgradeEquipmentWithNormalScroll(
    int64_t dbKey, UpgradeEquipmentWithNoralScrollErrorType& error) const {
    using enum UpgradeEquipmentWithNoralScrollErrorType;

    // The order of the tests decides which error is reported when several apply. This one must
    // come first, since the test of the upgrade below uses the piece without asking for null.
    if (!state.Equipment().HasEquipment(dbKey)) {
        return Refuse(error, DONT_HAVE_EQUIPMENT);
    }
    if (!state.Items().CheckItemEnough(NORMAL_SCROLL, 1)) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (state.Equipment().GetEquipment(dbKey)->Upgrade >= GameVariables::MaxEquipmentUpgrade) {
        return Refuse(error, IS_MAX_UPGRADE_LEVEL);
    }
    return Allow(error);
}

// The result says whether a scroll was used, and isSuccess whether the piece rose. A failed roll
// therefore returns true with isSuccess false.
bool EquipmentUpgradeRules::UpgradeEquipmentWithNormalScroll(
    int64_t dbKey, bool& isSuccess, UpgradeEquipmentWithNoralScrollErrorType& error) {
    isSuccess = false;
    if (!CanUpgradeEquipmentWithNormalScroll(dbKey, error)) {
        return false;
    }

    // Spent before the roll, so a failure costs the scroll too.
    state.Items().UseItem(NORMAL_SCROLL, 1, LogSourceType::enhance);
    isSuccess = Random::Value() < GetEquipmentUpgradeChance();
    if (isSuccess) {
        RaiseOneLevel(dbKey);
    }
    state.Equipment().UpdateEquippedEquipmentStatValue(dbKey);
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

void EquipmentUpgradeRules::ShowUpgradeEquipmentWithNormalScrollErrorNotice(
    UpgradeEquipmentWithNoralScrollErrorType error) const {
    using enum UpgradeEquipmentWithNoralScrollErrorType;

    // The same errors are named in two ways: by fixed words from this file or by texts looked up
    // by their id.
    if (NamesScrollErrorsInPlainWords()) {
        ShowPlainWords(services, error, ScrollWords<UpgradeEquipmentWithNoralScrollErrorType>());
        return;
    }
    ShowText<UpgradeEquipmentWithNoralScrollErrorType>(services, error,
                                                       {{NOT_ENOUGH_MATERIAL, NORMAL_NO_SCROLL_TEXT},
                                                        {DONT_HAVE_EQUIPMENT, NORMAL_NOT_HELD_TEXT},
                                                        {IS_MAX_UPGRADE_LEVEL, NORMAL_AT_MAX_TEXT},
                                                        {UNKOWN_ERROR, NORMAL_UNKNOWN_TEXT},
                                                        {TABLE_ERROR, NORMAL_TABLE_TEXT}});
}

// The cost is tested before the scroll, so a player who lacks both is told about the cost.
bool EquipmentUpgradeRules::CanUpgradeEquipmentWithBlessedScroll(
    int64_t dbKey, UpgradeEquipmentWithBlessedScrollErrorType& error) const {
    using enum UpgradeEquipmentWithBlessedScrollErrorType;

    if (!state.Equipment().HasEquipment(dbKey)) {
        return Refuse(error, DONT_HAVE_EQUIPMENT);
    }
    if (!state.Items().CheckItemEnough(GameVariables::BlessedEquipmentUpgradeCostId,
                                       GameVariables::BlessedEquipmentUpgradeCostValue)) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    if (!state.Items().CheckItemEnough(BLESSED_SCROLL, 1)) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (state.Equipment().GetEquipment(dbKey)->Upgrade >= GameVariables::MaxEquipmentUpgrade) {
        return Refuse(error, IS_MAX_UPGRADE_LEVEL);
    }
    return Allow(error);
}

// As with the normal scroll, true means that the means were spent, not that the piece rose;
// levelsGained is 0 when the draw gave nothing.
bool EquipmentUpgradeRules::UpgradeEquipmentWithBlessedScroll(
    int64_t dbKey, int& levelsGained, UpgradeEquipmentWithBlessedScrollErrorType& error) {
    levelsGained = 0;
    if (!CanUpgradeEquipmentWithBlessedScroll(dbKey, error)) {
        return false;
    }

    state.Items().UseItem(GameVariables::BlessedEquipmentUpgradeCostId,
                          GameVariables::BlessedEquipmentUpgradeCostValue, LogSourceType::enhance);
    state.Items().UseItem(BLESSED_SCROLL, 1, LogSourceType::enhance);

    const auto& chances = GameVariables::BlessedEquipmentUpgradeChances;
    // The index drawn is the number of levels to gain, so the first chance is the one for gaining
    // none.
    const int step = Common::GetIndexOfChances({chances.begin(), chances.end()});
    const int current = state.Equipment().GetEquipment(dbKey)->Upgrade;
    // Levels beyond the cap are lost: a piece one below the cap that draws 3 rises by 1, and
    // levelsGained reports that 1.
    const int target = step > 0 ? std::min(current + step, GameVariables::MaxEquipmentUpgrade) : current;
    levelsGained = target - current;
    // Raised level by level and not in one jump, so that missions and achievements count each
    // level and crafting is called at every upgrade on the way.
    for (int level = current; level < target; ++level) {
        RaiseOneLevel(dbKey);
    }
    state.Equipment().UpdateEquippedEquipmentStatValue(dbKey);
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

void EquipmentUpgradeRules::ShowUpgradeEquipmentWithBlessedScrollErrorNotice(
    UpgradeEquipmentWithBlessedScrollErrorType error) const {
    using enum UpgradeEquipmentWithBlessedScrollErrorType;

    if (NamesScrollErrorsInPlainWords()) {
        auto words = ScrollWords<UpgradeEquipmentWithBlessedScrollErrorType>();
        words.emplace_back(NOT_ENOUGH_COST, NO_COST_WORDS);
        ShowPlainWords(services, error, words);
        return;
    }
    ShowText<UpgradeEquipmentWithBlessedScrollErrorType>(services, error,
                                                         {{NOT_ENOUGH_COST, BLESSED_NO_COST_TEXT},
                                                          {NOT_ENOUGH_MATERIAL, BLESSED_NO_SCROLL_TEXT},
                                                          {DONT_HAVE_EQUIPMENT, BLESSED_NOT_HELD_TEXT},
                                                          {IS_MAX_UPGRADE_LEVEL, BLESSED_AT_MAX_TEXT},
                                                          {UNKOWN_ERROR, BLESSED_UNKNOWN_TEXT},
                                                          {TABLE_ERROR, BLESSED_TABLE_TEXT}});
}

// The piece must be held, as there is no test for null; both scroll methods have made sure of it.
// The cap is theirs to keep as well.
void EquipmentUpgradeRules::RaiseOneLevel(int64_t dbKey) {
    ++state.Equipment().GetEquipment(dbKey)->Upgrade;
    AfterUpgradeEquipment(dbKey);
}

// Call it once for each level, after the upgrade has been raised: the highest upgrade and the
// achievement for it are taken from the piece as it stands now.
void EquipmentUpgradeRules::AfterUpgradeEquipment(int64_t dbKey) {
    UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece) {
        return;
    }

    DayMissionRules& dayMissions = state.DayMissions();
    state.Quests().AddQuest(QuestType::ENCHANT_ITEM, 1);
    // Day missions are set to a total here, so the present value is read first and written back
    // one higher.
    dayMissions.SetDayMission(MissionType::ENCHANT_EQUIPMENT,
                              dayMissions.GetDayMissionValue(MissionType::ENCHANT_EQUIPMENT) + 1);
    state.Achievements().AddAchievementValue(AchievementType::ACC_ENCHANT_ITEM_COUNT, 1);
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::UPGRADE_ITEM, 0, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::UPGRADE_ITEM_COUNT, 0, 1);
    state.Achievements().SetAchievementValue(AchievementType::MAX_ENCHANT_ITEM_NUMBER, piece->Upgrade);
    state.Equipment().UpdateMaxEquipmentUpgradeValue(piece->ItemId, piece->Upgrade);
    state.UserEvents().AddEventValue(GameEventType::UPGRADE, 1);
    // If the piece is worn, this level may be the one that a training mission waits for, though no
    // slot has changed.
    state.Equipment().CheckEquipmentUpgradeQuests();
    // Crafting is handed the stored record itself, with the new upgrade already in it.
    state.Crafting().AddEquipmentSocket(*piece);
}

}  // namespace ember
