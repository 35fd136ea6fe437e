#pragma once

#include "player/records/RuneRecords.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/RuneRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {

/// Runes of every type at a few grades, six option stats whose value is their level, and a collection row for
/// the first ear ring.
class RuneTest : public PlayerTest {
protected:
    static constexpr int64_t GOLD = GameVariables::GoldItemId;
    static constexpr int64_t SHARD = GameVariables::ShardoftheAbyssItemId;

    static constexpr int64_t COPPER_EARRING = 101;  // Grade 1
    static constexpr int64_t SUNGOLD_EARRING = 105;
    static constexpr int64_t HEARTFIRE_EARRING = 106;
    static constexpr int64_t COPPER_RING = 201;
    static constexpr int64_t JADE_RING = 202;
    static constexpr int64_t SUNGOLD_RING = 205;
    static constexpr int64_t HEARTFIRE_RING = 206;
    static constexpr int64_t JADE_NECKLACE = 302;

    static constexpr StatType MAIN_STAT = StatType::ADD_POWER;
    static constexpr StatType OPTION_STATS[] = {StatType::ADD_STR, StatType::ADD_DEX, StatType::ADD_ACC,
                                                StatType::ADD_EVA, StatType::CRI_DMG, StatType::MOD_POWER};

    RuneTest();

    /// A new rune, with the options that its grade starts with.
    int64_t Own(int64_t runeId, int upgrade = 0);

    /// A rune at +30 with exactly these options.
    int64_t OwnFull(int64_t runeId, std::initializer_list<std::pair<StatType, int>> options);

    UserRuneInfo& RuneOf(int64_t dbKey) { return *runes.GetUserRuneInfo(dbKey); }

    RuneRules& runes = state.Runes();
    RuneEquipmentRules& equipment = state.RuneEquipment();
    RuneDrawRules& draws = state.RuneDraws();
    RuneInheritanceRules& inheritance = state.RuneInheritance();
    RuneCollectionRules& collection = state.RuneCollection();
};

}  // namespace ember
