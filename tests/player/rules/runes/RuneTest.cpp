/*
 * Builds the small tables that the rune cases run on, and the helpers that make runes for them.
 * The constructor swaps in rows with simple numbers, so that expected stats can be worked out by
 * hand. Own makes a rune through the rules, and OwnFull then sets its upgrade and options
 * directly.
 */
#include "tests/player/rules/runes/RuneTest.h"

namespace ember {
namespace {

// The main stat starts at ten times the grade and gains 2 per level, so grade 5 gives 50 at +0 and
// 110 at +30.
RuneInfoData RuneRow(int64_t id, RuneType type, int grade) {
    return {.Id = id,
            .RuneType = type,
            .Grade = grade,
            .StatType1 = StatType::ADD_POWER,
            .StatValue1 = 10.0 * grade,
            .StatValueAdd1 = 2};
}

}  // namespace

RuneTest::RuneTest() {
    using enum RuneType;

    ReplaceRows(TableManager::RuneInfoTable(), {});
    PutRows(TableManager::RuneInfoTable(),
            {RuneRow(COPPER_EARRING, EAR_RING, 1), RuneRow(SUNGOLD_EARRING, EAR_RING, 5),
             RuneRow(HEARTFIRE_EARRING, EAR_RING, 6), RuneRow(COPPER_RING, RING, 1),
             RuneRow(JADE_RING, RING, 2), RuneRow(SUNGOLD_RING, RING, 5), RuneRow(HEARTFIRE_RING, RING, 6),
             RuneRow(JADE_NECKLACE, NECKLACE, 2)});

    Table<RuneStatInfoData> options;
    for (const StatType type : OPTION_STATS) {
        // The value of an option equals its level, so an expected sum can be read straight from
        // the levels.
        for (int level = 1; level <= GameVariables::MaxRuneStatLevel; ++level) {
            const int64_t id = RuneRules::GetRuneStatIdByStatType(type, level);
            options.Add(
                id, {.Id = id, .Level = level, .StatType = type, .StatValue = static_cast<double>(level)});
        }
    }
    ReplaceRows(TableManager::RuneStatInfoTable(), options);

    ReplaceRows(TableManager::RuneCollectionInfoTable(), {});
    PutRows(TableManager::RuneCollectionInfoTable(), {{.RuneId = COPPER_EARRING,
                                                       .StatType = StatType::FINAL_DMG,
                                                       .BaseStatValue = 1,
                                                       .AddStatValue = 0.5,
                                                       .RewardId = GOLD,
                                                       .RewardCount = 100}});
}

// The new rune is taken to be the last key, so the id must have a row: for an unknown one nothing
// is added and the key would be wrong.
int64_t RuneTest::Own(int64_t runeId, int upgrade) {
    runes.AddRune(runeId, upgrade);
    return records.runeMap.Keys().back();
}

int64_t RuneTest::OwnFull(int64_t runeId, std::initializer_list<std::pair<StatType, int>> options) {
    const int64_t dbKey = Own(runeId);
    UserRuneInfo& rune = RuneOf(dbKey);
    // Written straight into the record, without a new total or power. Call this before the rune is
    // worn.
    rune.Upgrade = GameVariables::MaxRuneUpgradeLevel;
    rune.StatLevelMap.Clear();
    for (const auto& [type, level] : options) {
        rune.StatLevelMap.Add(type, level);
    }
    return dbKey;
}

}  // namespace ember
