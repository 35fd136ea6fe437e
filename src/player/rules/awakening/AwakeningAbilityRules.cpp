/*
 * Raises a class's awakening abilities by drawing cards from a saved deck, and turns the levels
 * into multipliers and stats. Each draw pays a price, takes the last card and adds one level to
 * the cell it names. Line levels are not stored but worked out from their cells at every read, so
 * raising a cell can raise its lines too. The levels and the deck live in the class's
 * `UserAwakeData`, held by the awakening rules, which are told to refresh their stats after a
 * draw.
 */
#include "player/rules/awakening/AwakeningAbilityRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/rules/Refusals.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

using DrawError = CanResetCharacterAwakeAbilityErrorType;

constexpr TextId ABILITIES_CLOSED_TEXT{9528};
constexpr TextId ABILITIES_FULL_TEXT{10694};

constexpr int CELL_COUNT = UserAwakeData::ABILITY_COUNT;
constexpr int MAX_CELL_LEVEL = 50;

/// The cells of each line: the columns, the diagonal, and the rows from the bottom.
constexpr std::array<int, 3> LINES[] = {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8},
                                        {6, 7, 8}, {3, 4, 5}, {0, 1, 2}};
// `LINES[3]`, the cells 0, 4 and 8, counted after the nine cells. Reordering `LINES` moves the
// diagonal and must change this too.
constexpr int DIAGONAL_INDEX = 12;
constexpr int LINE_LEVEL_STEP = 10;

// Nine cells and seven lines make 16 indices. Adding a line without raising `INDEX_COUNT` stops
// the build here.
static_assert(CELL_COUNT + std::size(LINES) == AwakeningAbilityRules::INDEX_COUNT);

constexpr double MULTIPLIER_PER_LEVEL = 0.04;

constexpr double HATE_OF_FIRST_CLASS = 2.5;
constexpr double HATE_PER_LATER_CLASS = 5;
constexpr double HATE_PER_LEVEL = 0.25;

constexpr int BASE_PRICE = 900;
constexpr int PRICE_PER_CLASS = 100;
constexpr int DRAWS_PER_PRICE_RISE = 10;

bool IsCell(int index) {
    return index >= 0 && index < CELL_COUNT;
}

bool IsLine(int index) {
    return index >= CELL_COUNT && index < AwakeningAbilityRules::INDEX_COUNT;
}

/// A cell's level comes from the save: read within its range, no sum or price built on it can overflow.
// A save may hold fewer cells than the grid has: those it lacks have not been raised.
int CellLevel(const std::vector<int>& cellLevels, int cell) {
    return cell < std::ssize(cellLevels) ? std::clamp(cellLevels[cell], 0, MAX_CELL_LEVEL) : 0;
}

// Needs an index that `IsLine` accepts, since it is used to read `LINES` directly. Cells at 27, 34
// and 19 give 10, and a line stays at 0 until all three cells reach 10.
int LevelOfLine(const std::vector<int>& cellLevels, int index) {
    const auto [first, second, third] = LINES[index - CELL_COUNT];
    const int lowest =
        std::min({CellLevel(cellLevels, first), CellLevel(cellLevels, second), CellLevel(cellLevels, third)});
    return lowest / LINE_LEVEL_STEP * LINE_LEVEL_STEP;
}

// For a class of value 2 and a line at level 20 this is 2.5 + 5 + 5 = 12.5.
double HateOfLine(PromotionType type, int level) {
    return HATE_OF_FIRST_CLASS + HATE_PER_LATER_CLASS * (static_cast<int>(type) - 1) + HATE_PER_LEVEL * level;
}

}  // namespace

// 450 cards, 50 for each of the nine cells, so drawing the whole deck from level 0 brings every
// cell to exactly 50.
std::vector<int> AwakeningAbilityRules::ShuffledDeck() {
    std::vector<int> deck;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        deck.insert(deck.end(), MAX_CELL_LEVEL, cell);
    }
    Common::RandomSorting(deck);
    return deck;
}

int AwakeningAbilityRules::GetCharacterAwakeAbilityLevel(PromotionType type, int index) const {
    const UserAwakeData* data = state.Awakening().GetCharacterAwakeData(type);
    if (!data) {
        return 0;
    }
    if (IsCell(index)) {
        return CellLevel(data->AbilityLevels, index);
    }
    if (IsLine(index)) {
        return LevelOfLine(data->AbilityLevels, index);
    }

    DebugWrapper::LogErrorFormat("{0}는 정의되지 않은 레벨", index);
    return 0;
}

// Without the lines this equals the number of draws made, because each draw raises one cell by
// one. The price relies on that.
int AwakeningAbilityRules::GetTotalCharacterAwakeAbilityLevel(PromotionType type,
                                                              bool includeBingoAbility) const {
    const int count = includeBingoAbility ? INDEX_COUNT : CELL_COUNT;
    int total = 0;
    for (int index = 0; index < count; ++index) {
        total += GetCharacterAwakeAbilityLevel(type, index);
    }
    return total;
}

bool AwakeningAbilityRules::IsMaxCharacterAwakeAbilityLevel(PromotionType type) const {
    const UserAwakeData* data = state.Awakening().GetCharacterAwakeData(type);
    // An empty deck marks the end, not the levels themselves. A class with no record is not at its
    // maximum.
    return data && data->AbilityCandidateList.empty();
}

StatData AwakeningAbilityRules::GetCharacterAwakeAbilityStat(PromotionType type, int index,
                                                             int initLevel) const {
    if (!IsCell(index) && !IsLine(index)) {
        DebugWrapper::LogErrorFormat("{0}는 알 수 없는 index", index);
        return {};
    }

    const int ownLevel = GetCharacterAwakeAbilityLevel(type, index);
    // `initLevel` stands in only for a level of 0. If it is 0 as well, the value is 0, which
    // `MultiplierOfStat` takes to mean no bonus.
    const int level = ownLevel != 0 ? ownLevel : initLevel;
    if (IsCell(index) || index == DIAGONAL_INDEX) {
        // Level 10 gives 1.4, and a cell at its top level of 50 gives 3.
        return {StatType::NONE, level == 0 ? 0 : 1 + MULTIPLIER_PER_LEVEL * level};
    }
    return {StatType::MOD_STOKE_OF_HATE, level == 0 ? 0 : HateOfLine(type, level)};
}

double AwakeningAbilityRules::MultiplierOfStat(PromotionType type, int statIndex) const {
    // There is one stat more than there are cells, and the diagonal stands in.
    const int index = IsCell(statIndex) ? statIndex : DIAGONAL_INDEX;
    const double multiplier = GetCharacterAwakeAbilityStat(type, index, 0).Value;
    // A level of 0 gives a value of 0, which would wipe out the stat it multiplies, so 1 is
    // returned instead.
    return AreOpen(type) && multiplier > 0 ? multiplier : 1;
}

// Gives six stats. Lines still at level 0 are included with a value of 0, and whether the
// abilities are open is not checked here.
std::vector<StatData> AwakeningAbilityRules::StatsOfLines(PromotionType type) const {
    std::vector<StatData> stats;
    for (int index = CELL_COUNT; index < INDEX_COUNT; ++index) {
        if (index != DIAGONAL_INDEX) {
            stats.push_back(GetCharacterAwakeAbilityStat(type, index, 0));
        }
    }
    return stats;
}

Decimal AwakeningAbilityRules::GetResetCharacterAwakeAbilityCost(PromotionType type) const {
    const int draws = GetTotalCharacterAwakeAbilityLevel(type, false);
    // The integer division raises the price by 1 after every ten draws: a class of value 2 with 37
    // draws pays 900 + 200 + 3 = 1103.
    return BASE_PRICE + PRICE_PER_CLASS * static_cast<int>(type) + draws / DRAWS_PER_PRICE_RISE;
}

// The first failed check gives the reason, so a class with an empty deck and too little currency
// is told about the cost.
bool AwakeningAbilityRules::CanResetCharacterAwakeAbility(PromotionType type, DrawError& error) const {
    if (!AreOpen(type)) {
        return Refuse(error, DrawError::NEED_TO_AWAKE_CHARACTER);
    }
    if (!state.Items().CheckItemEnough(GameVariables::CharacterAwakeAbilityCostId,
                                       GetResetCharacterAwakeAbilityCost(type))) {
        return Refuse(error, DrawError::NOT_ENOUGH_COST);
    }
    if (IsMaxCharacterAwakeAbilityLevel(type)) {
        return Refuse(error, DrawError::IS_MAX_ABILITY_LEVEL);
    }
    return Allow(error);
}

bool AwakeningAbilityRules::ResetCharacterAwakeAbility(PromotionType type, DrawError& error) {
    if (!CanResetCharacterAwakeAbility(type, error)) {
        return false;
    }

    // The deck comes from the save, so its card is checked before anything is paid.
    UserAwakeData& data = *state.Awakening().GetCharacterAwakeData(type);
    // `back()` needs a deck that is not empty, which the check above ensures by refusing a maxed
    // class.
    const int cell = data.AbilityCandidateList.back();
    if (!IsCell(cell)) {
        return Refuse(error, DrawError::UNKOWN_ERROR);
    }
    // Paid before the cell is raised, since the price depends on the levels: a tenth draw counted
    // too early would make it cost 1 more.
    if (!state.Items().UseItem(GameVariables::CharacterAwakeAbilityCostId,
                               GetResetCharacterAwakeAbilityCost(type),
                               LogSourceType::reset_awake_character)) {
        return Refuse(error, DrawError::UNKOWN_ERROR);
    }

    const int raised = CellLevel(data.AbilityLevels, cell) + 1;
    // A shorter saved list is filled up with zeros, so that the write below stays in bounds.
    if (std::ssize(data.AbilityLevels) < CELL_COUNT) {
        data.AbilityLevels.resize(CELL_COUNT);
    }
    data.AbilityLevels[cell] = raised;
    // The card is removed only after payment, so a failed payment leaves the same card for the
    // next try.
    data.AbilityCandidateList.pop_back();
    state.Awakening().UpdateCharacterAwakeStat();
    services.Save(LocalSaveDataType::STAT);
    return true;
}

void AwakeningAbilityRules::ShowResetCharacterAwakeAbility(DrawError error) const {
    using enum CanResetCharacterAwakeAbilityErrorType;

    ShowErrorNotice(services, error,
                    {
                        {NEED_TO_AWAKE_CHARACTER,
                         TextWith{ABILITIES_CLOSED_TEXT, GameVariables::CharacterAwakeAbilityActivateLevel}},
                        {NOT_ENOUGH_COST, LackOf{GameVariables::CharacterAwakeAbilityCostId}},
                        {IS_MAX_ABILITY_LEVEL, ABILITIES_FULL_TEXT},
                        {TABLE_ERROR, TABLE_ERROR_TEXT},
                        {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                    },
                    UNDEFINED_ERROR_TEXT);
}

bool AwakeningAbilityRules::AreOpen(PromotionType type) const {
    return state.Awakening().GetCharacterAwake(type) >= GameVariables::CharacterAwakeAbilityActivateLevel;
}

}  // namespace ember
