/*
 * Drives the preset requests end to end as a client would and checks the answers and what a later
 * read returns. Two players are signed up for each test. Requests address presets and their demon
 * and transport settings by id, so a test first reads the lists to learn the ids, sends its
 * changes, then reads again. The last test carries the backend's answer on into the game's own
 * preset and soul models, whose static data and soul cache are reached through static members.
 */
#include <gmock/gmock.h>

#include "player/models/preset/Preset.h"
#include "player/models/soul/Soul.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/preset/PresetRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/soul/SoulRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/BackendTest.h"
#include "tests/support/SharedTables.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::SizeIs;

/// The character's presets on the backend: two slots, each with a demon and a transport setting.
class BackendPresetsTest : public BackendTest {
protected:
    // Member initializers run before this body, so ann and bob are already signed up when these
    // tables are published. Anything that has to exist before sign-up cannot be added here.
    BackendPresetsTest() {
        Publish("presetData", R"([{"id": 0, "minLevel": 1}, {"id": 1, "minLevel": 20}])");
        Publish("presetConstData",
                R"({"presetDemonCount": 2, "presetSkillCount": 5, "presetTransportCount": 2})");
    }

    PresetRequests Presets(const TestPlayer& player) { return CloudOf(player).Of<PresetRequests>(); }

    // Asks the backend anew on each call, so calling it after a change shows the stored state and
    // not an earlier copy. The tests index the result by slot: element 1 is the preset of order 1.
    std::vector<ServerDataPreset> PresetsOf(const TestPlayer& player) {
        return Await(Presets(player).RequestGetMyPreset({})).presets;
    }

    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendPresetsTest, ANewCharacterHasEverySlotWithTheFirstEquipped) {
    const std::vector<ServerDataPreset> presets = PresetsOf(ann);
    ASSERT_THAT(presets, SizeIs(2));
    EXPECT_TRUE(presets[0].isEquipped);
    EXPECT_FALSE(presets[1].isEquipped);
    EXPECT_EQ(presets[1].order, 1);
    // The second slot also starts on the first demon setting, not on the one with its own number.
    // That makes equipping demons[1] in the next test a visible change.
    EXPECT_EQ(presets[1].presetDemon->order, 0);

    EXPECT_THAT(Await(Presets(ann).RequestGetDemonPreset({})).presetDemons, SizeIs(2));
    EXPECT_THAT(Await(Presets(ann).RequestGetTransportPreset({})).presetTransports, SizeIs(2));
    EXPECT_TRUE(Await(Presets(ann).RequestGetContentPreset({})).presetContents.empty());

    // The integrated load nests the same answers that the single requests give, and As turns each
    // part back into its response type.
    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_THAT(load.preset.As<ResponseGetMyPreset>().presets, SizeIs(2));
    EXPECT_THAT(load.presetDemon.As<ResponseGetDemonPreset>().presetDemons, SizeIs(2));
}

TEST_F(BackendPresetsTest, ChangesLastAndShowInThePresetThatUsesTheSetting) {
    const PresetRequests presets = Presets(ann);
    const int second = PresetsOf(ann)[1].presetId;
    const auto demons = Await(presets.RequestGetDemonPreset({})).presetDemons;
    const auto transports = Await(presets.RequestGetTransportPreset({})).presetTransports;

    EXPECT_TRUE(Await(presets.RequestPresetEquip(second, {})).IsSuccess());
    EXPECT_TRUE(Await(presets.RequestDemonPresetEquip(second, demons[1].presetDemonId, {})).IsSuccess());
    // From here on the answers are not checked one by one; a change that was refused shows up in
    // the values read back below.
    Await(presets.RequestTransportPresetEquip(second, transports[1].presetTransportId, {}));
    // The -1 is the wing, which reads back below as NO_PRESET_ITEM while the soul in the same
    // request becomes 11.
    Await(presets.RequestDemonPresetDetail(demons[1].presetDemonId, 11, -1, 13, {}));
    Await(presets.RequestTransportPresetDetail(transports[1].presetTransportId, 21, NO_PRESET_ITEM, {}));
    // The first argument picks what the id refers to: 0 a preset, 1 a demon setting, 2 a transport
    // setting. The next test has 3 refused.
    Await(presets.RequestPresetChangeName(0, second, "Boss", {}));
    Await(presets.RequestPresetChangeName(1, demons[1].presetDemonId, "Fire", {}));
    Await(presets.RequestPresetChangeName(2, transports[1].presetTransportId, "Road", {}));
    Await(presets.RequestSkillPresetEquip(second, 4, {}));
    Await(presets.RequestPassivePresetEquip(second, 2, {}));

    RestartBoth();
    const std::vector<ServerDataPreset> stored = PresetsOf(ann);
    // Equipping the second preset must also take the mark off the first.
    EXPECT_FALSE(stored[0].isEquipped);
    const ServerDataPreset& preset = stored[1];
    EXPECT_TRUE(preset.isEquipped);
    EXPECT_EQ(preset.name, "Boss");
    EXPECT_EQ(preset.equippedSkillTabIndex, 4);
    EXPECT_EQ(preset.equippedPassiveTabIndex, 2);
    // The settings were renamed and filled through their own ids, yet are read here through the
    // preset, which must show their current content.
    EXPECT_EQ(preset.presetDemon->order, 1);
    EXPECT_EQ(preset.presetDemon->name, "Fire");
    EXPECT_EQ(preset.presetDemon->soulId, 11);
    EXPECT_EQ(preset.presetDemon->wingId, NO_PRESET_ITEM);
    EXPECT_EQ(preset.presetTransport->name, "Road");
    EXPECT_EQ(preset.presetTransport->carriageId, 21);
    EXPECT_EQ(preset.presetTransport->beastDemonPkId, NO_PRESET_ITEM);
}

TEST_F(BackendPresetsTest, AContentChangeAnswersEveryAssignment) {
    Publish("presetContentData", R"([{"id": 0}, {"id": 5}])");
    const PresetRequests presets = Presets(ann);
    const std::vector<ServerDataPreset> slots = PresetsOf(ann);

    // Content 5 is assigned first and content 0 in a separate request. The second answer must hold
    // both, with 0 ahead of 5, so the order follows the content id and not the time of assignment.
    Await(presets.RequestChangeContentPreset({{5, slots[0].presetId}}, {}));
    const ResponseGetContentPreset answer =
        Await(presets.RequestChangeContentPreset({{0, slots[1].presetId}}, {}));
    ASSERT_THAT(answer.presetContents, SizeIs(2));
    EXPECT_EQ(answer.presetContents[0].preset->order, 1);
    EXPECT_EQ(answer.presetContents[1].contentId, 5);

    // Content 9 has no row in the table published above, although the preset id is valid.
    EXPECT_FALSE(Await(presets.RequestChangeContentPreset({{9, slots[0].presetId}}, {})).IsSuccess());
}

TEST_F(BackendPresetsTest, AnotherCharactersPresetsAndBadValuesAreRefusedAndChangeNothing) {
    const int annsPreset = PresetsOf(ann)[1].presetId;
    const int annsDemon = Await(Presets(ann).RequestGetDemonPreset({})).presetDemons[0].presetDemonId;
    const PresetRequests bobs = Presets(bob);

    // The ids bob sends are real ones read from ann's account, so they cannot be refused as
    // unknown ids.
    EXPECT_FALSE(Await(bobs.RequestPresetEquip(annsPreset, {})).IsSuccess());
    EXPECT_FALSE(Await(bobs.RequestPresetChangeName(0, annsPreset, "Mine", {})).IsSuccess());
    EXPECT_FALSE(Await(bobs.RequestDemonPresetDetail(annsDemon, 1, 1, 1, {})).IsSuccess());
    EXPECT_FALSE(Await(bobs.RequestChangeContentPreset({{0, annsPreset}}, {})).IsSuccess());
    // With presetSkillCount at 5 the tabs run from 0 to 4: index 4 is accepted in the earlier
    // test, and 5 is the first one past the end.
    EXPECT_FALSE(Await(Presets(ann).RequestSkillPresetEquip(annsPreset, 5, {})).IsSuccess());
    EXPECT_FALSE(
        Await(Presets(ann).RequestPresetChangeName(0, annsPreset, std::string(41, 'x'), {})).IsSuccess());
    EXPECT_FALSE(Await(Presets(ann).RequestPresetChangeName(3, annsPreset, "Odd", {})).IsSuccess());
    TakeErrors();

    const ServerDataPreset preset = PresetsOf(ann)[1];
    EXPECT_FALSE(preset.isEquipped);
    EXPECT_EQ(preset.name, "");
    EXPECT_EQ(preset.equippedSkillTabIndex, 0);
    // This is the setting bob tried to fill with soul 1, so a change that got through would show
    // here.
    EXPECT_EQ(Await(Presets(ann).RequestGetDemonPreset({})).presetDemons[0].soulId, NO_PRESET_ITEM);
}

// The battle field is fought with the preset assigned to it: the game's loadout switch takes that preset's
// companions from its own view for the content.
TEST_F(BackendPresetsTest, AContentsLoadoutWearsTheCompanionsOfThePresetAssignedToIt) {
    constexpr int SOUL = 11;
    constexpr const char* SOULS = R"([{"id": 11}])";
    Publish("soulData", SOULS);
    Publish("soulUpgradeData", R"([{"id": 1, "soulId": 11, "level": 0, "upgradeCount": 1}])");
    Publish("demonDealData", R"([{"id": 1, "grade": 1, "level": 0, "upgradeCostId": 1,
                                  "upgradeCostAmount": 5, "rewardSoulId": 11}])");
    Publish("presetContentData", R"([{"id": 0}])");
    // The amount 5 matches upgradeCostAmount in the deal published above, whose reward is soul 11.
    // That gives ann the soul the preset is to wear.
    ASSERT_EQ(Await(CloudOf(ann).Of<SoulRequests>().PartialApplyDemonDeal(5, {})).rewardedSoul->soulId, SOUL);
    const PresetRequests presets = Presets(ann);
    const int second = PresetsOf(ann)[1].presetId;
    const int fireDemon = Await(presets.RequestGetDemonPreset({})).presetDemons[1].presetDemonId;
    ASSERT_TRUE(Await(presets.RequestDemonPresetEquip(second, fireDemon, {})).IsSuccess());
    ASSERT_TRUE(Await(presets.RequestDemonPresetDetail(fireDemon, SOUL, -1, -1, {})).IsSuccess());
    // The second preset is assigned to content 0 but never equipped, so the first stays equipped
    // without a soul. The two loads below can be told apart only because of this.
    ASSERT_TRUE(Await(presets.RequestChangeContentPreset({{0, second}}, {})).IsSuccess());

    const JsonValue view = Await(CloudOf(ann).Save().LoadEnemyUserDataAll(ann.characterId, 0, {}));
    // The game's side gets the same soul rows as the backend, before the view is applied. Init is
    // passed nothing, so soul 11 can only come from the view.
    VantelStaticData::Get().SetShared(SharedTables({{"soulData", SOULS}}));
    Player::Soul::Init({}, {});
    ASSERT_TRUE(view.IsObject());
    Player::Preset::ApplyUserLoadData(view.AsObject());
    ASSERT_TRUE(*Player::Soul::EquipSoulCache);
    EXPECT_EQ((*Player::Soul::EquipSoulCache)->Id(), SOUL) << "the fight keeps the equipped preset's soul";

    // With -1 in place of a content id the view follows the equipped preset. The cache still holds
    // soul 11 from the first load, so the last check passes only if applying this view replaces
    // it.
    const JsonValue own = Await(CloudOf(ann).Save().LoadEnemyUserDataAll(ann.characterId, -1, {}));
    ASSERT_TRUE(own.IsObject());
    Player::Preset::ApplyUserLoadData(own.AsObject());
    // A preset without a soul still has to leave an entry in the cache, since the next line reads
    // its id.
    ASSERT_TRUE(*Player::Soul::EquipSoulCache);
    EXPECT_NE((*Player::Soul::EquipSoulCache)->Id(), SOUL) << "the equipped preset wears no soul";
}

}  // namespace
}  // namespace ember::backend
