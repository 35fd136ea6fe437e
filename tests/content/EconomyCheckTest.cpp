#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/AlchemyRows.h"
#include "tables/shared/BattlePassRows.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/ShopRows.h"
#include "tables/shared/SummonEventRows.h"
#include "tables/shared/VipRows.h"
#include "tables/types/MailType.h"
#include "tests/content/Content.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

// What the content sells and what it gives back: no offer may be a loop that pays more than it costs, no
// price that the server does not count may buy what it counts, and what a screen asks for must be on sale
// somewhere a player reaches.

namespace ember {
namespace {

using ContentCheck = EngineTest;
using vantel::ResetType;
using vantel::ShopType;
using ItemCounts = std::map<int64_t, double>;

constexpr int64_t BEAST_DEMON_TICKET_ID = 20231;

/// One thing a player can pay for, with what it brings at once.
struct Offer {
    std::string name;
    int64_t costId = 0;
    double cost = 0;
    ItemCounts grants;
    /// How many a Korean day allows; 0 when the limit is not daily.
    int dailyLimit = 0;
    /// Whether the server keeps it from being a way from a currency that it does not count to one that it
    /// counts: its route takes such a row off sale, or the server reckons the price itself.
    bool isGuarded = false;
};

/// A way to goods that takes several things, as a craft does.
struct Road {
    std::string name;
    /// The items that it takes, each a price.
    std::vector<int64_t> prices;
    /// Whether it takes what the server holds (an orb), which bounds it as a counted price does.
    bool takesWhatTheServerHolds = false;
    ItemCounts grants;
};

void AddBundle(ItemCounts& grants, int bundleId) {
    for (const vantel::MailBundleDto& line : MailbundleManager::GetMailBundle(bundleId)) {
        if (line.mailType == static_cast<int>(MailType::Normal)) {
            grants[line.itemId] += line.itemCount;
        }
    }
}

ItemCounts BundlesOf(const std::vector<int>& bundleIds) {
    ItemCounts grants;
    for (const int id : bundleIds) {
        AddBundle(grants, id);
    }
    return grants;
}

int DailyLimit(ResetType reset, int count) {
    return reset == ResetType::Daily ? count : 0;
}

void ReadBundles(const vantel::SharedStaticDataWrapper& shared) {
    for (const auto& bundle : shared.mailBundleData) {
        MailbundleManager::UpdateMailBundle(bundle.id, bundle.isGroup,
                                            bundle.isGroup ? bundle.bundleGroup : bundle.bundle);
    }
}

void AddSharedShops(const vantel::SharedStaticDataWrapper& shared, std::vector<Offer>& offers) {
    // These shops take off sale a row that sells a counted currency for one that the server does not count.
    for (const auto& row : shared.contentShopProductData) {
        offers.push_back({Format("contentShopProductData {0}", row.id), row.costKey, double(row.costValue),
                          BundlesOf({row.mailBundleId}),
                          DailyLimit(row.purchaseResetType, row.maxPurchaseCount), true});
    }
    for (const auto& row : shared.beastDemonEventPackageData) {
        offers.push_back({Format("beastDemonEventPackageData {0}", row.id), row.priceId,
                          double(row.priceAmount), BundlesOf({row.rewardMailBundleId}),
                          DailyLimit(row.resetType, row.sellCount), true});
    }
    for (const auto& row : shared.fishingEventStoreData) {
        offers.push_back({Format("fishingEventStoreData {0}", row.id), row.priceCurrencyId,
                          double(row.priceCurrencyAmount), BundlesOf({row.mailBundleId}),
                          DailyLimit(row.sellType, row.sellCount), true});
    }
    for (const auto& row : shared.summonEventShopProductData) {
        offers.push_back({Format("summonEventShopProductData {0}", row.id), row.priceCurrencyId,
                          double(row.priceCurrencyAmount), BundlesOf(row.mailBundleIds), 0, true});
    }
    for (const auto& row : shared.rankingEventRedgemProductData) {
        offers.push_back({Format("rankingEventRedgemProductData {0}", row.id), row.priceCurrencyId,
                          double(row.priceCurrencyAmount), BundlesOf(row.mailBundleIds)});
    }
    for (const auto& row : shared.guildShopProductData) {
        ItemCounts grants = BundlesOf(row.mailBundleIds);
        if (const StoreInfoData* store = TableManager::StoreInfoTable().TryGetValue(row.productId)) {
            grants[store->SellItemId] += store->SellItemCount;
        }
        offers.push_back({Format("guildShopProductData {0}", row.id), row.costKey, double(row.costValue),
                          grants, DailyLimit(row.purchaseResetType, row.maxPurchaseCount)});
    }
}

void AddPassesAndEntries(const vantel::SharedStaticDataWrapper& shared, std::vector<Offer>& offers) {
    for (const auto& row : shared.seasonPassData) {
        offers.push_back({Format("seasonPassData {0}", row.id), row.priceCurrencyId,
                          double(row.priceCurrencyAmount), BundlesOf(row.purchaseRewardMailBundleIds)});
    }
    for (const auto& row : shared.vipData) {
        offers.push_back({Format("vipData {0}", row.id), row.priceCurrencyId, double(row.priceCurrencyAmount),
                          BundlesOf(row.firstPurchaseRewardMailBundleIds)});
    }
    for (const auto& row : shared.battlePassData) {
        offers.push_back({Format("battlePassData {0}", row.id), row.costKey, double(row.costValue),
                          BundlesOf({row.mailBundleId})});
    }
    // The server reckons the tower's tickets from the days since the character was made.
    for (const auto& row : shared.finalTowerDungeonData) {
        offers.push_back({Format("finalTowerDungeonData {0}", row.id), row.enterCostId,
                          double(row.enterCostValue), BundlesOf({row.mailBundleId}), 0, true});
    }
    for (const auto& row : shared.guildDonationData) {
        ItemCounts grants;
        for (size_t i = 0; i < row.rewardIds.size() && i < row.rewardValues.size(); ++i) {
            grants[row.rewardIds[i]] += row.rewardValues[i];
        }
        offers.push_back(
            {Format("guildDonationData {0}", row.id), row.costId, double(row.costValue), grants});
    }
}

void AddStores(std::vector<Offer>& offers) {
    for (const auto& [id, row] : TableManager::StoreInfoTable()) {
        const int daily = row.LimitItemType == LimitItemType::DAY ? row.LimitItemCount : 0;
        offers.push_back({Format("StoreInfoTable {0}", id),
                          row.PaidItemId,
                          row.PaidItemCount,
                          {{row.SellItemId, row.SellItemCount}},
                          daily});
    }
    for (const auto& [id, row] : TableManager::BlackMarketInfoTable()) {
        const ItemCounts grants{{row.ItemId, row.Count}};
        offers.push_back({Format("BlackMarketInfoTable {0} for amethyst", id), GameVariables::AmethystId,
                          row.CostFreeGem, grants});
        offers.push_back({Format("BlackMarketInfoTable {0} for red gems", id), GameVariables::GemItemId,
                          row.CostRedgem, grants});
    }
}

/// Every offer of the shared tables and the game's stores; needs the game's tables loaded.
std::vector<Offer> OffersOf(const vantel::SharedStaticDataWrapper& shared) {
    ReadBundles(shared);
    std::vector<Offer> offers;
    AddSharedShops(shared, offers);
    AddPassesAndEntries(shared, offers);
    AddStores(offers);
    return offers;
}

/// Each offer that brings back as much of its price as it takes, or more.
Faults LoopsAmong(const std::vector<Offer>& offers) {
    Faults faults;
    for (const Offer& offer : offers) {
        const auto returned = offer.grants.find(offer.costId);
        if (offer.cost > 0 && returned != offer.grants.end() && returned->second >= offer.cost) {
            faults.push_back(Format("{0}: costs {1} of item {2} and gives back {3}", offer.name, offer.cost,
                                    offer.costId, returned->second));
        }
    }
    return faults;
}

std::set<int64_t> CountedCurrencies(const vantel::SharedStaticDataWrapper& shared) {
    std::set<int64_t> counted;
    for (const auto& currency : shared.currencyData) {
        if (currency.isSync) {
            counted.insert(currency.key);
        }
    }
    return counted;
}

/// The crafts, which take their materials and bring a result or a great success.
void AddCrafts(const vantel::SharedStaticDataWrapper& shared, std::vector<Road>& roads) {
    for (const auto& recipe : shared.alchemyData) {
        Road road{Format("alchemyData {0}", recipe.id),
                  {},
                  false,
                  BundlesOf({recipe.resultMailBundleId, recipe.greatSuccessMailBundleId})};
        for (const vantel::MailBundleDto& line :
             MailbundleManager::GetMailBundle(recipe.materialMailBundleId)) {
            if (line.mailType != static_cast<int>(MailType::Normal)) {
                road.takesWhatTheServerHolds = true;
            } else if (line.itemCount > 0) {
                road.prices.push_back(line.itemId);
            }
        }
        roads.push_back(road);
    }
}

/// The beast demon event's summon pass, which only the summons paid in tickets fill, since the server counts
/// no summon paid in what it does not count.
void AddSummonPasses(const vantel::SharedStaticDataWrapper& shared, std::vector<Road>& roads) {
    for (const auto& step : shared.beastDemonEventSummonPassData) {
        roads.push_back({Format("beastDemonEventSummonPassData {0}", step.id),
                         {BEAST_DEMON_TICKET_ID},
                         false,
                         BundlesOf({step.rewardMailBundleId})});
    }
}

/// The guide quests that count items spent, with the item each counts: the server checks a guide claim only
/// by level, day and order, so such a quest is a way from that item to its reward.
const std::map<vantel::MissionPassMissionType, int64_t> GUIDE_QUEST_SPENDS{
    {vantel::MissionPassMissionType::ExpPotion, GameVariables::ExpPotionItemId},
    {vantel::MissionPassMissionType::Mining, GameVariables::PickaxItemId},
};

void AddGuideQuests(const vantel::SharedStaticDataWrapper& shared, std::vector<Road>& roads) {
    for (const auto& quest : shared.newUserGuideEventQuestData) {
        if (const auto spend = GUIDE_QUEST_SPENDS.find(quest.questType); spend != GUIDE_QUEST_SPENDS.end()) {
            roads.push_back({Format("newUserGuideEventQuestData {0}", quest.id),
                             {spend->second},
                             false,
                             BundlesOf({quest.rewardMailBundleId})});
        }
    }
}

/// Every way to goods for a price, the offers that the server does not guard among them.
std::vector<Road> RoadsOf(const vantel::SharedStaticDataWrapper& shared) {
    std::vector<Road> roads;
    for (const Offer& offer : OffersOf(shared)) {
        if (!offer.isGuarded && offer.cost > 0) {
            roads.push_back({offer.name, {offer.costId}, false, offer.grants});
        }
    }
    AddCrafts(shared, roads);
    AddSummonPasses(shared, roads);
    AddGuideQuests(shared, roads);
    return roads;
}

/// Each road that brings a currency that the server counts for a price of which it counts nothing: the
/// server never saw that price earned.
Faults UncountedRoadsToCounted(const std::vector<Road>& roads, const std::set<int64_t>& counted) {
    Faults faults;
    for (const Road& road : roads) {
        const bool paidInCounted =
            road.takesWhatTheServerHolds || road.prices.empty() ||
            std::ranges::any_of(road.prices, [&](int64_t id) { return counted.contains(id); });
        for (const auto& [itemId, amount] : road.grants) {
            if (!paidInCounted && amount > 0 && counted.contains(itemId)) {
                faults.push_back(
                    Format("{0}: gives item {1}, which the server counts, for items it does not count",
                           road.name, itemId));
            }
        }
    }
    return faults;
}

/// How much of an item the offers that reset each day can bring in one day.
double DailySupplyOf(const std::vector<Offer>& offers, int64_t itemId) {
    double supply = 0;
    for (const Offer& offer : offers) {
        if (const auto granted = offer.grants.find(itemId); granted != offer.grants.end()) {
            supply += granted->second * offer.dailyLimit;
        }
    }
    return supply;
}

TEST_F(ContentCheck, NoOfferPaysBackAsMuchAsItCosts) {
    LoadShippedTables();
    EXPECT_THAT(LoopsAmong(OffersOf(*SharedTables())), testing::IsEmpty());

    // The event's packages once mailed more red gems than they took.
    const auto looping = SharedTables({
        {"beastDemonEventPackageData", R"([{"id": 0, "priceId": 102, "priceAmount": 100,
            "rewardMailBundleId": 101, "sellCount": 1, "resetType": 1}])"},
        {"mailBundleData", R"([{"id": 101, "isGroup": true,
            "bundleGroup": "[{\"itemId\": 102, \"itemCount\": 400}, {\"itemId\": 20216, \"itemCount\": 200}]"}])"},
    });
    EXPECT_THAT(LoopsAmong(OffersOf(*looping)),
                testing::Contains("beastDemonEventPackageData 0: costs 100 of item 102 and gives back 400"));
}

TEST_F(ContentCheck, NothingThatTheServerDoesNotCountBuysWhatItCounts) {
    LoadShippedTables();
    const auto shipped = SharedTables();
    EXPECT_THAT(UncountedRoadsToCounted(RoadsOf(*shipped), CountedCurrencies(*shipped)), testing::IsEmpty());

    // Gold made demon gems, the summon pass paid embers for a ticket that the server did not count, and the
    // guide paid demon gems for drinking potions that gold buys.
    const auto uncounted = SharedTables({
        {"currencyData", R"([{"key": 20007, "isSync": true}, {"key": 20129, "isSync": true}])"},
        {"alchemyData", R"([{"id": 0, "materialMailBundleId": 101, "resultMailBundleId": 102,
                             "greatSuccessMailBundleId": 102},
                            {"id": 1, "materialMailBundleId": 103, "resultMailBundleId": 102,
                             "greatSuccessMailBundleId": 102}])"},
        {"beastDemonEventSummonPassData", R"([{"id": 0, "missionValue": 1, "rewardMailBundleId": 104}])"},
        {"newUserGuideEventQuestData",
         R"([{"id": 0, "questType": 24, "questValue": 10, "rewardMailBundleId": 102},
            {"id": 1, "questType": 23, "questValue": 1, "rewardMailBundleId": 102}])"},
        {"mailBundleData",
         R"([{"id": 101, "isGroup": false, "bundle": "{\"itemId\": 100, \"itemCount\": 300}"},
            {"id": 102, "isGroup": false, "bundle": "{\"itemId\": 20007, \"itemCount\": 20}"},
            {"id": 103, "isGroup": true,
             "bundleGroup": "[{\"itemId\": 0, \"itemCount\": 1, \"mailType\": 4}, {\"itemId\": 100, \"itemCount\": 5}]"},
            {"id": 104, "isGroup": false, "bundle": "{\"itemId\": 20129, \"itemCount\": 10}"}])"},
    });
    EXPECT_THAT(
        UncountedRoadsToCounted(RoadsOf(*uncounted), CountedCurrencies(*uncounted)),
        testing::IsSupersetOf({
            "alchemyData 0: gives item 20007, which the server counts, for items it does not count",
            "beastDemonEventSummonPassData 0: gives item 20129, which the server counts, for items it "
            "does not count",
            "newUserGuideEventQuestData 0: gives item 20007, which the server counts, for items it does not "
            "count",
        }));
    EXPECT_THAT(UncountedRoadsToCounted(RoadsOf(*uncounted), CountedCurrencies(*uncounted)),
                testing::Not(testing::Contains(testing::HasSubstr("newUserGuideEventQuestData 1"))))
        << "clearing a field boss spends nothing";
    EXPECT_THAT(UncountedRoadsToCounted(RoadsOf(*uncounted), CountedCurrencies(*uncounted)),
                testing::Not(testing::Contains(testing::HasSubstr("alchemyData 1"))))
        << "an orb is a price that the server holds";
}

TEST_F(ContentCheck, AGrantOfLessThanThePriceIsNoLoop) {
    const std::vector<Offer> offers{
        {"even", 102, 500, {{102, 500}, {100, 1}}},
        {"less", 102, 500, {{102, 499}}},
        {"other", 102, 500, {{101, 5000}}},
        {"free", 102, 0, {{102, 10}}},
    };
    EXPECT_THAT(LoopsAmong(offers), testing::ElementsAre("even: costs 500 of item 102 and gives back 500"));
}

TEST_F(ContentCheck, EveryShopThatTheGameOpensSellsSomething) {
    const auto shared = SharedTables();
    std::set<ShopType> stocked;
    for (const auto& row : shared->contentShopProductData) {
        if (row.isService) {
            stocked.insert(row.shopType);
        }
    }
    for (const ShopType shop :
         {ShopType::Arena, ShopType::RankingEvent, ShopType::CovenantofBlood, ShopType::DemonSoul,
          ShopType::DemonGem, ShopType::DemonTownMine, ShopType::DemonTownLabyrinth, ShopType::BeastDemon}) {
        EXPECT_TRUE(stocked.contains(shop)) << "the " << EnumName(shop) << " shop has nothing in service";
    }
}

// The pass list ends with the free daily reward, which only a configured bundle fills.
TEST_F(ContentCheck, ThePassListHasAFreeDailyRewardThatExists) {
    const auto shared = SharedTables();
    const std::vector<int>& daily = shared->seasonPassConstData->dailyFreeRewardMailBundleIds;
    ASSERT_FALSE(daily.empty()) << "the pass list has no free daily reward to show";
    for (const int bundleId : daily) {
        EXPECT_TRUE(std::ranges::any_of(shared->mailBundleData,
                                        [bundleId](const auto& bundle) { return bundle.id == bundleId; }))
            << "mail bundle " << bundleId;
    }
}

// A mission pass level's experience is what completes it, so each level asks for more than the one before.
TEST_F(ContentCheck, EachMissionPassLevelAsksForExperience) {
    const auto shared = SharedTables();
    std::map<int, int> lastOfPass;
    for (const auto& level : shared->missionPassRewardData) {
        EXPECT_GT(level.levelUpExp, lastOfPass[level.missionPassId]) << "missionPassRewardData " << level.id;
        lastOfPass[level.missionPassId] = level.levelUpExp;
    }
}

// The battle pass shop's bar shows red gems alone, so a pass priced otherwise asks for what is not shown.
TEST_F(ContentCheck, EachBattlePassCostsTheRedGemsThatItsShopShows) {
    const auto shared = SharedTables();
    for (const auto& pass : shared->battlePassData) {
        EXPECT_EQ(pass.costKey, GameVariables::GemItemId) << "battlePassData " << pass.id;
    }
}

TEST_F(ContentCheck, EachDaysBasicBeastDemonSummonsCanBePaidFor) {
    LoadShippedTables();
    const auto shared = SharedTables();
    const auto& summons = *shared->beastDemonConstData;
    const std::vector<Offer> offers = OffersOf(*shared);

    EXPECT_GE(DailySupplyOf(offers, summons.dailyBasicSummonCurrencyKey),
              summons.dailyBasicSummonCurrencyAmount * summons.dailyBasicSummonCountLimit);
    EXPECT_GT(DailySupplyOf(offers, BEAST_DEMON_TICKET_ID), 0) << "the ticket has no daily source";
}

}  // namespace
}  // namespace ember
