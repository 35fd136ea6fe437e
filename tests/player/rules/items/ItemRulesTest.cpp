/*
 * Checks how items are counted, gained, spent, drawn and repaired, and what each change sends to
 * the log, the events and the outside services. The fixture puts a small set of ids into the
 * tables, two of which share one currency, and installs a fake that keeps the options of a spend.
 * A test then plays the backend itself by running the kept callback or refusal. The last fixture
 * leaves the currency table as loaded, to check goods that share a type without sharing a count.
 */
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/EventRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t GEM = GameVariables::GemItemId;
constexpr int64_t FREE_GEM = 880001;
constexpr int64_t ORE = 880002;
constexpr int64_t POTION = 880003;
constexpr int64_t SWORD = 880004;
constexpr int64_t STONE = 880005;
constexpr int64_t BOX = 880006;
constexpr int64_t UNKNOWN = 880099;
constexpr int GROUP = 8800;
constexpr LogSourceType SOURCE = LogSourceType::store;

// Keeps what it is given and runs neither callback, so a spend stays open until the test answers
// it. The id and the amount are dropped, which leaves the tag as the place where the amount can be
// seen.
struct FakeItemServices : ItemServices {
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        consumes.push_back(std::move(options));
        co_return;
    }

    void CountChallengeKeys(int64_t count) override { challengeKeys += count; }

    std::vector<SpendOptions> consumes;
    int64_t challengeKeys = 0;
};

struct FakeAnalytics : AnalyticsServices {
    void LogCurrencyEarn(const CurrencyChange& change) override { totalsAfter.push_back(change.after); }

    std::vector<double> totalsAfter;
};

class ItemRulesTest : public PlayerTest {
protected:
    ItemRulesTest() {
        // UNKNOWN gets no row on purpose. STONE and BOX lead to their own tables through a LinkId
        // of GROUP.
        PutRows(
            TableManager::ItemInfoTable(),
            {{.Id = GOLD, .Type = ItemType::COST},
             {.Id = GEM, .Type = ItemType::COST},
             {.Id = FREE_GEM, .Type = ItemType::COST},
             {.Id = ORE, .Type = ItemType::MATERIAL},
             {.Id = POTION, .Type = ItemType::CONSUMABLE},
             {.Id = SWORD, .Type = ItemType::WEAPON},
             {.Id = STONE, .Type = ItemType::SKILL_STONE, .LinkId = GROUP},
             {.Id = BOX, .Type = ItemType::NORMAL, .LinkType = ItemLinkType::GACHA_ITEM, .LinkId = GROUP}});
        PutRows(TableManager::SkillStoneInfoTable(), {{.Id = GROUP}});
        // With both ids under RedGem, a count or a spend of GEM can reach FREE_GEM too.
        shared.currencyData.Replace({{.currencyType = vantel::CurrencyType::RedGem, .key = FREE_GEM},
                                     {.currencyType = vantel::CurrencyType::RedGem, .key = GEM}});
    }

    // The group holds this one row, so a chance above 0 makes the draw certain and the tests need
    // no seed. The Id stays the same, so a later call replaces the prize.
    static void PutPrize(int64_t itemId, double count, int chance) {
        PutRows(TableManager::GachaItemBoxInfoTable(), {{.Id = GROUP,
                                                         .GroupNo = GROUP,
                                                         .ItemId = itemId,
                                                         .Upgrade = 4,
                                                         .ItemCount = count,
                                                         .Chance = chance}});
    }

    std::vector<int> UpgradesOfPieces() const {
        std::vector<int> upgrades;
        for (const auto& [key, piece] : records.equipmentMap) {
            upgrades.push_back(piece.Upgrade);
        }
        return upgrades;
    }

    ItemRules& items = state.Items();
    FakeItemServices& outside = services.Install<ItemServices, FakeItemServices>();
    int grants = 0;
    // Passed as the callback of a spend, so that grants tells how often the goods were handed out.
    std::function<void()> grant = [this] { ++grants; };
};

TEST_F(ItemRulesTest, GainsAndSpendsAreCountedLoggedAndAnnounced) {
    // Taken before the first change, because it fills as the events are sent. The two changes of
    // GOLD leave two entries, and the gain of ORE, a material, adds none.
    const auto& costs = services.Collect<UpdateCostValueEventData>();

    ExpectChangesMarked([&] { items.AddItemCount(GOLD, 100, SOURCE); });
    ExpectChangesMarked([&] { EXPECT_TRUE(items.UseItem(GOLD, 30, SOURCE, {.callback = grant})); });
    items.AddItemCount(ORE, 1, SOURCE);

    EXPECT_EQ(CountOf(GOLD), 70);
    EXPECT_EQ(grants, 1);
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs.back().CostValue, 70);
    // ORE is the second item to get a record, and its key follows that order.
    EXPECT_EQ(items.GetUserItemInfo(ORE)->DBKey, 2);

    const ActivityLogRules& log = state.ActivityLog();
    EXPECT_EQ(log.GetUserActivityLogData(ActivityType::ADDED_GOLD_COUNT), 100);
    EXPECT_EQ(log.GetUserActivityLogData(ActivityType::USED_GOLD_COUNT), 30);
    EXPECT_EQ(log.GetUserAddedTotalItemCount(ORE), 1);
    EXPECT_EQ(log.GetUserUsedTotalItemCount(GOLD), 30);
}

TEST_F(ItemRulesTest, ARefusalChangesNothingAndGrantsNothing) {
    Give(GOLD, 10);

    // In turn: more than is held, a negative price, a tagged price with nothing held, a negative
    // gain and an id without a row. The tagged one must fail before it reaches the backend, which
    // is why consumes stays empty.
    ExpectNoChange([&] {
        EXPECT_FALSE(items.UseItem(GOLD, 11, SOURCE, {.callback = grant}));
        EXPECT_FALSE(items.UseItem(GOLD, -1, SOURCE, {.callback = grant}));
        EXPECT_FALSE(items.UseItem(GEM, 1, SOURCE, {.tag = "summon", .callback = grant}));
        EXPECT_EQ(items.AddItemCount(GOLD, -20, SOURCE), nullptr);
        EXPECT_EQ(items.SetItem(UNKNOWN, 5), nullptr);
    });

    EXPECT_EQ(grants, 0);
    EXPECT_THAT(outside.consumes, IsEmpty());
    EXPECT_THAT(services.events, IsEmpty());
}

TEST_F(ItemRulesTest, AFractionDoesNotSurviveTheNextGain) {
    items.AddItemCount(ORE, 1.5_m, SOURCE);
    EXPECT_EQ(items.GetItemCount(ORE), 1);
    // The record itself loses the fraction: 1.5 and 1 leave 2, not 2.5.
    EXPECT_EQ(items.AddItemCount(ORE, 1, SOURCE)->Count, 2);
}

TEST_F(ItemRulesTest, ACurrencyIsCountedAndSpentAcrossItsKeys) {
    Give(FREE_GEM, 100);
    // GEM has no record yet, and until it has one its count leaves the free gems out.
    EXPECT_EQ(items.GetItemCount(GEM), 0);

    Give(GEM, 80);
    EXPECT_EQ(items.GetItemCount(GEM), 180);
    // isSingle keeps the spend to GEM itself, whose 80 do not cover 150.
    EXPECT_FALSE(items.UseItem(GEM, 150, SOURCE, {.isSingle = true}));
    // The free gems go first: 100 of them and 50 of GEM leave 0 and 30.
    EXPECT_TRUE(items.UseItem(GEM, 150, SOURCE));

    EXPECT_EQ(items.GetUserItemInfo(FREE_GEM)->Count, 0);
    EXPECT_EQ(CountOf(GEM), 30);
}

// Free gems taken with the paid ones go back as free gems: a refusal turns nothing into paid gems.
TEST_F(ItemRulesTest, ARefusedSpendAcrossKeysGivesEachKeyBackWhatItPaid) {
    Give(FREE_GEM, 100);
    Give(GEM, 80);

    EXPECT_TRUE(items.UseItem(GEM, 150, SOURCE, {.tag = "summon", .callback = grant}));
    ASSERT_EQ(outside.consumes.size(), 1u);
    // The spend took 100 free gems and 50 of GEM. Had the whole 150 gone back to GEM, the counts
    // would read 0 and 180.
    outside.consumes[0].RunOnRefused();

    EXPECT_EQ(CountOf(FREE_GEM), 100);
    EXPECT_EQ(CountOf(GEM), 80);
    EXPECT_EQ(grants, 0);
}

TEST_F(ItemRulesTest, PaidGemsLeaveTheGrantToTheBackend) {
    Give(GEM, 100);

    // Without a tag the spend succeeds, but it neither runs the callback nor reaches the backend.
    // The one entry in consumes below comes from the tagged spend.
    EXPECT_TRUE(items.UseItem(GEM, 10, SOURCE, {.callback = grant}));
    EXPECT_TRUE(
        items.UseItem(GEM, 25, SOURCE, {.instantPackageDataId = 3, .tag = "summon", .callback = grant}));

    EXPECT_EQ(grants, 0);
    ASSERT_EQ(outside.consumes.size(), 1u);
    // The price is joined to the tag, so summon and 25 give summon_25.
    EXPECT_EQ(outside.consumes[0].tag, "summon_25");
    EXPECT_EQ(outside.consumes[0].instantPackageDataId, 3);

    outside.consumes[0].RunCallback();
    EXPECT_EQ(grants, 1);
}

TEST_F(ItemRulesTest, EveryCurrencyThatTheBackendCountsIsPaidThroughItWhenTagged) {
    PutRows(TableManager::ItemInfoTable(), {{.Id = ORE, .Type = ItemType::COST}});
    // isSync makes ORE a currency that the backend counts. POTION gets no currency row, so its
    // tagged spend is settled in the game.
    shared.currencyData.Replace({{.isSync = true, .key = ORE}});
    Give(ORE, 100);
    Give(POTION, 100);

    EXPECT_TRUE(items.UseItem(POTION, 10, SOURCE, {.tag = "cook", .callback = grant}));
    EXPECT_EQ(grants, 1) << "a currency that the game counts pays at once";
    EXPECT_TRUE(items.UseItem(ORE, 10, SOURCE, {.callback = grant}));
    EXPECT_EQ(grants, 2) << "untagged, a route of the backend took the price already";
    EXPECT_TRUE(items.UseItem(ORE, 30, SOURCE, {.tag = "cook", .callback = grant}));
    EXPECT_EQ(grants, 2);
    ASSERT_EQ(outside.consumes.size(), 1u);
    EXPECT_EQ(outside.consumes[0].tag, "cook_30");

    // A refusal gives the price back, and the goods never come.
    EXPECT_EQ(CountOf(ORE), 60);
    outside.consumes[0].RunOnRefused();
    EXPECT_EQ(CountOf(ORE), 90);
    EXPECT_EQ(grants, 2);
}

TEST_F(ItemRulesTest, SomeItemsDoMoreWhenUsed) {
    // Ties BOX to the running event, so that using 2 boxes pays out 2 ORE, the event shop's
    // currency.
    Edit(shared.routineEventData, [](auto& event) {
        event.eventBoxId = BOX;
        event.eventShopCostId = ORE;
    });
    for (const int64_t id :
         {BOX, GameVariables::ChallengeKeyItemId, GameVariables::AdPassId, GameVariables::TorchPassId}) {
        Give(id, 2);
    }

    items.UseItem(BOX, 2, SOURCE);
    items.UseItem(GameVariables::ChallengeKeyItemId, 2, SOURCE);
    items.UseItem(GameVariables::AdPassId, 1, SOURCE);
    items.UseItem(GameVariables::TorchPassId, 1, SOURCE);

    const UserSubInfo& sub = records.userSubDataInfo;
    EXPECT_EQ(CountOf(ORE), 2);
    EXPECT_EQ(outside.challengeKeys, 2);
    EXPECT_TRUE(sub.IsAdPassActivated);
    EXPECT_EQ(sub.MonthlyPassBoughtTimeTick, services.ServerTimeTick());
    EXPECT_THAT(sub.BuyStoreItemMap.Keys(),
                ElementsAre(GameVariables::AdPassStoreId, GameVariables::MonthlyPassStoreId));
    EXPECT_THAT(services.notices,
                ElementsAre(Localization::Dev(TextId{10241}), Localization::Dev(TextId{9947})));
}

TEST_F(ItemRulesTest, GainsFromFightingAreNotReported) {
    const auto& analytics = services.Install<AnalyticsServices, FakeAnalytics>();

    items.AddItemCount(GOLD, 5, LogSourceType::adventure);
    items.AddItemCount(GOLD, 2, SOURCE);

    // The 5 from the adventure is not reported but is still held, so the single report shows 5 +
    // 2.
    EXPECT_THAT(analytics.totalsAfter, ElementsAre(7));
}

TEST_F(ItemRulesTest, EquipmentComesAsPieces) {
    // A count of pieces is rounded up, so 2.5 gives three. The result is null because equipment
    // gets no counted record.
    EXPECT_EQ(items.AddItemCount(SWORD, 2.5_m, SOURCE), nullptr);

    EXPECT_THAT(UpgradesOfPieces(), ElementsAre(0, 0, 0));
    EXPECT_EQ(items.GetUserItemInfo(SWORD), nullptr);
}

TEST_F(ItemRulesTest, NoCountGrantsMorePiecesThanTheLargestBagHolds) {
    constexpr int64_t LARGEST_BAG = GameVariables::ExpanedMaxEquipmentCount;
    // The first count is just past the limit, the second is the largest that int64_t holds. The
    // cap therefore has to come before the count is narrowed or looped over.
    for (const Decimal count : {Decimal(LARGEST_BAG + 5), Decimal(std::numeric_limits<int64_t>::max())}) {
        // Empties the bag, so that the full count comes from the one call below.
        records.equipmentMap.Clear();
        items.AddItemCount(SWORD, count, SOURCE);
        EXPECT_EQ(records.equipmentMap.Count(), LARGEST_BAG);
    }
}

TEST_F(ItemRulesTest, ListsWhatIsHeldAndMarksWhatIsNew) {
    UserItemInfo* gold = items.SetItem(GOLD, 5);
    UserItemInfo* potion = items.SetItem(POTION, 1);
    // Half an item is stored but does not count as held, so ore is missing from the lists below
    // and is not marked as new. The earlier pointers must stay valid while records are added,
    // since they are compared and read afterwards.
    UserItemInfo* ore = items.SetItem(ORE, 0.5_m);

    EXPECT_THAT(items.GetUserItemList(), ElementsAre(gold, potion));
    EXPECT_THAT(items.GetUserItemList({ItemType::CONSUMABLE, ItemType::MATERIAL}), ElementsAre(potion));
    // A vector of int selects by item id, where the braced list above selects by type.
    EXPECT_THAT(items.GetUserItemList(std::vector<int>{GOLD}), ElementsAre(gold));

    EXPECT_TRUE(potion->IsNew);
    EXPECT_FALSE(ore->IsNew);
    ExpectChangesMarked([&] { items.SetItemNew(ore, true); });
    EXPECT_TRUE(ore->IsNew);
    ExpectNoChange([&] { items.SetItemNew(gold, true); });
}

TEST_F(ItemRulesTest, ASummonGroupGrantsEveryKnownRowAndListsAll) {
    PutRows(TableManager::SummonItemInfoTable(),
            {{.Id = GROUP + 1, .GroupNo = GROUP, .ItemId = UNKNOWN, .ItemCount = 1},
             {.Id = GROUP + 2, .GroupNo = GROUP, .ItemId = ORE, .ItemCount = 7},
             {.Id = GROUP + 3, .GroupNo = GROUP, .ItemId = SWORD, .Upgrade = 2, .ItemCount = 3},
             {.Id = GROUP + 4, .GroupNo = GROUP, .ItemId = STONE, .ItemCount = 3}});

    // The result lists all four rows, even the one whose item is unknown and is not granted.
    EXPECT_EQ(items.SummonItem(GROUP).value().size(), 4u);

    EXPECT_EQ(state.ActivityLog().GetUserAddedTotalItemCount(UNKNOWN), 0);
    EXPECT_EQ(CountOf(ORE), 7);
    // A summon row gives one piece at the row's Upgrade and does not multiply it by the ItemCount
    // of 3.
    EXPECT_THAT(UpgradesOfPieces(), ElementsAre(2));
    EXPECT_EQ(records.skillStoneMap.Count(), 1);
    // GROUP + 1 is the Id of a row, not a GroupNo, so no group is found and the result is empty.
    EXPECT_FALSE(items.SummonItem(GROUP + 1));
}

TEST_F(ItemRulesTest, ABoxGrantsOnePrizeOrNothing) {
    const auto expectRefusal = [&] { ExpectNoChange([&] { EXPECT_FALSE(items.UseGachaItemBox(BOX)); }); };
    PutPrize(SWORD, 2, 10);
    // The prize is ready, but no box is held.
    expectRefusal();

    Give(BOX, 1);
    EXPECT_EQ(items.UseGachaItemBox(BOX), SummonData(SummonItemType::ITEM, SWORD, 2, 4));
    // Unlike a summon row, a box multiplies equipment: a count of 2 gives two pieces, both at
    // upgrade 4.
    EXPECT_THAT(UpgradesOfPieces(), ElementsAre(4, 4));
    // Opening does not take the box away. The one still held also means that the refusals below
    // come from the prize and not from a missing box.
    EXPECT_EQ(CountOf(BOX), 1);

    // With a chance of 0 on the only row, there is nothing to draw.
    PutPrize(ORE, 2, 0);
    expectRefusal();
    // The row can be drawn, but its item is unknown, so the box must refuse before anything is
    // granted.
    PutPrize(UNKNOWN, 2, 10);
    expectRefusal();
}

TEST_F(ItemRulesTest, RepairsRetiredItemsAndMissingClears) {
    constexpr int64_t RETIRED = 408;
    constexpr int64_t TOWER = 88001;
    constexpr int64_t SIEGE = 88002;
    PutRows(TableManager::StageInfoTable(), {{.Id = 1, .ThemeId = TOWER, .StageNo = 1},
                                             {.Id = 2, .ThemeId = TOWER, .StageNo = 2},
                                             {.Id = 3, .ThemeId = TOWER, .StageNo = 3},
                                             {.Id = 4, .ThemeId = SIEGE, .StageNo = 1}});
    // The best stage stands for the ones before it too, so 2 implies that stages 1 and 2 were
    // cleared and says nothing of 3.
    records.userSubDataInfo.BestOrdealDungeonNormalStageId = 2;
    // The siege map holds a stage number for each theme, not a stage id. Number 1 of SIEGE is the
    // stage with Id 4, which is what the clear set must receive.
    records.siegeInfo.ClearMap[SIEGE] = 1;
    Give(RETIRED, 9);

    ExpectChangesMarked([&] { items.AdjustInvalidData(); });

    EXPECT_EQ(CountOf(RETIRED), 0);
    EXPECT_THAT(records.userStageInfo.ClearStageSet.ToVector(), ElementsAre(1, 2, 4));
}

// The repair takes away every retired id, so an item that the game still lists must not have one.
TEST_F(ItemRulesTest, TheRepairKeepsEveryItemThatTheGameLists) {
    std::vector<int64_t> held;
    // Runs over the loaded table and not over a fixed list, so an item added later under a retired
    // id fails here.
    for (const auto& [id, row] : TableManager::ItemInfoTable()) {
        // Equipment is held as pieces without a counted record, so CountOf could not check it.
        if (!state.Equipment().IsEquipmentItemType(id)) {
            Give(id, 1);
            held.push_back(id);
        }
    }

    items.AdjustInvalidData();

    for (const int64_t id : held) {
        EXPECT_EQ(CountOf(id), 1) << "item " << id;
    }
}

TEST_F(ItemRulesTest, ASnapshotCountsEachIdExactlyAndDropsEmptyRecords) {
    Give(FREE_GEM, 100);
    Give(GEM, 2.5_m);
    const auto snapshot = Snapshot();
    ItemRules& theirs = snapshot->Items();

    // The snapshot counts GEM alone and keeps the fraction, where the live rules pool both ids and
    // cut to whole numbers.
    EXPECT_EQ(theirs.GetItemCount(GEM), 2.5_m);
    // The 100 free gems do not help here: 2.5 of GEM falls short of 3.
    EXPECT_FALSE(theirs.UseItem(GEM, 3, SOURCE));
    EXPECT_TRUE(theirs.UseItem(GEM, 2.5_m, SOURCE));
    // A record spent down to zero is removed, whereas the live rules keep theirs at 0.
    EXPECT_EQ(theirs.GetUserItemInfo(GEM), nullptr);
    // The spend in the snapshot leaves the live state alone, which still counts 100 + 2.5, cut to
    // 102.
    EXPECT_EQ(items.GetItemCount(GEM), 102);
}

/// The currency table as it ships, which files many unrelated goods under one type.
class ShippedCurrencyTest : public PlayerTest {
protected:
    std::vector<int64_t> GoodsOfType(vantel::CurrencyType type) const {
        std::vector<int64_t> ids;
        for (const vantel::CurrencyData& row : shared.currencyData) {
            if (row.currencyType == type) {
                ids.push_back(row.key);
            }
        }
        return ids;
    }

    ItemRules& items = state.Items();
};

TEST_F(ShippedCurrencyTest, EachGoodOfAClassIsCountedAndSpentAlone) {
    constexpr int64_t SPEED_UP_TICKET = 20203;
    const std::vector<int64_t> goods = GoodsOfType(vantel::CurrencyType::ETC);
    ASSERT_GE(goods.size(), 13u);
    // Without the ticket among these goods, the spend below would prove nothing about the type.
    ASSERT_TRUE(std::ranges::count(goods, SPEED_UP_TICKET));
    for (size_t i = 0; i < goods.size(); ++i) {
        // The amounts run 5, 6, 7 and so on, so a count taken from a neighbour or summed over the
        // type would show.
        Give(goods[i], static_cast<int64_t>(i) + 5);
    }

    EXPECT_TRUE(items.UseItem(SPEED_UP_TICKET, 3, SOURCE));

    for (size_t i = 0; i < goods.size(); ++i) {
        // The ticket started at i + 5 and lost 3, which leaves i + 2. The other goods keep what
        // they were given.
        const Decimal held = static_cast<int64_t>(i) + (goods[i] == SPEED_UP_TICKET ? 2 : 5);
        EXPECT_EQ(items.GetItemCount(goods[i]), held) << "item " << goods[i];
    }
}

TEST_F(ShippedCurrencyTest, AGoodOfAClassIsCountedAsNoneWhenNoneIsHeld) {
    constexpr int64_t SOUL_TOWER_KEY = 20130;
    for (const int64_t id : GoodsOfType(vantel::CurrencyType::ETC)) {
        Give(id, 40);
    }
    // Give sets the count and does not add to it, so the key stands at 0 beside goods that hold
    // 40. Pooling by type would make the count positive and let the spend through.
    Give(SOUL_TOWER_KEY, 0);

    EXPECT_EQ(items.GetItemCount(SOUL_TOWER_KEY), 0);
    EXPECT_FALSE(items.UseItem(SOUL_TOWER_KEY, 1, SOURCE));
}

}  // namespace
}  // namespace ember
