/*
 * Checks which slot a rune goes into, and what happens to slots, stats and marks when runes are
 * worn, removed, locked or looked at. Runes are made with Own or OwnFull, whose returned key is
 * what the equipment calls take. Odd saves are set up by writing straight into the equipped map of
 * the records, and where such a save is about stats, UpdateRuneStat has to run before the total is
 * read. Calls that are to change the records run inside ExpectChangesMarked, and calls that are
 * not inside ExpectNoChange.
 */
#include "tests/player/rules/runes/RuneTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RuneEquipmentRulesTest : public RuneTest {
protected:
    // Gives rune ids and not keys, so two copies of one rune look the same here; where it matters
    // which copy stands first, compare DBKey.
    std::vector<int64_t> IdsOf(RuneType type) {
        std::vector<int64_t> ids;
        for (const UserRuneInfo* rune : equipment.GetUserRuneList(type)) {
            ids.push_back(rune->RuneId);
        }
        return ids;
    }
};

TEST_F(RuneEquipmentRulesTest, RunesFillTheFirstFreeSlotOfTheirType) {
    using enum RuneEquipType;

    const int64_t first = Own(COPPER_EARRING);
    const int64_t second = Own(SUNGOLD_EARRING);
    const int64_t third = Own(HEARTFIRE_EARRING);
    ExpectChangesMarked([&] { EXPECT_TRUE(equipment.EquipRune(first)); });
    // The first earring holds EAR_RING_1, so this one goes to EAR_RING_2. Wearing it again is
    // refused, as one rune takes one slot.
    EXPECT_TRUE(equipment.EquipRune(second));
    EXPECT_FALSE(equipment.EquipRune(second));

    // A worn rune is never replaced.
    ExpectNoChange([&] { EXPECT_FALSE(equipment.EquipRune(third)); });
    EXPECT_FALSE(equipment.EquipRune(77));

    // Frees EAR_RING_1 while EAR_RING_2 stays worn, so the third earring lands in slot 1 and the
    // second does not move up.
    EXPECT_TRUE(equipment.UnEquipRune(first));
    EXPECT_FALSE(equipment.UnEquipRune(first));
    EXPECT_TRUE(equipment.EquipRune(third));
    EXPECT_EQ(equipment.GetEquippedRuneMap().At(EAR_RING_1), third);
    EXPECT_EQ(equipment.GetEquippedRuneMap().At(EAR_RING_2), second);

    const int64_t necklace = Own(JADE_NECKLACE);
    EXPECT_TRUE(equipment.EquipRune(necklace));
    EXPECT_EQ(equipment.GetEquippedRuneMap().At(NECKLACE), necklace);
    // The slots must come back the same from the save, not just from the live state.
    EXPECT_EQ(Reloaded()->RuneEquipment().GetEquippedRuneMap(), equipment.GetEquippedRuneMap());
}

TEST_F(RuneEquipmentRulesTest, AnEmptiedRingSlotIsFilledFirst) {
    std::vector<int64_t> rings;
    for (int ring = 0; ring < 4; ++ring) {
        rings.push_back(Own(COPPER_RING));
        ASSERT_TRUE(equipment.EquipRune(rings.back()));
    }
    // The four rings fill the four ring slots in order, so taking out rings[0] leaves RING_1 as
    // the one free slot.
    ASSERT_TRUE(equipment.UnEquipRune(rings[0]));

    const int64_t newRing = Own(JADE_RING);
    EXPECT_TRUE(equipment.EquipRune(newRing));
    EXPECT_EQ(equipment.GetEquippedRuneMap().At(RuneEquipType::RING_1), newRing);

    // NONE is no wearable type, so it has no slots to offer.
    EXPECT_THAT(RuneEquipmentRules::GetAvailableRuneEquipType(RuneType::NONE), IsEmpty());
}

TEST_F(RuneEquipmentRulesTest, TheSlotsGivenOutAreACopy) {
    const int64_t dbKey = Own(COPPER_RING);
    ASSERT_TRUE(equipment.EquipRune(dbKey));

    auto slots = equipment.GetEquippedRuneMap();
    slots.Clear();
    EXPECT_TRUE(equipment.IsEquippedRune(dbKey));
}

TEST_F(RuneEquipmentRulesTest, ARemovedRuneLeavesItsSlotAndItsStats) {
    const int64_t dbKey = OwnFull(SUNGOLD_RING, {{StatType::ADD_STR, 4}});
    ASSERT_TRUE(equipment.EquipRune(dbKey));
    ASSERT_GT(runes.GetRuneTotalStat(StatType::ADD_STR), 0);

    // The rune is still worn here: RemoveRune empties its slot and takes its stats out of the
    // total, with no UnEquipRune before it.
    ExpectChangesMarked([&] { EXPECT_TRUE(equipment.RemoveRune(dbKey)); });
    EXPECT_FALSE(runes.HasRune(dbKey));
    EXPECT_FALSE(equipment.IsEquippedRune(dbKey));
    EXPECT_TRUE(equipment.GetEquippedRuneMap().empty());
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_STR), 0);
    EXPECT_FALSE(equipment.RemoveRune(dbKey));
}

TEST_F(RuneEquipmentRulesTest, ARuneThatTheSaveWearsInTwoSlotsGivesOnce) {
    const int64_t dbKey = OwnFull(SUNGOLD_RING, {{StatType::ADD_STR, 4}});
    ASSERT_TRUE(equipment.EquipRune(dbKey));
    const double once = runes.GetRuneTotalStat(StatType::ADD_STR);
    // Written into the records by hand, because EquipRune refuses a rune that is already worn.
    records.equippedRuneMap.Set(RuneEquipType::RING_2, dbKey);

    // The write above went past the equipment rules, so the totals have to be worked out again
    // before they can show a rune counted twice.
    runes.UpdateRuneStat();
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_STR), once);
}

TEST_F(RuneEquipmentRulesTest, ARuneThatTheSaveWearsInASlotThatIsNoneOfTheSevenGivesNothing) {
    const int64_t dbKey = OwnFull(SUNGOLD_RING, {{StatType::ADD_STR, 4}});
    // The cast makes a slot value outside the seven, as a damaged save might hold; the rune in it
    // must not reach the totals.
    records.equippedRuneMap.Set(static_cast<RuneEquipType>(20), dbKey);

    runes.UpdateRuneStat();
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_STR), 0);
}

// A slot that a save left to a rune it no longer holds shows empty, and no screen can free it.
TEST_F(RuneEquipmentRulesTest, ASlotOfARuneThatIsGoneCanBeFilledAgain) {
    const int64_t twice = Own(SUNGOLD_RING);
    ASSERT_TRUE(equipment.EquipRune(twice));
    // The rune now sits in RING_1 and RING_2, and after its removal neither slot may show it.
    records.equippedRuneMap.Set(RuneEquipType::RING_2, twice);
    ASSERT_TRUE(equipment.RemoveRune(twice));
    EXPECT_TRUE(equipment.GetEquippedRuneMap().empty());

    constexpr int64_t LOST_RUNE = 987654;
    // Fills all the ring slots with a key that no owned rune has. EquipRune must count such a slot
    // as free, or the new ring would be refused.
    for (const RuneEquipType slot : RuneEquipmentRules::GetAvailableRuneEquipType(RuneType::RING)) {
        records.equippedRuneMap.Set(slot, LOST_RUNE);
    }
    const int64_t ring = Own(COPPER_RING);
    EXPECT_TRUE(equipment.EquipRune(ring));
    EXPECT_EQ(equipment.GetEquippedRuneMap().At(RuneEquipType::RING_1), ring);
}

TEST_F(RuneEquipmentRulesTest, LocksAndNewMarksAreSaved) {
    const int64_t dbKey = Own(COPPER_RING);
    ExpectChangesMarked([&] { equipment.LockUserRune(dbKey, true); });
    EXPECT_TRUE(equipment.IsRuneLocked(dbKey));
    EXPECT_TRUE(Reloaded()->RuneEquipment().IsRuneLocked(dbKey));
    ExpectNoChange([&] { equipment.LockUserRune(77, true); });
    EXPECT_FALSE(equipment.IsRuneLocked(77));

    // A second new rune, so that ShowOffRuneReddotAll still has a mark to clear after the first
    // rune's mark is gone.
    Own(JADE_RING);
    ExpectChangesMarked([&] { equipment.ShowOffRuneReddot(&RuneOf(dbKey)); });
    EXPECT_FALSE(RuneOf(dbKey).IsNew);
    // The mark is already cleared, so a second look has nothing to save.
    ExpectNoChange([&] { equipment.ShowOffRuneReddot(&RuneOf(dbKey)); });
    ExpectNoChange([&] { equipment.ShowOffRuneReddot(nullptr); });

    ExpectChangesMarked([&] { equipment.ShowOffRuneReddotAll(); });
    for (const auto& [key, rune] : records.runeMap) {
        EXPECT_FALSE(rune.IsNew);
    }
}

TEST_F(RuneEquipmentRulesTest, TheListIsSortedByTypeGradeIdAndUpgrade) {
    Own(COPPER_RING);
    Own(JADE_NECKLACE);
    Own(HEARTFIRE_RING);
    Own(COPPER_EARRING);
    Own(JADE_RING);
    const int64_t upgraded = Own(JADE_RING);
    RuneOf(upgraded).Upgrade = 3;

    // NONE lists runes of every type. Earrings come before rings and rings before necklaces;
    // within the rings the grades fall from 6 over 2 to 1.
    EXPECT_THAT(IdsOf(RuneType::NONE), ElementsAre(COPPER_EARRING, HEARTFIRE_RING, JADE_RING, JADE_RING,
                                                   COPPER_RING, JADE_NECKLACE));
    // Both jade rings tie on type, grade and id, so the upgrade decides: +3 stands before +0.
    EXPECT_EQ(equipment.GetUserRuneList(RuneType::RING)[1]->DBKey, upgraded);
    EXPECT_THAT(IdsOf(RuneType::EAR_RING), ElementsAre(COPPER_EARRING));
}

}  // namespace
}  // namespace ember
