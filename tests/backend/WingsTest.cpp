/*
 * Drives the wing, demon wing and demon preset routes through the SDK's requests, over small
 * tables that the fixture publishes. A test first stocks a character, either by a mail that has to
 * be collected or by granting inside Operate, then sends requests and reads the outcome back
 * through a new wing list. Refusals are checked as closely as successes: after them the state must
 * be what it was before.
 */
#include <gmock/gmock.h>

#include <limits>

#include "backend/common/Currencies.h"
#include "backend/common/Mails.h"
#include "backend/routes/Wings.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/preset/PresetRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/soul/SoulRequests.h"
#include "sdk/cloud/wing/WingRequests.h"
#include "tables/types/MailType.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

// A grade 1 wing with two upgrade steps in the published tables.
constexpr int FIRST = 1;
// The wing that the second demon wing row names as its reward.
constexpr int REWARDED = 2;
// The currency both demon wing rows cost; it has to match upgradeCostId and the currencyData key
// published below.
constexpr int FEATHER = 20130;

/// The wings and the demon wing, which the backend holds whole.
class BackendWingsTest : public BackendTest {
protected:
    BackendWingsTest() {
        Publish("wingData", R"([{"id": 1, "grade": 1}, {"id": 2, "grade": 4}])");
        // An upgradeCount is the number of copies a step uses up: wing 1 needs two copies at level
        // 0 and three more at level 1.
        Publish("wingUpgradeData", R"([{"id": 1, "wingId": 1, "level": 0, "upgradeCount": 2},
                                      {"id": 2, "wingId": 1, "level": 1, "upgradeCount": 3},
                                      {"id": 3, "wingId": 2, "level": 0, "upgradeCount": 1}])");
        // The two levels cost 10 and 20 feathers, 30 in all, and paying for the second also grants
        // wing 2.
        Publish("demonWingData", R"([{"id": 1, "grade": 1, "level": 0, "upgradeCostId": 20130,
                                      "upgradeCostAmount": 10},
                                     {"id": 2, "grade": 1, "level": 1, "upgradeCostId": 20130,
                                      "upgradeCostAmount": 20, "rewardWingId": 2}])");
        Publish("currencyData", R"([{"key": 20130, "isSync": true}])");
        Publish("presetData", R"([{"id": 0, "minLevel": 1}, {"id": 1, "minLevel": 1}])");
        // The demon count of 2 gives the preset test a second demon setting to switch to.
        Publish("presetConstData",
                R"({"presetDemonCount": 2, "presetSkillCount": 5, "presetTransportCount": 2})");
    }

    WingRequests Wings(const TestPlayer& player) { return CloudOf(player).Of<WingRequests>(); }
    ResponseGetWingList ListOf(const TestPlayer& player) { return Await(Wings(player).GetWingList({})); }

    // The wing comes as a mail's attachment, so it joins the owner's list once the mail is
    // received. The count is 64 bits wide to let a test send more than an int holds.
    void Mail(const TestPlayer& player, int wingId, int64_t count) {
        backend->Operate([&](Context& context) {
            Mails::Send(
                context, player.characterId,
                {{.itemId = wingId, .mailType = static_cast<int>(MailType::Wing), .itemCount = count}});
        });
    }

    // Puts copies straight into the character's stock, with no mail to collect.
    void Give(const TestPlayer& player, int count) {
        backend->Operate([&](Context& context) { Wings::Grant(context, player.characterId, FIRST, count); });
    }

    void GiveFeathers(const TestPlayer& player, int amount) {
        backend->Operate(
            [&](Context& context) { Currencies::Add(context, player.characterId, FEATHER, amount); });
    }

    // Member initialisers run before the constructor's body, so both players sign up before the
    // tables above are published.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendWingsTest, AMailedWingReachesItsOwnerOnly) {
    Mail(ann, FIRST, 3);
    const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(10, {}))->receivableMails;
    std::vector<int> ids;
    // Takes whatever the mailbox holds, sign-up gifts included; the gifts must not show up in the
    // wing list.
    for (const auto& mail : mails) {
        ids.push_back(mail.id);
    }
    Await(CloudOf(ann).Of<MailRequests>().ReceiveMailList(ids, 10, {}));
    // The fields are wing id, copies and level.
    EXPECT_THAT(ListOf(ann).wings, ElementsAre(FieldsAre(FIRST, 3, 0)));
    EXPECT_TRUE(ListOf(bob).wings.empty());
}

TEST_F(BackendWingsTest, AMailedCountPastWhatAnIntHoldsGivesTheMostAnIntHolds) {
    // 2^31 is 2147483648, one more than the largest int. The shift is done on an int64_t because
    // the value would not fit an int.
    Mail(ann, FIRST, int64_t{1} << 31);
    const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(10, {}))->receivableMails;
    ASSERT_FALSE(mails.empty());
    // The wing was mailed after the sign-up, so it is the last in the list.
    Await(CloudOf(ann).Of<MailRequests>().ReceiveMailList({mails.back().id}, 10, {}));
    EXPECT_THAT(ListOf(ann).wings, ElementsAre(FieldsAre(FIRST, std::numeric_limits<int>::max(), 0)));
}

TEST_F(BackendWingsTest, AnUpgradeSpendsItsCopiesOnceAndIsRefusedWithTooFew) {
    // Three copies pay the first step's two and leave one, which is the count of 1 at level 1
    // checked below.
    Give(ann, 3);
    const WingRequests wings = Wings(ann);
    const ResponseUpgradeWing upgraded = Await(wings.UpgradeWing(FIRST, 0, {}));
    ASSERT_TRUE(upgraded.IsSuccess());
    EXPECT_THAT(*upgraded.currentWing, FieldsAre(FIRST, 1, 1));
    // The same request again, as after a lost answer, is no second upgrade.
    EXPECT_FALSE(Await(wings.UpgradeWing(FIRST, 0, {})).IsSuccess());
    // The step from level 1 needs three copies and one is left.
    EXPECT_FALSE(Await(wings.UpgradeWing(FIRST, 1, {})).IsSuccess());
    // Ann has never owned this wing.
    EXPECT_FALSE(Await(wings.UpgradeWing(REWARDED, 0, {})).IsSuccess());
    EXPECT_THAT(ListOf(ann).wings, ElementsAre(FieldsAre(FIRST, 1, 1)));
}

TEST_F(BackendWingsTest, OneWingIsWornAtATime) {
    Give(ann, 1);
    backend->Operate([&](Context& context) { Wings::Grant(context, ann.characterId, REWARDED, 1); });
    const WingRequests wings = Wings(ann);
    EXPECT_TRUE(Await(wings.EquipWing(FIRST, {})).IsSuccess());
    // The first wing is not taken off beforehand: putting on the second replaces it.
    EXPECT_TRUE(Await(wings.EquipWing(REWARDED, {})).IsSuccess());
    EXPECT_EQ(ListOf(ann).equippedWing->wingId, REWARDED);
    EXPECT_TRUE(Await(wings.UnEquipWing(REWARDED, {})).IsSuccess());
    EXPECT_FALSE(ListOf(ann).equippedWing.has_value());
    // Bob owns no wing, and Ann's copy does not count for him.
    EXPECT_FALSE(Await(Wings(bob).EquipWing(FIRST, {})).IsSuccess());
}

TEST_F(BackendWingsTest, TheDemonWingTakesWhatThePlayerCanPayAndGrantsItsWing) {
    const WingRequests wings = Wings(ann);
    // The fields are grade, level, feathers paid into the level so far and the level's cost.
    EXPECT_THAT(*Await(wings.GetDemonWing({})).demonWing, FieldsAre(1, 0, 0, 10));
    // Ann has no feathers yet, and the refusal must leave nothing paid in.
    EXPECT_FALSE(Await(wings.PartialApplyDemonWing(4, {})).IsSuccess());
    EXPECT_THAT(*Await(wings.GetDemonWing({})).demonWing, FieldsAre(1, 0, 0, 10));

    // Enough for both levels, 10 and 20, with 5 to spare.
    GiveFeathers(ann, 35);
    // Ann could pay 11, but the level costs 10 in all.
    EXPECT_FALSE(Await(wings.PartialApplyDemonWing(11, {})).IsSuccess());
    EXPECT_THAT(*Await(wings.PartialApplyDemonWing(4, {})).currentDemonWing, FieldsAre(1, 0, 4, 10));
    // Completing the level moves to the next row, with nothing paid in and its cost of 20.
    EXPECT_THAT(*Await(wings.ApplyDemonWing({})).currentDemonWing, FieldsAre(1, 1, 0, 20));
    const ResponseApplyDemonWing last = Await(wings.ApplyDemonWing({}));
    EXPECT_EQ(last.rewardedWing->wingId, REWARDED);
    // Both rows of the table are paid by now.
    EXPECT_FALSE(Await(wings.ApplyDemonWing({})).IsSuccess());
    EXPECT_THAT(ListOf(ann).wings, ElementsAre(FieldsAre(REWARDED, 1, 0)));
}

TEST_F(BackendWingsTest, TheLoadAndAnotherPlayersViewCarryTheWings) {
    Give(ann, 2);
    Await(Wings(ann).EquipWing(FIRST, {}));
    // The wing shown is kept apart from the wing worn, so the load has equippedLookWing beside
    // equippedWing.
    EXPECT_TRUE(Await(CloudOf(ann).Of<SoulRequests>().ChangeDemonPowerLook(-2, FIRST, -2, {})).IsSuccess());

    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    const auto loaded = load.wing.As<ResponseGetWingList>();
    EXPECT_THAT(loaded.wings, SizeIs(1));
    EXPECT_EQ(loaded.equippedLookWing->wingId, FIRST);
    EXPECT_EQ(load.demonWing.As<ResponseGetDemonWing>().demonWing->grade, 1);

    // Bob asks for Ann's data, and its wing member parses into the same type as her own list.
    SaveRequests saves(CloudOf(bob));
    const JsonValue view = Await(saves.RequestGetEnemyUserDataAll(ann.characterId, 0, {}));
    EXPECT_EQ(view.AsObject().At("wing").As<ResponseGetWingList>().equippedWing->wingId, FIRST);
}

TEST_F(BackendWingsTest, ADemonSettingKeepsItsWingAndSwitchingToItWearsIt) {
    Give(ann, 1);
    const PresetRequests presets = CloudOf(ann).Of<PresetRequests>();
    // Switching a demon setting names the preset it belongs to, so the current one is read first.
    const int current = Await(presets.RequestGetMyPreset({})).presets.at(0).presetId;
    const auto demons = Await(presets.RequestGetDemonPreset({})).presetDemons;
    ASSERT_THAT(demons, SizeIs(2));
    // Worn under the first demon setting, which so keeps it.
    EXPECT_TRUE(Await(Wings(ann).EquipWing(FIRST, {})).IsSuccess());

    const ResponsePresetUpdateList other =
        Await(presets.RequestDemonPresetEquip(current, demons[1].presetDemonId, {}));
    // The second setting has no wing of its own, so Ann wears none, though she still owns the
    // copy.
    EXPECT_THAT(*other.demonSetting.wings, SizeIs(1));
    EXPECT_FALSE(other.demonSetting.equippedWing.has_value());
    EXPECT_FALSE(ListOf(ann).equippedWing.has_value());

    const ResponsePresetUpdateList back =
        Await(presets.RequestDemonPresetEquip(current, demons[0].presetDemonId, {}));
    // The wing is back on without another EquipWing request.
    EXPECT_EQ(back.demonSetting.equippedWing->wingId, FIRST);
    EXPECT_EQ(ListOf(ann).equippedWing->wingId, FIRST);
}

}  // namespace
}  // namespace ember::backend
