/*
 * Exercises the beast demon model: the catalogue built from tables, the owned records built from
 * server lists, and the equip, promotion and orb links that tie them to other models. Small JSON
 * builders produce server answers, which tests either parse and hand straight to the model or
 * queue on the scripted network for an awaited request. The model's state is reached through
 * static members, so a test starts with a load that fills them. Updates then run on top of that
 * load, and the assertions compare the owned map, the worn one, the red dot marks and the
 * companion rules.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/orbs/Orb.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/models/preset/TransportSettingCache.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::IsEmpty;

// These are ids in the fixture's beastDemonData, and they equal the row positions there, which is
// why some tests also index the table with HOUND. The LOCKED row has isLock set and SHARD is the
// piece kind, type 0.
constexpr int HOUND = 0;
constexpr int LOCKED = 1;
constexpr int SHARD = 2;

// Doubled braces come out as single ones, and the flag is inserted as bare text, so the JSON holds
// a real boolean. Type 1 is a whole beast demon.
std::string Whole(int pkId, bool equipped = false) {
    return Format(R"({{"pkId":{0},"beastDemonId":0,"beastDemonType":1,"grade":1,"isEquipped":{1}}})", pkId,
                  equipped ? "true" : "false");
}

/// A list of those records, the equipped one marked as the list's too, with a bag holding more than its room.
std::string ListJson(const std::vector<std::string>& records) {
    std::string joined;
    std::string equipped = "null";
    for (const std::string& record : records) {
        joined += (joined.empty() ? "" : ",") + record;
        // The search is textual: a record must spell the flag without a space after the colon.
        // When several records are marked, the last one wins, and with none the field stays null.
        if (record.find(R"("isEquipped":true)") != std::string::npos) {
            equipped = record;
        }
    }
    return Format(R"({{"beastDemon":[{0}],"equippedBeastDemon":{1},
                       "characterStatus":{{"capacity":2,"beastDemonCount":3,"bagId":9}}}})",
                  joined, equipped);
}

ResponseGetBeastDemonList ListOf(const std::vector<std::string>& records) {
    return Json::Parse<ResponseGetBeastDemonList>(ListJson(records));
}

// The user member is initialised before the constructor body runs, so the manager exists before
// the tables are installed. Tests call Load after both, because the catalogue is built from those
// tables.
class BeastDemonTest : public SessionTest {
protected:
    BeastDemonTest() {
        VantelStaticData::Get().SetShared(SharedTables({
            {"beastDemonData", R"([{"id": 0, "grade": 1, "beastDemonType": 1, "orbCount": 2, "resId": 5},
                                   {"id": 1, "grade": 1, "beastDemonType": 1, "isLock": true},
                                   {"id": 2, "grade": 2, "beastDemonType": 0}])"},
            {"beastDemonBagExpansionData", R"([{"id": 0, "bagCount": 2, "costValue": 10},
                                               {"id": 1, "bagCount": 4, "costValue": 0}])"},
            {"beastDemonConstData", R"({"legendaryGradeReplaceCount": 2})"},
            {"orbData", R"([{"id": 0, "grade": 1}])"},
            {"presetData", R"([{"id": 0}])"},
            {"beastDemonPieceCraftData", R"([{"id": 0, "beastDemonId": 2, "obtainBeastDemonId": 0},
                                             {"id": 1, "beastDemonId": 2, "obtainBeastDemonId": 0,
                                              "upgradePieceAmount": 30}])"},
        }));
    }

    void Load(const std::vector<std::string>& records) { BeastDemon::Init(ListOf(records), {}); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(BeastDemonTest, TheCatalogueLeavesLockedRowsOutAndAPieceKindCarriesItsCount) {
    Load({Whole(3), R"({"pkId":4,"beastDemonId":2,"beastDemonType":0,"count":17,"isEquipped":true})"});
    // Loading the same answer twice shows that a load rebuilds the catalogue instead of appending:
    // three rows less the locked one give 2 entries, not 4.
    Load({Whole(3), R"({"pkId":4,"beastDemonId":2,"beastDemonType":0,"count":17,"isEquipped":true})"});
    EXPECT_EQ(BeastDemon::BeastDemons->size(), 2u);
    EXPECT_THROW(BeastDemon::GetBeastDemonCache(LOCKED), KeyNotFoundError);
    const BeastDemonCache& hound = BeastDemon::GetBeastDemonCache(HOUND);
    // The catalogue entry stands for the kind, not for an owned one. It reports -1 and not owned
    // even though pkId 3 of this very kind was loaded.
    EXPECT_EQ(hound.PkId(), -1);
    EXPECT_FALSE(hound.HasBeastDemon());
    EXPECT_EQ(hound.ResName(), "qx_beastDemon_5");
    const BeastDemonCache& shard = BeastDemon::GetBeastDemonCache(SHARD);
    EXPECT_EQ(shard.Count(), 17);
    // A piece is never worn, whatever its record says.
    EXPECT_FALSE(shard.IsEquip());
    EXPECT_FALSE(shard.IsPresetEquip());
    // Two craft rows name SHARD as their piece. The entry reached through the map must be the one
    // with id 1, which carries the amount 30.
    EXPECT_EQ(BeastDemon::BeastDemonPieceCraftIdMap->At(SHARD)->UpgradePieceAmount(), 30);
    // Grade 1 has two rows in the table, but the locked one is left out here too.
    EXPECT_EQ(BeastDemon::BeastDemonGradeMap->At(1).size(), 1u);
}

TEST_F(BeastDemonTest, ARecordOfAnUnknownKindIsLeftOutAndTheRestLoads) {
    // Id 99 has no row in beastDemonData. The bad record stands in the middle, so finding pkId 3
    // proves that loading went on past it.
    Load({Whole(1), R"({"pkId":2,"beastDemonId":99,"beastDemonType":1,"grade":1})", Whole(3)});
    EXPECT_EQ(BeastDemon::ObtainBeastDemons->size(), 2u);
    EXPECT_FALSE(BeastDemon::ObtainBeastDemonPkIdMap->Find(2));
    EXPECT_TRUE(BeastDemon::ObtainBeastDemonPkIdMap->Find(3));
}

// The kinds are named by id, which need not be their place in the table.
TEST_F(BeastDemonTest, AnOwnedBeastDemonTakesTheRowOfItsIdWhereverTheRowStands) {
    // Replaces the fixture's tables before the load. The row with id 7 stands at position 1, so
    // using the id as an index would miss it.
    VantelStaticData::Get().SetShared(SharedTables({
        {"beastDemonData", R"([{"id": 0, "grade": 1, "beastDemonType": 1},
                               {"id": 7, "grade": 3, "beastDemonType": 1, "resId": 9}])"},
        {"beastDemonBagExpansionData", R"([{"id": 0, "bagCount": 2, "costValue": 10}])"},
    }));
    Load({R"({"pkId":4,"beastDemonId":7,"beastDemonType":1,"grade":3})"});
    const BeastDemonCache& owned = *BeastDemon::ObtainBeastDemonPkIdMap->At(4);
    EXPECT_EQ(owned.Id(), 7);
    EXPECT_EQ(owned.Grade(), 3);
    EXPECT_EQ(owned.ResName(), "qx_beastDemon_9");
}

TEST_F(BeastDemonTest, OnlyWholeBeastDemonsNewSinceStartUpAreMarkedUntilOpened) {
    // What the first load brings counts as already known, so pkId 1 gets no mark now or in the
    // later updates.
    Load({Whole(1)});
    EXPECT_THAT(*BeastDemon::BeastDEmonRedDotPkIds, IsEmpty());
    // With the last argument true, newly owned ones are marked: pkId 2 was absent from the first
    // load and is the one added.
    BeastDemon::UpdateBeastDemonList(ListOf({Whole(1), Whole(2)}), {}, true);
    EXPECT_THAT(*BeastDemon::BeastDEmonRedDotPkIds, ElementsAre(2));
    // Spent since: the mark stays until it is opened.
    BeastDemon::UpdateBeastDemonList(ListOf({Whole(1)}), {}, true);
    EXPECT_THAT(*BeastDemon::BeastDEmonRedDotPkIds, ElementsAre(2));
    BeastDemon::RemoveNewBeastDemonList(2);
    EXPECT_THAT(*BeastDemon::BeastDEmonRedDotPkIds, IsEmpty());
}

TEST_F(BeastDemonTest, AnEquipRefetchKeepsTheOwnedCachesAndTheLastMarkedOneIsWorn) {
    Load({Whole(1), Whole(2)});
    // Holds the pointer itself, so the comparison below is about identity: screens or models that
    // keep a cache must see it updated in place rather than replaced.
    const std::shared_ptr<BeastDemonCache> first = BeastDemon::ObtainBeastDemonPkIdMap->At(1);
    BeastDemon::UpdateBeastDemonList(ListOf({Whole(1, true), Whole(2, true), Whole(3)}), {}, false);
    EXPECT_EQ(BeastDemon::ObtainBeastDemonPkIdMap->At(1), first);
    EXPECT_TRUE(first->IsEquip());
    // Both 1 and 2 are marked in their records, so both caches may read as equipped, but the
    // list's own equipped record is 2 and that one decides who is worn.
    EXPECT_EQ(BeastDemon::EquipBeastDemonCache->get()->PkId(), 2);
    // With the last argument false, the new pkId 3 becomes reachable through the map while the
    // owned list keeps its two entries.
    EXPECT_EQ(BeastDemon::ObtainBeastDemons->size(), 2u);
    EXPECT_TRUE(BeastDemon::ObtainBeastDemonPkIdMap->Find(3));

    // No record is marked, so the list's equipped field is null. The worn cache and the copy in
    // the companion rules must be cleared together.
    BeastDemon::UpdateBeastDemonList(ListOf({Whole(1), Whole(2)}), {}, false);
    EXPECT_EQ(*BeastDemon::EquipBeastDemonCache, nullptr);
    EXPECT_FALSE(user.Companions().EquippedBeastDemon().has_value());
}

TEST_F(BeastDemonTest, APresetNamingASpentBeastDemonRidesWithNone) {
    Load({Whole(1, true)});
    // This overload takes a single record instead of a list. Since pkId 8 is not owned, nothing is
    // worn afterwards, and pkId 1 loses the equipped state it was loaded with.
    BeastDemon::UpdateBeastDemonList(Json::Parse<BeastDemonDto>(Whole(8, true)));
    EXPECT_EQ(*BeastDemon::EquipBeastDemonCache, nullptr);
    EXPECT_FALSE(BeastDemon::ObtainBeastDemonPkIdMap->At(1)->IsEquip());
    EXPECT_FALSE(user.Companions().EquippedBeastDemon().has_value());

    // The same call with an owned pkId puts it back on, in both the cache and the companion rules.
    BeastDemon::UpdateBeastDemonList(Json::Parse<BeastDemonDto>(Whole(1, true)));
    EXPECT_EQ(user.Companions().EquippedBeastDemon()->pkId, 1);
    EXPECT_TRUE(BeastDemon::ObtainBeastDemonPkIdMap->At(1)->IsEquip());
}

TEST_F(BeastDemonTest, AnOrbOfASpentBeastDemonIsSkippedAndEachOrbIsSlottedOnce) {
    Load({Whole(1)});
    // Builds an orb set on the beast demon with the given pkId. The cache comes from table row 0
    // and a record whose equippedObjectPkId makes the link; the object id is simply given the same
    // number.
    const auto orbOn = [](int orbPkId, int beastDemonPkId) {
        return std::make_shared<OrbCache>(
            SharedData().orbData[0],
            std::make_shared<OrdDto>(OrdDto{.orbPkId = orbPkId,
                                            .equippedObjectType = 4,
                                            .equippedObjectId = beastDemonPkId,
                                            .equippedObjectPkId = beastDemonPkId}),
            nullptr);
    };
    Orb::ObtainOrbs->push_back(orbOn(5, 1));
    // Its beast demon was spent as material.
    Orb::ObtainOrbs->push_back(orbOn(6, 8));
    // The orb on pkId 8 has no owner in the map and must be passed over without a throw. The
    // second run checks that slotting starts afresh: pkId 1 ends with one orb, not two.
    EXPECT_NO_THROW(BeastDemon::SetOrbs());
    EXPECT_NO_THROW(BeastDemon::SetOrbs());
    EXPECT_EQ(BeastDemon::ObtainBeastDemonPkIdMap->At(1)->EquipOrbs().size(), 1u);
}

TEST_F(BeastDemonTest, TheCountersNeverGoBelowZeroAndTheBagReadsItsNearestStep) {
    Load({});
    const BeastDemonCharacterStatusCache& status = *BeastDemon::StatusCache;
    // The loaded status has capacity 2 and count 3, so the room is 2 - 3 = -1. Unlike the summon
    // and awakening counters below, the room may be negative, and the bag then counts as full.
    EXPECT_EQ(status.LeftBagCapacities(), -1);
    EXPECT_TRUE(status.CheckBagCapacityIsFull(1));
    // Step 9 is past the table: the last step, which costs nothing, so the bag is fully grown.
    EXPECT_TRUE(status.IsMax());
    const std::vector<BagExpansionData> steps = *BeastDemon::BagExpansionData;
    // A step before the table reads as the first one. That step costs 10, so the bag can still
    // grow.
    EXPECT_FALSE(BeastDemonCharacterStatusCache(BeastDemonCharacterStatus{.bagId = -3}, steps).IsMax());
    const BeastDemonCharacterStatusCache spent(
        BeastDemonCharacterStatus{
            .summonCount = 9, .fixedSummonCount = 4, .awakeningCount = 3, .fixedAwakeningCount = 1},
        steps);
    // 4 - 9 and 1 - 3 are both negative and are held at zero.
    EXPECT_EQ(spent.LeftSummonCount(), 0);
    EXPECT_EQ(spent.LeftAwakeningCount(), 0);
    // With no steps there is no nearest one to fall back on, so construction throws rather than
    // leaving a status without a step.
    EXPECT_THROW(BeastDemonCharacterStatusCache(BeastDemonCharacterStatus{}, {}), IndexOutOfRangeError);

    BeastDemonCache replaced(SharedData().beastDemonData[HOUND],
                             BeastDemonDto{.pkId = 1, .beastDemonType = 1, .replaceCount = 5});
    // The limit comes from legendaryGradeReplaceCount, which is 2 in the fixture; 2 - 5 is held at
    // zero.
    EXPECT_EQ(replaced.LimitReplaceCount(), 0);
    EXPECT_TRUE(BeastDemonCache().AwakeningAbilitySlot().empty());
}

TEST_F(BeastDemonTest, TheRoomLeftOfServerCountsFarApartStopsAtTheEndsOfAnInt) {
    Load({});
    const std::vector<BagExpansionData> steps = *BeastDemon::BagExpansionData;
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    // The plain subtraction leaves the range of int in both cases, which is undefined behaviour in
    // C++. MOST - (-5) must stop at MOST, and LEAST - 5 at LEAST.
    for (const auto& [capacity, held, left] : {std::tuple{MOST, -5, MOST}, std::tuple{LEAST, 5, LEAST}}) {
        const BeastDemonCharacterStatusCache status(
            BeastDemonCharacterStatus{.beastDemonCount = held, .capacity = capacity}, steps);
        EXPECT_EQ(status.LeftBagCapacities(), left) << capacity;
    }
}

// A count used below none, or at the far end of an int, must leave no more than the limit.
TEST_F(BeastDemonTest, WhatIsLeftOfALimitNeverPassesTheLimitWhateverTheServerCounted) {
    Load({});
    const std::vector<BagExpansionData> steps = *BeastDemon::BagExpansionData;
    constexpr int LEAST = std::numeric_limits<int>::min();
    // One column of results serves three counters because their limits are all 2: both fixed
    // counts here and the fixture's replace limit. A use of -5 would give 7 and is capped at 2; a
    // use of 3 would give -1 and is raised to 0.
    const struct {
        int used;
        int left;
    } cases[] = {{-5, 2}, {LEAST, 2}, {1, 1}, {3, 0}};
    for (const auto& c : cases) {
        const BeastDemonCharacterStatusCache status(BeastDemonCharacterStatus{.summonCount = c.used,
                                                                              .fixedSummonCount = 2,
                                                                              .awakeningCount = c.used,
                                                                              .fixedAwakeningCount = 2},
                                                    steps);
        EXPECT_EQ(status.LeftSummonCount(), c.left) << c.used;
        EXPECT_EQ(status.LeftAwakeningCount(), c.left) << c.used;
        const BeastDemonCache replaced(SharedData().beastDemonData[HOUND],
                                       BeastDemonDto{.pkId = 1, .beastDemonType = 1, .replaceCount = c.used});
        EXPECT_EQ(replaced.LimitReplaceCount(), c.left) << c.used;
    }
}

TEST_F(BeastDemonTest, AnAwakeningReplacesItsOwnSlotOrAddsIt) {
    BeastDemonCache held(SharedData().beastDemonData[HOUND], BeastDemonDto{.pkId = 1, .beastDemonType = 1});
    // The normal slot 0 and the extra slot 0 are different slots. The second call therefore adds
    // an entry, while the third finds the first one and turns its count from 1 into 3, leaving the
    // extra slot at 2.
    held.UpdateAwakening({.slotNumber = 0, .awakeningCount = 1}, false, 0);
    held.UpdateAwakening({.slotNumber = 0, .isExtraSlot = true, .awakeningCount = 2}, true, 0);
    held.UpdateAwakening({.slotNumber = 0, .awakeningCount = 3}, false, 0);
    ASSERT_EQ(held.AwakeningAbilitySlot().size(), 2u);
    EXPECT_EQ(held.AwakeningAbilitySlot()[0].awakeningCount, 3);
    EXPECT_EQ(held.AwakeningAbilitySlot()[1].awakeningCount, 2);
}

TEST_F(BeastDemonTest, APromotionUnmarksEveryBeastDemonItNamesAndTakesTheFreshList) {
    Load({Whole(1)});
    BeastDemon::UpdateBeastDemonList(ListOf({Whole(1), Whole(2), Whole(3), Whole(4)}), {}, true);
    ASSERT_THAT(*BeastDemon::BeastDEmonRedDotPkIds, ElementsAre(2, 3, 4));
    // The first attempt is refused by a non-zero successCode, so no list answer needs to be queued
    // for it.
    network->Answer("/beast-demon/7/promote/grade", R"({"successCode":1})");
    Await(BeastDemon::AsyncPromoteBeastDemonGrade(0, {{2}, {3}}));
    // Refused: nothing is unmarked and no list is fetched.
    EXPECT_THAT(*BeastDemon::BeastDEmonRedDotPkIds, ElementsAre(2, 3, 4));
    // The promotion path starts with this same prefix and was sent, yet the count is zero: SentTo
    // counts requests to the list path itself, not those below it.
    EXPECT_EQ(SentTo("/beast-demon/7/"), 0u);

    // Subscribing after the refused attempt keeps the count to the accepted one, which must notify
    // once although it refetches both the list and the collection.
    int changes = 0;
    BeastDemon::OnChange->Subscribe([&] { ++changes; });
    network->Answer("/beast-demon/7/promote/grade", "{}");
    network->Answer("/beast-demon/7/", ListJson({Whole(2), Whole(4)}));
    network->Answer("/beast-demon/7/collection", R"({"collection":[]})");
    EXPECT_TRUE(Await(BeastDemon::AsyncPromoteBeastDemonGrade(0, {{2}, {3}})).IsSuccess());
    // pkId 2 is still owned in the fresh list but was named in the promotion, so its mark goes as
    // well. pkId 4 was not named and keeps its mark.
    EXPECT_THAT(*BeastDemon::BeastDEmonRedDotPkIds, ElementsAre(4));
    EXPECT_EQ(BeastDemon::ObtainBeastDemons->size(), 2u);
    EXPECT_EQ(changes, 1);
}

TEST_F(BeastDemonTest, AnEquipSendsTheOwnIdAndAFailedOneChangesNothing) {
    Load({Whole(1)});
    // The transport setting is read through the current preset, so the presets have to be loaded,
    // with preset 31 equipped, before the lambda below is called.
    Preset::Init(
        Json::Parse<ResponseGetDemonPreset>(R"({"presetDemons":[]})"),
        Json::Parse<ResponseGetTransportPreset>(R"({"presetTransports":[{"presetTransportId":50}]})"),
        Json::Parse<ResponseGetMyPreset>(R"({"presets":[{"presetId":31,"isEquipped":true}]})"),
        Json::Parse<ResponseGetContentPreset>(R"({"presetContents":[]})"));
    // Looks the value up anew on each call, so a reading after a request is not taken from a
    // setting cache obtained before it.
    const auto transport = [] {
        return Preset::GetPresetCache()->GetTransportSettingCache()->BeastDemonPkId();
    };
    const int before = transport();
    const std::shared_ptr<BeastDemonCache> held = BeastDemon::ObtainBeastDemonPkIdMap->At(1);
    // A refusal must stop the whole chain: no list is fetched, the companion rules stay empty and
    // the transport setting keeps its earlier value.
    network->Answer("/beast-demon/7/equip/", R"({"successCode":20})");
    EXPECT_FALSE(Await(BeastDemon::AsyncEquipBeastDemon(held)).IsSuccess());
    EXPECT_EQ(SentTo("/beast-demon/7/"), 0u);
    EXPECT_FALSE(user.Companions().EquippedBeastDemon().has_value());
    EXPECT_EQ(transport(), before);

    // An empty object has no successCode and counts as success. The equip then refetches the list
    // and the collection, so both answers are queued first.
    network->Answer("/beast-demon/7/equip/", "{}");
    network->Answer("/beast-demon/7/", ListJson({Whole(1, true)}));
    network->Answer("/beast-demon/7/collection", R"({"collection":[]})");
    EXPECT_TRUE(Await(BeastDemon::AsyncEquipBeastDemon(held)).IsSuccess());
    // The refetch keeps the cache and only swaps its record.
    EXPECT_EQ(BeastDemon::EquipBeastDemonCache->get(), held.get());
    EXPECT_EQ(user.Companions().EquippedBeastDemon()->pkId, 1);
    // The transport setting now holds 1, the pkId of the worn one, rather than 0, the id of its
    // kind.
    EXPECT_EQ(transport(), 1);
}

TEST_F(BeastDemonTest, AFailuresNoticeFollowsItsCode) {
    // Code 0 is success and has no notice. Codes 16 and 21 share one text, as do 17 and 19, while
    // 20 has its own.
    const std::vector<std::pair<int, std::optional<int>>> cases{{0, std::nullopt}, {16, 11375}, {17, 31878},
                                                                {19, 31878},       {20, 31879}, {21, 11375}};
    for (const auto& [code, text] : cases) {
        // The text id is unwrapped to a plain number, so a missing notice and a wrong one both
        // show up in the comparison.
        const std::optional<TextId> shown = BeastDemon::ErrorTextOf(code);
        EXPECT_EQ(shown ? std::optional(shown->value) : std::nullopt, text) << code;
    }
}

// The server puts a spent beast demon's orbs back in the bag; the orb screens then offer them as free.
TEST_F(BeastDemonTest, APromotionThatSpendsABeastDemonWithAnOrbLeavesTheOrbInTheBag) {
    constexpr const char* ON_THE_MATERIAL = R"({"orbList":[{"orbPkId":5,"orbId":0,"isEquipped":true,
        "equippedObjectType":4,"equippedObjectId":0,"equippedObjectPkId":2}]})";
    constexpr const char* IN_THE_BAG = R"({"orbList":[{"orbPkId":5,"orbId":0,"equippedObjectType":-1,
        "equippedObjectId":-1,"equippedObjectPkId":-1}]})";
    Load({Whole(1), Whole(2)});
    // Orbs are loaded after the beast demons because slotting looks the owner up by pkId; the
    // assertion confirms that the orb sits on 2 before 2 is spent.
    Orb::Init(Json::Parse<ResponseGetOrbList>(ON_THE_MATERIAL));
    ASSERT_EQ(BeastDemon::ObtainBeastDemonPkIdMap->At(2)->EquipOrbs().size(), 1u);
    network->Answer("/beast-demon/7/promote/grade", "{}");
    network->Answer("/beast-demon/7/", ListJson({Whole(1)}));
    network->Answer("/beast-demon/7/collection", R"({"collection":[]})");
    // The promotion has to fetch the orbs as well as the beast demons. Without that request the
    // held orb record would go on naming pkId 2, which the fresh list no longer contains.
    network->Answer("/orb/7/", IN_THE_BAG);
    ASSERT_TRUE(Await(BeastDemon::AsyncPromoteBeastDemonGrade(0, {{1}, {2}})).IsSuccess());
    ASSERT_TRUE(Orb::FindOwned(5));
    // The bag answer gives the object type as -1, and a negative type is what reads as not set on
    // anything.
    EXPECT_LT(Orb::FindOwned(5)->EquippedObjectType(), 0) << "the orb still reads as set on the spent one";
}

}  // namespace
}  // namespace ember::Player
