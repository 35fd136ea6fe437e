/*
 * Checks how beast demons are summoned, worn, promoted, replaced, awakened, crafted and collected,
 * by sending client requests and reading the records back. The first fixture publishes small
 * tables, chosen so that draws and prices are known beforehand, and single tests publish a table
 * again to change one rule. Most tests pair a refused request with a look at what must not have
 * moved, such as balances, counts or the held list, and then let the valid request through. The
 * last fixture publishes nothing and runs on the shipped tables.
 */
#include <gmock/gmock.h>

#include <limits>

#include "backend/common/Currencies.h"
#include "backend/common/Mails.h"
#include "backend/routes/Orbs.h"
#include "sdk/cloud/beast_demon/BeastDemonRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/orb/OrbRequests.h"
#include "sdk/cloud/preset/PresetRequests.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::SizeIs;

constexpr int GOLD = 100;
constexpr int GEM = 101;
constexpr int TICKET = 20231;
// The one kind the setup's summon table can draw, so a summon in most tests is known to give it.
constexpr int HOUND = 0;
// The whole kind of grade 2. SHARD has that grade as well but a beastDemonType of 0, so a
// promotion to grade 2 ends here.
constexpr int STAG = 2;
// Held as pieces: one record whose count grows, where whole beast demons have a record each.
constexpr int SHARD = 3;
constexpr int TICKET_SUMMON = 1;
constexpr int DAILY_SUMMON = 0;
// The id of a row in beastDemonPromoteData. Row 0 raises the star grade and this one raises the
// grade.
constexpr int GRADE_PROMOTION = 1;
// Tells the orb requests that the holder is a beast demon. The orb's record gives it back as
// equippedObjectType.
constexpr int BEAST_DEMON_HOLDER = 4;

/// The beast demons, which the backend holds record by record.
class BackendBeastDemonsTest : public BackendTest {
protected:
    // Each table is cut down to the rows the tests need, and they lean on one another: kinds, star
    // grades, promotions and prices have to agree. The prices are in gold (100), gems (101) and
    // tickets (20231), all synced so that the backend holds the balances.
    BackendBeastDemonsTest() {
        Publish("beastDemonData", R"([
            {"id": 0, "grade": 1, "beastDemonType": 1, "orbCount": 1},
            {"id": 1, "grade": 1, "beastDemonType": 1, "orbCount": 1},
            {"id": 2, "grade": 2, "beastDemonType": 1, "orbCount": 2},
            {"id": 3, "grade": 2, "beastDemonType": 0}])");
        // Star grade 1 is the hound's last, since no row goes beyond it.
        Publish("beastDemonUpgradeData", R"([{"id": 0, "beastDemonId": 0, "starGrade": 0},
                                             {"id": 1, "beastDemonId": 0, "starGrade": 1}])");
        Publish("beastDemonSummonData", R"([{"beastDemonId": 0, "rate": 1}])");
        // The promoted beast demon counts as one of the materials. Row 0 therefore takes one more
        // hound, and row 1, which asks for three of grade 1, takes two more.
        Publish("beastDemonPromoteData", R"([
            {"id": 0, "grade": 1, "starGrade": 1, "promoteType": 0, "promotionMaterialGrades": [1, 1],
             "promotionMaterialStarGrades": [0, 0], "promotionMaterialAmounts": [1, 1]},
            {"id": 1, "grade": 2, "starGrade": 0, "promoteType": 1, "promotionMaterialGrades": [1],
             "promotionMaterialStarGrades": [0], "promotionMaterialAmounts": [3]}])");
        Publish("beastDemonReplaceData", R"([{"replaceCount": 0, "replaceCurrencyKey": 101,
                                              "replaceCurrencyAmount": 10}])");
        // This recipe uses no pieces, and a test relies on its being refused.
        Publish("beastDemonPieceCraftData",
                R"([{"id": 0, "beastDemonId": 3, "obtainBeastDemonId": 2, "upgradePieceAmount": 0}])");
        // The extra slot opens at star grade 1, and each awakening costs 5 gems.
        Publish("beastDemonAwakeningData", R"([{"grade": 1, "slots": [1], "extraSlots": [1],
                                                "extraSlotStarGrades": [1], "awakeningCurrencyKey": 101,
                                                "awakeningCurrencyAmount": 5}])");
        Publish("beastDemonAwakeningChanceData", R"([{"grade": 1, "chance": 1}])");
        Publish("beastDemonAwakeningEffectData",
                R"([{"elementType": 1, "grade": 1, "effectTypes": ["MOD_STR"], "minEffectValues": [1],
                     "maxEffectValues": [2], "precision": [1]}])");
        // The price of a step stands on the row being left: going from 5 places to 6 costs the 30
        // gems of row 0, not the 0 of row 1.
        Publish("beastDemonBagExpansionData", R"([{"id": 0, "bagCount": 5, "costKey": 101, "costValue": 30},
                                                  {"id": 1, "bagCount": 6, "costKey": 101, "costValue": 0}])");
        Publish("beastDemonConstData",
                R"({"dailyBasicSummonCountLimit": 1, "dailyBasicSummonCurrencyKey": 100,
                    "dailyBasicSummonCurrencyAmount": 50, "legendaryGradeReplaceCount": 1})");
        Publish("beastDemonCollectionData", R"([{"id": 0, "beastDemonId": 0, "starGrade": 1}])");
        Publish("orbData", R"([{"id": 0, "grade": 1, "orbType": 0}])");
        Publish("currencyData", R"([{"key": 100, "isSync": true}, {"key": 101, "isSync": true},
                                    {"key": 20231, "isSync": true}])");
        Publish("presetData", R"([{"id": 0, "minLevel": 1}])");
        // Two transport presets let a test put one beast demon in the current preset and another
        // in one that is not current.
        Publish("presetConstData",
                R"({"presetDemonCount": 1, "presetSkillCount": 1, "presetTransportCount": 2})");
    }

    BeastDemonRequests Beasts(const TestPlayer& player) { return CloudOf(player).Of<BeastDemonRequests>(); }
    ResponseGetBeastDemonList ListOf(const TestPlayer& player) {
        return Await(Beasts(player).RequestGetBeastDemonList({}));
    }
    // Tests read this list by position. They take the last record as the newest one, and the
    // shards, where received first, as the first.
    std::vector<BeastDemonDto> Held(const TestPlayer& player) { return ListOf(player).beastDemon; }

    /// Whole hounds by ticket summons; their own ids.
    std::vector<int> Summon(const TestPlayer& player, int count) {
        // Gives exactly the tickets the summons cost, so none are left over to blur a later
        // balance.
        GiveItem(player, TICKET, count);
        // The function returns a value, so a fatal ASSERT cannot be used here. A failed summon is
        // recorded and the caller goes on with whatever is held.
        EXPECT_TRUE(Await(Beasts(player).RequestSummonBeastDemon(TICKET_SUMMON, count, {})).IsSuccess());
        std::vector<int> ids;
        // Collects the ids of everything held, not just of what this call summoned. A caller that
        // already holds shards or other beast demons has to pick the new one from the end.
        for (const BeastDemonDto& held : Held(player)) {
            ids.push_back(held.pkId);
        }
        return ids;
    }

    // Both players sign up before the constructor's body publishes the tables, because member
    // initialisers run first. Bob is there to show that what ann does or owns stays with her.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendBeastDemonsTest, ASummonIsPaidFirstWithinTheDayAndTheBag) {
    const BeastDemonRequests beasts = Beasts(ann);
    // Without the price nothing is drawn and no count moves.
    EXPECT_FALSE(Await(beasts.RequestSummonBeastDemon(DAILY_SUMMON, 1, {})).IsSuccess());
    EXPECT_EQ(ListOf(ann).characterStatus->dailyBasicSummonCount, 0);
    // Enough for two daily summons at 50 gold each. The second refusal is then due to the day's
    // count and not to the price.
    GiveItem(ann, GOLD, 100);
    const ResponseSummonBeastDemon daily = Await(beasts.RequestSummonBeastDemon(DAILY_SUMMON, 1, {}));
    ASSERT_TRUE(daily.IsSuccess());
    EXPECT_THAT(daily.receivedBeastDemonIds, testing::ElementsAre(HOUND));
    EXPECT_EQ(daily.characterStatus->dailyBasicSummonCount, 1);
    // The day's one basic summon is used, and the price stays.
    EXPECT_FALSE(Await(beasts.RequestSummonBeastDemon(DAILY_SUMMON, 1, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, GOLD), 50);

    // Four more fit the bag: five tickets buy nothing.
    GiveItem(ann, TICKET, 5);
    EXPECT_FALSE(Await(beasts.RequestSummonBeastDemon(TICKET_SUMMON, 5, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, TICKET), 5);
    // One held and three more make 4 of the 5 places. The refused request for five would have made
    // 6, and it was turned down whole instead of being filled as far as it went.
    EXPECT_TRUE(Await(beasts.RequestSummonBeastDemon(TICKET_SUMMON, 3, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, TICKET), 2);
    EXPECT_EQ(ListOf(ann).characterStatus->beastDemonCount, 4);
    EXPECT_TRUE(Held(bob).empty());
}

TEST_F(BackendBeastDemonsTest, APresetKeepsItsBeastDemonsKindAndTheCurrentOneRidesWithIt) {
    const int bobs = Summon(bob, 1)[0];
    const std::vector<int> ids = Summon(ann, 2);
    const PresetRequests presets = CloudOf(ann).Of<PresetRequests>();
    // The first preset is the current one, so a change to it shows on the character at once.
    const auto transports = Await(presets.RequestGetTransportPreset({})).presetTransports;
    const int current = transports[0].presetTransportId;

    const ResponsePresetUpdateList worn =
        Await(presets.RequestTransportPresetDetail(current, -1, ids[1], {}));
    ASSERT_TRUE(worn.IsSuccess());
    ASSERT_TRUE(worn.transportSetting.equippedBeastDemon.has_value());
    EXPECT_EQ(worn.transportSetting.equippedBeastDemon->pkId, ids[1]);
    // Setting the beast demon in the current preset also equips it, and the beast demon list has
    // to agree with the preset's answer.
    EXPECT_EQ(ListOf(ann).equippedBeastDemon->pkId, ids[1]);
    const ServerDataPresetTransport kept = Await(presets.RequestGetTransportPreset({})).presetTransports[0];
    // The preset keeps two ids: the kind, and the own id of the very beast demon, which tells two
    // hounds apart.
    EXPECT_EQ(kept.beastDemonId, HOUND);
    EXPECT_EQ(kept.beastDemonPkId, ids[1]);

    // Another's beast demon or one not held is refused, and the setting keeps its own.
    for (const int refused : {bobs, ids[1] + 1000}) {
        EXPECT_FALSE(Await(presets.RequestTransportPresetDetail(current, -1, refused, {})).IsSuccess());
    }
    TakeErrors();
    EXPECT_EQ(Await(presets.RequestGetTransportPreset({})).presetTransports[0].beastDemonPkId, ids[1]);

    // Emptying the place takes the beast demon off.
    const ResponsePresetUpdateList emptied = Await(presets.RequestTransportPresetDetail(current, -1, -1, {}));
    EXPECT_FALSE(emptied.transportSetting.equippedBeastDemon.has_value());
    EXPECT_FALSE(ListOf(ann).equippedBeastDemon.has_value());
}

TEST_F(BackendBeastDemonsTest, APromotionSpendsOnlyFreeMaterialsAndReturnsTheirOrbs) {
    // Four hounds, each with a part to play: one to promote, one worn, one in a preset and one
    // free with an orb set in it.
    const std::vector<int> ids = Summon(ann, 4);
    const BeastDemonRequests beasts = Beasts(ann);
    const int promoted = ids[0];
    const int worn = ids[1];
    const int inPreset = ids[2];
    const int free = ids[3];
    EXPECT_TRUE(Await(beasts.RequestEquipBeastDemon(worn, {})).IsSuccess());
    const PresetRequests presets = CloudOf(ann).Of<PresetRequests>();
    const auto transports = Await(presets.RequestGetTransportPreset({})).presetTransports;
    // This goes into the second preset, which is not current. Being in any preset has to protect a
    // beast demon, even when it is not the one worn.
    Await(presets.RequestTransportPresetDetail(transports[1].presetTransportId, -1, inPreset, {}));
    // Puts the orb straight into ann's bag, as the test needs one without drawing for it.
    backend->Operate([&](Context& context) { Orbs::Grant(context, ann.characterId, 0); });
    const OrbRequests orbs = CloudOf(ann).Of<OrbRequests>();
    const int orb = Await(orbs.GetOrbList({})).orbList.at(0).orbPkId;
    // The orb goes into the free hound, which is the one to be spent, so the promotion has to deal
    // with an orb that would otherwise lose its holder.
    ASSERT_TRUE(Await(orbs.EquipOrb(orb, BEAST_DEMON_HOLDER, free, 0, {})).IsSuccess());

    // Worn, in a preset, another's, named twice: each is refused and nothing is spent.
    for (const std::vector<int>& materials :
         std::vector<std::vector<int>>{{worn, free}, {inPreset, free}, {free, free}, {free, promoted}}) {
        EXPECT_FALSE(
            Await(beasts.RequestBulkPromoteBeastDemonGrade({{GRADE_PROMOTION, {{promoted}, materials}}}, {}))
                .IsSuccess());
    }
    // Bob sends ids that belong to ann, and the request has to look at who owns them.
    EXPECT_FALSE(
        Await(Beasts(bob).RequestPromoteBeastDemonGrade(GRADE_PROMOTION, {{promoted}, {free, free}}, {}))
            .IsSuccess());
    // Five requests have been refused by now, and all four hounds are still held.
    EXPECT_THAT(Held(ann), SizeIs(4));

    // The fifth hound just fills the bag of 5 and gives the second free material.
    GiveItem(ann, TICKET, 1);
    ASSERT_TRUE(Await(beasts.RequestSummonBeastDemon(TICKET_SUMMON, 1, {})).IsSuccess());
    const int another = Held(ann).back().pkId;
    const ResponseBulkPromoteBeastDemon bulk = Await(
        beasts.RequestBulkPromoteBeastDemonGrade({{GRADE_PROMOTION, {{promoted}, {free, another}}}}, {}));
    ASSERT_TRUE(bulk.IsSuccess());
    // Stag is the unlocked whole kind of grade 2, so the outcome is known.
    EXPECT_EQ(bulk.resultBeastDemons.at(0).beastDemonId, STAG);
    EXPECT_EQ(bulk.resultBeastDemons.at(0).grade, 2);
    // Five held less the two materials leaves three: the worn one, the one in the preset and the
    // promoted one.
    EXPECT_THAT(Held(ann), SizeIs(3));
    // The spent one's orb is back in the bag, set nowhere.
    const OrdDto returned = Await(orbs.GetOrbList({})).orbList.at(0);
    EXPECT_FALSE(returned.isEquipped);
    EXPECT_EQ(returned.equippedObjectPkId, -1);
}

// The equip names the beast demon by its own id; the orb's record names its kind and, apart, that id.
TEST_F(BackendBeastDemonsTest, AnOrbOnABeastDemonNamesItsKindAndItsOwnId) {
    // The kind is 0 here while the own id comes from the record, which is what lets the two fields
    // be told apart.
    const int pkId = Summon(ann, 1).at(0);
    const int kind = Held(ann).at(0).beastDemonId;
    backend->Operate([&](Context& context) { Orbs::Grant(context, ann.characterId, 0); });
    const OrbRequests orbs = CloudOf(ann).Of<OrbRequests>();
    const int orb = Await(orbs.GetOrbList({})).orbList.at(0).orbPkId;
    ASSERT_TRUE(Await(orbs.EquipOrb(orb, BEAST_DEMON_HOLDER, pkId, 0, {})).IsSuccess());
    ASSERT_NE(pkId, kind) << "the two ids must differ for the record to tell them apart";

    const OrdDto set = Await(orbs.GetOrbList({})).orbList.at(0);
    EXPECT_EQ(set.equippedObjectType, BEAST_DEMON_HOLDER);
    // Swapping these two ids would point the orb at a wrong beast demon, or at none, so both are
    // checked.
    EXPECT_EQ(set.equippedObjectPkId, pkId);
    EXPECT_EQ(set.equippedObjectId, kind);
}

TEST_F(BackendBeastDemonsTest, ReplacingAndAwakeningArePaidBeforeTheyChangeAnything) {
    const int held = Summon(ann, 1).at(0);
    const BeastDemonRequests beasts = Beasts(ann);
    // Ann has no gems yet, so both requests fail on the price, and neither the kind nor the slots
    // may have changed.
    EXPECT_FALSE(Await(beasts.RequestReplaceBeastDemon(held, {})).IsSuccess());
    EXPECT_FALSE(Await(beasts.RequestAwakeningBeastDemon(held, false, 0, {})).IsSuccess());
    EXPECT_EQ(Held(ann).at(0).beastDemonId, HOUND);
    EXPECT_TRUE(Held(ann).at(0).awakeningAbilitySlot.empty());

    // 20 gems pay one replacement at 10 and two awakenings at 5. Each later balance follows from
    // that: 10 after the replacement, 0 after the second awakening.
    GiveItem(ann, GEM, 20);
    const ResponseReplceBeastDemon replaced = Await(beasts.RequestReplaceBeastDemon(held, {}));
    ASSERT_TRUE(replaced.IsSuccess());
    // Kind 1 is the other unlocked whole kind of grade 1, so the draw has one possible outcome.
    // The record keeps its own id and changes just its kind.
    EXPECT_EQ(replaced.replaceBeastDemon->beastDemonId, 1);
    EXPECT_EQ(replaced.replaceBeastDemon->pkId, held);
    // One replacement is allowed.
    EXPECT_FALSE(Await(beasts.RequestReplaceBeastDemon(held, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, GEM), 10);

    // The extra slot opens at star grade 1; the first roll is taken, the next waits for the replace.
    EXPECT_FALSE(Await(beasts.RequestAwakeningBeastDemon(held, true, 0, {})).IsSuccess());
    const BeastDemonawAkeningAbilitySlotDto first =
        Await(beasts.RequestAwakeningBeastDemon(held, false, 0, {}));
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_TRUE(first.equippedAbility.has_value());
    // The slot was empty, so the first roll was equipped directly and there is no candidate to
    // take over.
    EXPECT_FALSE(Await(beasts.RequestReplaceBeastDemonAwakening(held, false, 0, {})).IsSuccess());
    // The slot is filled now. The second roll is kept beside the equipped ability until the player
    // accepts it.
    EXPECT_TRUE(Await(beasts.RequestAwakeningBeastDemon(held, false, 0, {})).candidateAbility.has_value());
    // Accepting moves the candidate into the equipped place and clears it. It costs nothing: the
    // gems were already used up by the two rolls.
    const BeastDemonawAkeningAbilitySlotDto taken =
        Await(beasts.RequestReplaceBeastDemonAwakening(held, false, 0, {}));
    EXPECT_FALSE(taken.candidateAbility.has_value());
    // The effect row rolls between 1 and 2, so 1 is the least it can give.
    EXPECT_GE(taken.equippedAbility->effectValue, 1);
    EXPECT_EQ(Balance(ann, GEM), 0);
    EXPECT_FALSE(Await(beasts.RequestAwakeningBeastDemon(held, false, 0, {})).IsSuccess());
    // Two awakenings went through. The refused ones and the acceptance of a candidate do not
    // count.
    EXPECT_EQ(ListOf(ann).characterStatus->awakeningCount, 2);
}

TEST_F(BackendBeastDemonsTest, ABeastDemonWithoutAnotherKindOfItsGradeIsNotReplacedNorPaidFor) {
    const int held = Summon(ann, 1).at(0);
    // Published after the summon: the hound is held already, and the one other kind of its grade
    // is now locked. Nothing is left to change into, which has to be found out before the gems are
    // taken.
    Publish("beastDemonData", R"([{"id": 0, "grade": 1, "beastDemonType": 1, "orbCount": 1},
                                  {"id": 1, "grade": 1, "beastDemonType": 1, "isLock": true}])");
    GiveItem(ann, GEM, 10);
    EXPECT_FALSE(Await(Beasts(ann).RequestReplaceBeastDemon(held, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, GEM), 10);
    EXPECT_EQ(Held(ann).at(0).beastDemonId, HOUND);
}

TEST_F(BackendBeastDemonsTest, OnlyAFreeBeastDemonIsReplaced) {
    const std::vector<int> ids = Summon(ann, 3);
    const BeastDemonRequests beasts = Beasts(ann);
    const int worn = ids[0];
    const int inPreset = ids[1];
    const int free = ids[2];
    ASSERT_TRUE(Await(beasts.RequestEquipBeastDemon(worn, {})).IsSuccess());
    const PresetRequests presets = CloudOf(ann).Of<PresetRequests>();
    const auto transports = Await(presets.RequestGetTransportPreset({})).presetTransports;
    // Placed in the second preset, so it is in use without being worn.
    ASSERT_TRUE(Await(presets.RequestTransportPresetDetail(transports[1].presetTransportId, -1, inPreset, {}))
                    .IsSuccess());
    // Pays for exactly one replacement. The gems being untouched after two refusals shows that
    // neither was charged, and the same gems then pay for the free one.
    GiveItem(ann, GEM, 10);

    // A worn one or one in a preset keeps its kind, and nothing is paid.
    for (const int used : {worn, inPreset}) {
        EXPECT_FALSE(Await(beasts.RequestReplaceBeastDemon(used, {})).IsSuccess());
    }
    EXPECT_EQ(Balance(ann, GEM), 10);
    for (const BeastDemonDto& held : Held(ann)) {
        EXPECT_EQ(held.beastDemonId, HOUND);
    }
    EXPECT_TRUE(Await(beasts.RequestReplaceBeastDemon(free, {})).IsSuccess());
}

// The mailed count is 4294967308. Cut down to 32 bits it would become 12, so the count has to be
// compared with the limit before it is narrowed. The result is the largest int, 2147483647.
TEST_F(BackendBeastDemonsTest, MailedPiecesPastWhatAnIntHoldsGiveTheMostAnIntHolds) {
    backend->Operate([&](Context& context) {
        Mails::Send(context, ann.characterId,
                    {{.itemId = SHARD,
                      .mailType = static_cast<int>(MailType::BeastDemon),
                      .itemCount = (int64_t{1} << 32) + 12}});
    });
    const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(10, {}))->receivableMails;
    ASSERT_FALSE(mails.empty());
    // The mail sent above is taken to be the last of the list, so other mail in the box does no
    // harm.
    Await(CloudOf(ann).Of<MailRequests>().ReceiveMailList({mails.back().id}, 10, {}));
    ASSERT_THAT(Held(ann), SizeIs(1));
    EXPECT_EQ(Held(ann).at(0).count, std::numeric_limits<int>::max());
}

TEST_F(BackendBeastDemonsTest, PiecesMailedBagStepsAndCollectionsReachTheirOwner) {
    backend->Operate([&](Context& context) {
        Mails::Send(context, ann.characterId,
                    {{.itemId = SHARD, .mailType = static_cast<int>(MailType::BeastDemon), .itemCount = 12}});
    });
    const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(10, {}))->receivableMails;
    ASSERT_FALSE(mails.empty());
    Await(CloudOf(ann).Of<MailRequests>().ReceiveMailList({mails.back().id}, 10, {}));
    // Twelve pieces are one record with a count of 12, not twelve records.
    ASSERT_THAT(Held(ann), SizeIs(1));
    EXPECT_EQ(Held(ann).at(0).count, 12);
    EXPECT_TRUE(Held(bob).empty());
    // A recipe that uses no pieces would craft from nothing.
    EXPECT_FALSE(Await(Beasts(ann).RequestCraftBeastDemonPiece(SHARD, 1, {})).IsSuccess());

    EXPECT_FALSE(Await(Beasts(ann).RequestBeastDemonBagExpand(1, {})).IsSuccess());
    GiveItem(ann, GEM, 30);
    // The same request was refused a moment ago without gems. With the 30 gems it goes through and
    // takes the bag from 5 places to 6.
    EXPECT_TRUE(Await(Beasts(ann).RequestBeastDemonBagExpand(1, {})).IsSuccess());
    EXPECT_EQ(ListOf(ann).characterStatus->capacity, 6);
    // Step 1 is already reached and no row follows it.
    EXPECT_FALSE(Await(Beasts(ann).RequestBeastDemonBagExpand(1, {})).IsSuccess());

    // The shards are held too, so the hound is the last id and not the first.
    const int hound = Summon(ann, 1).back();
    // The collection asks for a hound of star grade 1, and this one is still at 0.
    EXPECT_FALSE(Await(Beasts(ann).RequestEnrollBeastDemonCollection(0, {})).IsSuccess());
    GiveItem(ann, TICKET, 1);
    Await(Beasts(ann).RequestSummonBeastDemon(TICKET_SUMMON, 1, {}));
    const int material = Held(ann).back().pkId;
    // Row 0 takes the promoted hound and one more of star grade 0. The material is used up and the
    // first hound reaches star grade 1, which the collection needs.
    ASSERT_TRUE(
        Await(Beasts(ann).RequestPromoteBeastDemonStarGrade(0, {{hound}, {material}}, {})).IsSuccess());
    const ResponseGetBeastDemonCollectionList enrolled =
        Await(Beasts(ann).RequestEnrollBeastDemonCollection(0, {}));
    ASSERT_TRUE(enrolled.IsSuccess());
    EXPECT_TRUE(enrolled.collection.at(0).isEnrolled);

    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    // Two records remain: the shards and the promoted hound. The second hound went into the
    // promotion.
    EXPECT_THAT(load.beastDemonRes.As<ResponseGetBeastDemonList>().beastDemon, SizeIs(2));
    EXPECT_TRUE(
        load.beastDemonCollectionRes.As<ResponseGetBeastDemonCollectionList>().collection.at(0).isEnrolled);
}

}  // namespace
}  // namespace ember::backend

namespace ember::backend {
namespace {

// The reopened unnamed namespace is the same one within a source file, so the fixture above can be
// used here.
TEST_F(BackendBeastDemonsTest, CraftingAndStarUpgradesSpendExactlyTheirPiecesAndLockedKindsNeverCome) {
    // A hound costs 5 shards here, and the upgrade table below asks 3 more for star grade 1. From
    // 13 shards, crafting two takes 10 and the upgrade takes the last 3.
    Publish("beastDemonPieceCraftData",
            R"([{"id": 0, "beastDemonId": 3, "obtainBeastDemonId": 0, "upgradePieceAmount": 5}])");
    Publish("beastDemonUpgradeData",
            R"([{"id": 0, "beastDemonId": 0, "starGrade": 0, "upgradePieceAmount": 3},
                                         {"id": 1, "beastDemonId": 0, "starGrade": 1}])");
    // Kind 1 is now locked, while the shards and the hound stay as they were.
    Publish("beastDemonData", R"([
            {"id": 0, "grade": 1, "beastDemonType": 1, "orbCount": 1},
            {"id": 1, "grade": 1, "beastDemonType": 1, "isLock": true},
            {"id": 2, "grade": 2, "beastDemonType": 1, "orbCount": 2},
            {"id": 3, "grade": 2, "beastDemonType": 0}])");
    backend->Operate([&](Context& context) {
        // One mail each for a locked kind, the shards and an id that no row has. All three carry
        // 13 pieces, so a wrongly accepted one would show as a further record.
        for (const int kind : {1, 3, 99}) {
            Mails::Send(
                context, ann.characterId,
                {{.itemId = kind, .mailType = static_cast<int>(MailType::BeastDemon), .itemCount = 13}});
        }
    });
    const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(10, {}))->receivableMails;
    // Each mail is received in a request of its own, so the one with shards does not depend on how
    // the other two are answered.
    for (const auto& mail : mails) {
        Await(CloudOf(ann).Of<MailRequests>().ReceiveMailList({mail.id}, 10, {}));
    }
    // Only the shards came: the locked kind and the unknown one are no beast demons.
    ASSERT_THAT(Held(ann), SizeIs(1));
    const BeastDemonRequests beasts = Beasts(ann);
    // Three hounds would need 15 shards and 13 are held. The request is refused whole, with no
    // hounds made from the part that could be paid.
    EXPECT_FALSE(Await(beasts.RequestCraftBeastDemonPiece(SHARD, 3, {})).IsSuccess());
    ASSERT_TRUE(Await(beasts.RequestCraftBeastDemonPiece(SHARD, 2, {})).IsSuccess());
    std::vector<BeastDemonDto> held = Held(ann);
    // The shard record and two hounds, with the shards first because they came first.
    ASSERT_THAT(held, SizeIs(3));
    EXPECT_EQ(held[0].count, 3);
    EXPECT_EQ(held[1].beastDemonId, HOUND);

    // The upgrade names a kind and its present star grade, not an own id. Of the two hounds at
    // star grade 0, the first held is raised.
    ASSERT_TRUE(Await(beasts.RequestUpgradeBeastDemon(HOUND, 0, {})).IsSuccess());
    held = Held(ann);
    EXPECT_EQ(held[0].count, 0);
    EXPECT_EQ(held[1].starGrade, 1);
    // Star grade 1 is the last, and the shards are spent.
    EXPECT_FALSE(Await(beasts.RequestUpgradeBeastDemon(HOUND, 1, {})).IsSuccess());
    // The second hound is still at star grade 0 and could rise, but the 3 shards it needs are
    // gone.
    EXPECT_FALSE(Await(beasts.RequestUpgradeBeastDemon(HOUND, 0, {})).IsSuccess());
}

TEST_F(BackendBeastDemonsTest, EachSlotAwakensApartFromItsElementsRowAndTheFixedCountGivesTheBest) {
    // The normal slot takes element 1 and the extra slot element 2. A mix-up of the two would show
    // in the effect values.
    Publish("beastDemonAwakeningData", R"([{"grade": 1, "slots": [1], "extraSlots": [2],
                                            "extraSlotStarGrades": [1], "awakeningCurrencyKey": 101,
                                            "awakeningCurrencyAmount": 1}])");
    // Grade 2 has a chance of 0, so a roll can reach it through the fixed count alone.
    Publish("beastDemonAwakeningChanceData", R"([{"grade": 1, "chance": 1}, {"grade": 2, "chance": 0}])");
    // The least and greatest values are equal in each row, so a value tells which row was used: 1
    // for element 1, 3 for element 2 at grade 1, and 9 at grade 2.
    Publish("beastDemonAwakeningEffectData", R"([
        {"elementType": 1, "grade": 1, "effectTypes": ["MOD_STR"], "minEffectValues": [1], "maxEffectValues": [1],
         "precision": [0]},
        {"elementType": 2, "grade": 1, "effectTypes": ["MOD_DEX"], "minEffectValues": [3], "maxEffectValues": [3],
         "precision": [0]},
        {"elementType": 2, "grade": 2, "effectTypes": ["MOD_DEX"], "minEffectValues": [9], "maxEffectValues": [9],
         "precision": [0]}])");
    Publish("beastDemonConstData", R"({"fixedAwakeningCount": 3})");
    const std::vector<int> ids = Summon(ann, 2);
    const BeastDemonRequests beasts = Beasts(ann);
    GiveItem(ann, GEM, 10);
    // Raises the first hound to star grade 1, which opens its extra slot, at the price of the
    // second hound.
    ASSERT_TRUE(Await(beasts.RequestPromoteBeastDemonStarGrade(0, {{ids[0]}, {ids[1]}}, {})).IsSuccess());

    const BeastDemonawAkeningAbilitySlotDto plain =
        Await(beasts.RequestAwakeningBeastDemon(ids[0], false, 0, {}));
    // The second awakening overall, but the first of this slot, so it is equipped at once.
    const BeastDemonawAkeningAbilitySlotDto extra =
        Await(beasts.RequestAwakeningBeastDemon(ids[0], true, 0, {}));
    ASSERT_TRUE(extra.IsSuccess());
    EXPECT_FLOAT_EQ(plain.equippedAbility->effectValue, 1);
    EXPECT_EQ(extra.equippedAbility->elementType, 2);
    EXPECT_FLOAT_EQ(extra.equippedAbility->effectValue, 3);
    EXPECT_TRUE(extra.equippedAbility->isEquipped);
    // The third awakening is the fixed one: the best grade, whatever its chance.
    const BeastDemonawAkeningAbilitySlotDto fixed =
        Await(beasts.RequestAwakeningBeastDemon(ids[0], true, 0, {}));
    // The count runs over both slots together: one awakening in the normal slot and two in the
    // extra slot make three.
    EXPECT_EQ(fixed.candidateAbility->grade, 2);
    EXPECT_FLOAT_EQ(fixed.candidateAbility->effectValue, 9);
    // A candidate is not marked as equipped until it has been accepted, even when it came from the
    // fixed count.
    EXPECT_FALSE(fixed.candidateAbility->isEquipped);
    // The fixed awakening sets the count back to 0, so the next one is again three awakenings
    // away.
    EXPECT_EQ(fixed.awakeningCount, 0);
    const BeastDemonawAkeningAbilitySlotDto taken =
        Await(beasts.RequestReplaceBeastDemonAwakening(ids[0], true, 0, {}));
    EXPECT_TRUE(taken.equippedAbility->isEquipped);
    const std::vector<BeastDemonawAkeningAbilitySlotDto> slots = Held(ann).at(0).awakeningAbilitySlot;
    ASSERT_THAT(slots, SizeIs(2));
    // The normal slot still has its first roll: neither rolling nor accepting in the extra slot
    // touches it.
    EXPECT_FLOAT_EQ(slots[0].equippedAbility->effectValue, 1);
    EXPECT_FLOAT_EQ(slots[1].equippedAbility->effectValue, 9);
}

// The currency's obtainParams name box 0, the box lists bundles 1 and 2, and the choice is a place
// in that list counted from 0. STAG_CHOICE, at 1, therefore leads to bundle 2, which holds a stag.
TEST_F(BackendBeastDemonsTest, ACageOpensOnlyWhenHeldAndGivesTheChosenBeastDemonForEachCage) {
    constexpr int CAGE = 20233;
    constexpr int STAG_CHOICE = 1;
    Publish("currencyData", R"([{"key": 100, "isSync": true},
                                {"key": 20233, "isSync": true, "obtainType": 5, "obtainParams": [0]}])");
    Publish("pickupBoxData", R"([{"id": 0, "mailBundleIds": [1, 2]}])");
    Publish("mailBundleData", R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
        {"id": 1, "bundle": "{\"itemId\": 0, \"itemCount\": 1, \"mailType\": 10}"},
        {"id": 2, "bundle": "{\"itemId\": 2, \"itemCount\": 1, \"mailType\": 10}"}])");
    const MailRequests mails = CloudOf(ann).Of<MailRequests>();

    // None held, a choice outside the box, a currency that is no box, more cages than held: all refused.
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(CAGE, 1, STAG_CHOICE, {})).IsSuccess());
    // Two cages and some gold are held from here on, so the refusals that follow are due to the
    // choice, the currency or the count.
    GiveItem(ann, CAGE, 2);
    GiveItem(ann, GOLD, 10);
    // The box has two bundles, so its valid choices are 0 and 1, and 2 is the first one past the
    // end.
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(CAGE, 1, 2, {})).IsSuccess());
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(CAGE, 1, -1, {})).IsSuccess());
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(GOLD, 1, 0, {})).IsSuccess());
    // Three cages are asked for and two are held. None is opened, where opening the two would also
    // have been possible.
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(CAGE, 3, STAG_CHOICE, {})).IsSuccess());
    EXPECT_TRUE(Held(ann).empty());
    EXPECT_EQ(Balance(ann, CAGE), 2);
    EXPECT_EQ(Balance(ann, GOLD), 10);

    const ResponseOpenRandomBox opened = Await(mails.RequestOpenRandomBox(CAGE, 2, STAG_CHOICE, {}));
    ASSERT_TRUE(opened.IsSuccess());
    // Two cages with the same choice are answered as one bundle with a count of 2, yet the player
    // receives two separate beast demons.
    ASSERT_THAT(opened.rewardBundles, SizeIs(1));
    EXPECT_EQ(opened.rewardBundles[0].itemId, STAG);
    EXPECT_EQ(opened.rewardBundles[0].itemCount, 2);
    EXPECT_THAT(Held(ann), SizeIs(2));
    EXPECT_EQ(Balance(ann, CAGE), 0);
    EXPECT_FALSE(Await(mails.RequestOpenRandomBox(CAGE, 1, STAG_CHOICE, {})).IsSuccess());
    EXPECT_TRUE(Held(bob).empty());
}

TEST_F(BackendBeastDemonsTest, TheFixedSummonCountGivesTheBestGradeAtItsCountAndNeverWhenItIsNone) {
    // The stag's rate of 0 means that chance never draws it. Wherever one appears, the fixed count
    // gave it.
    Publish("beastDemonSummonData", R"([{"beastDemonId": 0, "rate": 1}, {"beastDemonId": 2, "rate": 0}])");
    // A player, the rules published for that player and the kinds expected in the order drawn.
    const struct {
        const char* player;
        const char* rules;
        std::vector<int> drawn;
    } cases[] = {
        {"cy", R"({"fixedSummonCount": 0})", {HOUND, HOUND, HOUND, HOUND, HOUND}},
        {"di", R"({"fixedSummonCount": 3})", {HOUND, HOUND, STAG, HOUND, HOUND}},
    };
    for (const auto& [name, rules, drawn] : cases) {
        Publish("beastDemonConstData", rules);
        // Each case has a new player, so the number of summons toward the fixed one starts at
        // nothing. The rules are published before that player summons.
        const TestPlayer player = SignUp(name);
        GiveItem(player, TICKET, 5);
        const ResponseSummonBeastDemon summoned =
            Await(Beasts(player).RequestSummonBeastDemon(TICKET_SUMMON, 5, {}));
        EXPECT_EQ(summoned.receivedBeastDemonIds, drawn) << rules;
    }
}

TEST_F(BackendBeastDemonsTest, AStarPromotionPastTheLastStarGradeIsRefusedAndSpendsNothing) {
    // A promotion row to star grade 2, which the hound's star grades do not reach; the promoted one fills the
    // first slot of each.
    Publish("beastDemonPromoteData", R"([
        {"id": 0, "grade": 1, "starGrade": 1, "promoteType": 0, "promotionMaterialGrades": [1, 1],
         "promotionMaterialStarGrades": [0, 0], "promotionMaterialAmounts": [1, 1]},
        {"id": 1, "grade": 1, "starGrade": 2, "promoteType": 0, "promotionMaterialGrades": [1, 1],
         "promotionMaterialStarGrades": [1, 0], "promotionMaterialAmounts": [1, 1]},
        {"id": 2, "grade": 2, "starGrade": 1, "promoteType": 0, "promotionMaterialGrades": [1, 1],
         "promotionMaterialStarGrades": [0, 0], "promotionMaterialAmounts": [1, 1]}])");
    const std::vector<int> ids = Summon(ann, 4);
    const BeastDemonRequests beasts = Beasts(ann);
    // The first hound reaches star grade 1 and the second is spent, which leaves three of the
    // four.
    ASSERT_TRUE(Await(beasts.RequestPromoteBeastDemonStarGrade(0, {{ids[0]}, {ids[1]}}, {})).IsSuccess());
    // The materials would do: the promoted one has the star grade 1 of the first place and ids[2]
    // the 0 of the second. It fails because beastDemonUpgradeData has no star grade 2 for the
    // hound.
    EXPECT_FALSE(Await(beasts.RequestPromoteBeastDemonStarGrade(1, {{ids[0]}, {ids[2]}}, {})).IsSuccess());
    // Another grade's row is no promotion of this one either.
    EXPECT_FALSE(Await(beasts.RequestPromoteBeastDemonStarGrade(2, {{ids[3]}, {ids[2]}}, {})).IsSuccess());
    const std::vector<BeastDemonDto> held = Held(ann);
    // Still three, so neither refused promotion spent its material.
    ASSERT_THAT(held, SizeIs(3));
    EXPECT_EQ(held[0].starGrade, 1);
    // A bulk promotion of nothing is no promotion either.
    EXPECT_FALSE(Await(beasts.RequestBulkPromoteBeastDemonGrade({}, {})).IsSuccess());
}

/// The shipped tables: the grade below the highest promotes into it, and the highest is replaced by its other
/// kind.
class BackendShippedBeastDemonsTest : public BackendTest {
protected:
    // These ids and grades have to match the shipped tables. Renumbering the rows there breaks
    // this test although the backend may be right.
    static constexpr int HEROIC = 4;
    static constexpr int LEGENDARY = 5;
    static constexpr int LEGENDARY_PROMOTION = 20;

    static constexpr int HEROIC_KIND = 6;

    /// A heroic beast demon, straight into the backend's records; its own id.
    int GiveHeroic() {
        int pkId = 0;
        // Writes the record directly, so the test needs no draws or tickets to get a certain kind.
        // The row is marked whole with a count of 1, and RETURNING hands back the id under which
        // the requests know it.
        backend->Operate([&](Context& context) {
            pkId = context.db
                       .One(
                           "INSERT INTO beast_demons (character, beast_demon, whole, count, grade) "
                           "VALUES (?, ?, 1, 1, ?) RETURNING pk",
                           {ann.characterId, HEROIC_KIND, HEROIC})
                       .Int("pk");
        });
        return pkId;
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendShippedBeastDemonsTest, ThreeHeroicOnesMakeALegendaryOneWhichIsReplacedByTheOtherKind) {
    // The promoted one and the two materials make up the three that the promotion asks for.
    const int promoted = GiveHeroic();
    const std::vector<int> materials{GiveHeroic(), GiveHeroic()};
    const BeastDemonRequests beasts = CloudOf(ann).Of<BeastDemonRequests>();
    const ResponsePromoteBeastDemon result =
        Await(beasts.RequestPromoteBeastDemonGrade(LEGENDARY_PROMOTION, {{promoted}, materials}, {}));
    ASSERT_TRUE(result.IsSuccess());
    const BeastDemonDto legendary = *result.resultBeastDemon;
    EXPECT_EQ(legendary.grade, LEGENDARY);
    EXPECT_EQ(legendary.starGrade, 0);
    // Three went in and one is left, so both materials were spent.
    EXPECT_THAT(Await(beasts.RequestGetBeastDemonList({})).beastDemon, SizeIs(1));

    BeastDemonReplaceData price;
    // Copies the row out while the context is at hand, because it is used after Operate has
    // returned. Row 0 is the price of a first replacement.
    backend->Operate([&](Context& context) { price = context.Shared().beastDemonReplaceData[0]; });
    // Gives exactly the price read from the table, so the test follows a change of price and the
    // balance has to end at 0.
    GiveItem(ann, price.replaceCurrencyKey, price.replaceCurrencyAmount);
    const ResponseReplceBeastDemon replaced = Await(beasts.RequestReplaceBeastDemon(legendary.pkId, {}));
    ASSERT_TRUE(replaced.IsSuccess());
    // The kind has to change while the grade stays, which needs the shipped tables to have a
    // second legendary kind to change into.
    EXPECT_NE(replaced.replaceBeastDemon->beastDemonId, legendary.beastDemonId);
    EXPECT_EQ(replaced.replaceBeastDemon->grade, LEGENDARY);
    EXPECT_EQ(Balance(ann, price.replaceCurrencyKey), 0);
}

}  // namespace
}  // namespace ember::backend
