/*
 * Registering a weapon in the collection book is tested here, from the opening of a slot to its
 * reward and lasting stat. A slot belongs to an item and an upgrade level, and it opens from the
 * highest level ever reached, kept in maxEquipmentUpgradeValueMap, not from the pieces held now.
 * AddCollection sets a flag in the item's RegiInfos, which is indexed by level, and the counts and
 * stat totals are derived from these flags. Several tests write such records directly to show that
 * table rows and slot levels decide what a flag is worth.
 */
#include "player/rules/collection/CollectionRules.h"
#include "tables/rows/ItemRows.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;

class CollectionRulesTest : public EquipmentTest {
protected:
    CollectionRulesTest() {
        EditRow(TableManager::ItemInfoTable(), WEAPON_1, [](ItemInfoData& row) { row.SellPrice = 100; });
        // The three values are powers of ten, so each digit of a total tells which slot was
        // counted: 1 for level 0, 10 for level 4 and 100 for level 10.
        EditRow(TableManager::CollectionInfoTable(), WEAPON_1, [](CollectionInfoData& row) {
            row.StatType = StatType::ADD_STR;
            row.StatValue0 = 1;
            row.StatValue4 = 10;
            row.StatValue10 = 100;
        });
    }

    // AddCollection reports what it paid through rewardId and reward, which keep their values
    // between calls.
    bool Register(int upgrade) { return collection.AddCollection(WEAPON_1, upgrade, true, rewardId, reward); }

    CollectionRules& collection = state.Collection();
    int64_t rewardId = 0;
    Decimal reward;
};

TEST_F(CollectionRulesTest, ASlotOpensOnceAnyPieceReachedItsLevelAndNeedsNoPieceHeld) {
    // The piece is removed again before anything is asked, so only the remembered level 7 can open
    // the slots.
    const int64_t dbKey = AddPiece(WEAPON_1, 7);
    state.Equipment().RemoveEquipment(dbKey, LogSourceType::disassemble);

    for (const int upgrade : {0, 4, 5, 6, 7}) {
        EXPECT_TRUE(collection.CanRegisterCollection(WEAPON_1, upgrade)) << upgrade;
    }
    // Levels 1 to 3 have been passed but have no slot of their own; 8 and above were not reached.
    for (const int upgrade : {1, 2, 3, 8, 10, 11}) {
        EXPECT_FALSE(collection.CanRegisterCollection(WEAPON_1, upgrade)) << upgrade;
    }
    // No piece of this weapon was ever added, so not even its level 0 slot is open.
    EXPECT_FALSE(collection.CanRegisterCollection(WEAPON_3));
}

TEST_F(CollectionRulesTest, ASavedUpgradeFarPastTheSlotsLooksOnlyAtTheSlots) {
    // A search for an open slot has to walk the slot levels and compare each with the saved value.
    // Counting up to INT_MAX itself would take very long or overflow.
    records.maxEquipmentUpgradeValueMap.Set(WEAPON_1, INT_MAX);
    EXPECT_TRUE(collection.CanRegisterCollection(WEAPON_1));
    for (const int upgrade : GameVariables::CollectionItemUpgradeValues) {
        ASSERT_TRUE(Register(upgrade)) << upgrade;
    }
    // Without a level the question is whether any slot can still be registered; with every slot
    // taken the answer turns to false.
    EXPECT_FALSE(collection.CanRegisterCollection(WEAPON_1));
}

TEST_F(CollectionRulesTest, TheRewardIsAQuarterOfThePriceAtThatLevel) {
    // SellPrice is 100, so a quarter is 25, and level 5 still pays the same. Levels 6 and 7 pay 76
    // and 232 because the price climbs with the upgrade.
    EXPECT_EQ(collection.GetCollectionReward(WEAPON_1, 0), 25);
    EXPECT_EQ(collection.GetCollectionReward(WEAPON_1, 5), 25);
    EXPECT_EQ(collection.GetCollectionReward(WEAPON_1, 6), 76);
    EXPECT_EQ(collection.GetCollectionReward(WEAPON_1, 7), 232);
}

TEST_F(CollectionRulesTest, RegisteringPaysOnceAndAddsTheSlotsStatForGood) {
    AddPiece(WEAPON_1, 10);
    // The reference is taken before the first registration, so it sees the events as they arrive.
    const auto& registered = services.Collect<RegisterCollectionItemEventData>();

    ExpectChangesMarked([&] { EXPECT_TRUE(Register(4)); });
    EXPECT_EQ(rewardId, BLUE_GEM);
    EXPECT_EQ(CountOf(BLUE_GEM), 25);
    EXPECT_TRUE(Register(10));
    EXPECT_TRUE(Register(0));
    // Slot 4 is already taken: the second try pays nothing and posts no event, which is why three
    // events are expected below.
    ExpectNoChange([&] { EXPECT_FALSE(Register(4)); });

    // Levels 0, 4 and 10 add 1 + 10 + 100 = 111, in whatever order they were registered.
    EXPECT_EQ(collection.GetCollectionTotalStat(StatType::ADD_STR), 111);
    EXPECT_EQ(collection.GetCompleteCollectionCount(), 3);
    ASSERT_EQ(registered.size(), 3u);
    EXPECT_EQ(registered.front().CollectionId, WEAPON_1);

    const auto reloaded = Reloaded();
    // Only the flags are saved; the total has to be built from them after loading.
    reloaded->Collection().UpdateCollectionStat();
    EXPECT_EQ(reloaded->Collection().GetCollectionTotalStat(StatType::ADD_STR), 111);
}

TEST_F(CollectionRulesTest, AHiddenRowIsNeitherRegisteredNorCounted) {
    // The count is taken before the row is hidden, since it is read from the tables on each call.
    // One row accounts for eight slots.
    const int shown = CollectionRules::GetTotalCollectionCount();
    EditRow(TableManager::CollectionInfoTable(), WEAPON_1, [](CollectionInfoData& row) { row.Show = false; });
    AddPiece(WEAPON_1, 10);

    EXPECT_FALSE(collection.CanRegisterCollection(WEAPON_1));
    EXPECT_EQ(CollectionRules::GetTotalCollectionCount(), shown - 8);
    EXPECT_FALSE(collection.CanReceiveCollectionReward());
}

TEST_F(CollectionRulesTest, ARowWithoutItsItemIsNotCountedAmongTheSlots) {
    const int shown = CollectionRules::GetTotalCollectionCount();
    // The row is shown but its ItemId has no row in the item table, so it must not add eight slots
    // that nobody could fill.
    constexpr int64_t NO_ITEM = 999'999;
    PutRows(TableManager::CollectionInfoTable(), {{.ItemId = NO_ITEM, .Show = true}});
    EXPECT_EQ(CollectionRules::GetTotalCollectionCount(), shown);
}

TEST_F(CollectionRulesTest, ASavedRecordCountsOnlyItsFlagsAtTheLevelsThatHaveASlot) {
    UserCollectionInfo saved(WEAPON_1);
    // Flags for levels 0 to the maximum need maximum + 1 entries, so four of these lie past the
    // end. They are ignored, as are the set flags at levels without a slot, such as 1 to 3.
    saved.RegiInfos.assign(GameVariables::MaxCollectionUpgradeLevel + 5, true);
    records.collectionMap.Add(WEAPON_1, saved);
    EXPECT_EQ(collection.GetCompleteCollectionCount(),
              static_cast<int>(GameVariables::CollectionItemUpgradeValues.size()));
}

TEST_F(CollectionRulesTest, AShortRecordFromAnOldSaveGrowsToTakeASlot) {
    AddPiece(WEAPON_1, 10);
    UserCollectionInfo old(WEAPON_1);
    // This record has room for level 0 only. Registering level 10 must lengthen it before setting
    // the flag and keep the old one, which gives 1 + 100 = 101.
    old.RegiInfos = {true};
    records.collectionMap.Add(WEAPON_1, old);

    EXPECT_TRUE(Register(10));
    EXPECT_TRUE(collection.IsRegisteredCollection(WEAPON_1, 10));
    EXPECT_EQ(collection.GetCollectionTotalStat(StatType::ADD_STR), 101);
}

// A record whose row the book no longer lists is left out of the count, as it is of the total.
TEST_F(CollectionRulesTest, ARecordOfNoListedRowCountsNoLevel) {
    constexpr int64_t NO_ROW = 999'998;
    constexpr int64_t NO_ITEM = 999'999;
    PutRows(TableManager::CollectionInfoTable(), {{.ItemId = NO_ITEM, .Show = true}});
    EditRow(TableManager::CollectionInfoTable(), WEAPON_1, [](CollectionInfoData& row) { row.Show = false; });
    // Three ways for a row to be unlisted: there is none, its item is missing, or it is hidden.
    // Each record has all its flags set, so a single missed check would make the count differ from
    // 0.
    for (const int64_t collectionId : {NO_ROW, NO_ITEM, WEAPON_1}) {
        UserCollectionInfo saved(collectionId);
        saved.RegiInfos.assign(GameVariables::MaxCollectionUpgradeLevel + 1, true);
        records.collectionMap.Add(collectionId, saved);
    }

    EXPECT_EQ(collection.GetCompleteCollectionCount(), 0);
}

// Only the levels that can be registered count: else a damaged record would finish missions out of nothing.
TEST_F(CollectionRulesTest, ASavedRecordCountsNoMoreThanItsLevels) {
    UserCollectionInfo damaged(WEAPON_1);
    damaged.RegiInfos.assign(40, true);
    records.collectionMap.Add(WEAPON_1, damaged);

    EXPECT_EQ(collection.GetCompleteCollectionCount(),
              std::ssize(GameVariables::CollectionItemUpgradeValues));
}

}  // namespace
}  // namespace ember
