/*
 * Checks the preset requests in both directions: the method, path and body that are sent, and the
 * records that come back. Reads are GETs bound to the character in the path, and changes are POSTs
 * whose bodies name the preset by id. Answers are set on the network before the call and matched
 * by a piece of the URL. Parts that an answer leaves out must stay recognisable as absent, and a
 * refusal must come back as a value that the caller can ask.
 */
#include <gmock/gmock.h>

#include "sdk/cloud/preset/PresetRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

class PresetRequestsTest : public CloudTest {
protected:
    PresetRequests presets = cloud.Of<PresetRequests>();
};

TEST_F(PresetRequestsTest, TheReadsArePlainGetsAndOnlyTheListEndsWithASlash) {
    ExpectSent(presets.RequestGetMyPreset({}), "GET /preset/7/");
    ExpectSent(presets.RequestGetDemonPreset({}), "GET /preset/7/demon");
    ExpectSent(presets.RequestGetTransportPreset({}), "GET /preset/7/transport");
    ExpectSent(presets.RequestGetContentPreset({}), "GET /preset/7/content");
}

TEST_F(PresetRequestsTest, TheChangesAreSignedPostsWithTheirKeysInOrder) {
    ExpectSent(presets.RequestPresetEquip(31, {}), "POST /preset/7/equip", R"({"presetId":31})");
    ExpectSent(presets.RequestDemonPresetEquip(31, 4, {}), "POST /preset/7/demon/equip",
               R"({"presetId":31,"presetDemonId":4})");
    ExpectSent(presets.RequestTransportPresetEquip(31, 5, {}), "POST /preset/7/transport/equip",
               R"({"presetId":31,"presetTransportId":5})");
    // A soulId of -1 is sent like any other number; the key is not dropped from the body.
    ExpectSent(presets.RequestDemonPresetDetail(4, -1, 12, 13, {}), "POST /preset/7/demon/detail",
               R"({"presetDemonId":4,"soulId":-1,"wingId":12,"egoId":13})");
    ExpectSent(presets.RequestTransportPresetDetail(5, 21, 900, {}), "POST /preset/7/transport/detail",
               R"({"presetTransportId":5,"carriageId":21,"beastDemonPkId":900})");
    ExpectSent(presets.RequestSkillPresetEquip(31, 2, {}), "POST /preset/7/skill/equip",
               R"({"presetId":31,"equippedSkillTabIndex":2})");
    ExpectSent(presets.RequestPassivePresetEquip(31, 3, {}), "POST /preset/7/passive/equip",
               R"({"presetId":31,"equippedPassiveTabIndex":3})");
}

TEST_F(PresetRequestsTest, ARenameNamesItsKindOnTheWire) {
    // The three kinds share one path and one body, and presetType alone tells them apart. The id
    // is sent as presetId even for kinds 1 and 2.
    ExpectSent(presets.RequestPresetChangeName(0, 31, "Boss", {}), "POST /preset/7/name",
               R"({"presetType":0,"presetId":31,"name":"Boss"})");
    ExpectSent(presets.RequestPresetChangeName(1, 4, "Fire", {}), "POST /preset/7/name",
               R"({"presetType":1,"presetId":4,"name":"Fire"})");
    ExpectSent(presets.RequestPresetChangeName(2, 5, "Road", {}), "POST /preset/7/name",
               R"({"presetType":2,"presetId":5,"name":"Road"})");
}

TEST_F(PresetRequestsTest, AContentChangeSendsAnArrayEvenOfOne) {
    // The inner braces are one pair of content and preset id; it must still arrive as a list with
    // one element.
    ExpectSent(presets.RequestChangeContentPreset({{0, 31}}, {}), "POST /preset/7/content",
               R"({"presetContents":[{"contentId":0,"presetId":31}]})");
}

TEST_F(PresetRequestsTest, AnswersHoldOnlyStoredRecordsAndSharedPresets) {
    // The first content holds a preset with a demon but no transport, and the second holds no
    // preset at all.
    network->Answer("/preset/7/content", R"({"presetContents":[
        {"contentId":0,"preset":{"order":1,"presetId":31,"isEquipped":true,"presetDemon":{"order":2}}},
        {"contentId":3}]})");
    const ResponseGetContentPreset contents = Await(presets.RequestGetContentPreset({}));
    ASSERT_THAT(contents.presetContents, SizeIs(2));
    const ServerDataPreset& preset = *contents.presetContents[0].preset;
    EXPECT_EQ(preset.presetId, 31);
    EXPECT_EQ(preset.presetDemon->order, 2);
    // The answer has no soulId, so the record's own default has to be NO_PRESET_ITEM, which keeps
    // a missing item apart from an id that was sent.
    EXPECT_EQ(preset.presetDemon->soulId, NO_PRESET_ITEM);
    EXPECT_FALSE(preset.presetTransport);
    // A content without a preset keeps its place in the list, so the size stays 2 and just the
    // preset is empty.
    EXPECT_FALSE(contents.presetContents[1].preset);

    network->Answer("/preset/7/", R"({"presets":[]})");
    EXPECT_TRUE(Await(presets.RequestGetMyPreset({})).presets.empty());
}

TEST_F(PresetRequestsTest, ARefusedChangeComesBackAsAFailedEnvelope) {
    // The answer stays in place for both calls below. Status 400 with a nested error must not
    // throw; the caller learns of it from IsSuccess().
    network->Answer(GAME_URL, R"({"error":{"error":{"code":5}}})", 400);
    EXPECT_FALSE(Await(presets.RequestPresetEquip(31, {})).IsSuccess());
    EXPECT_FALSE(Await(presets.RequestSkillPresetEquip(31, 1, {})).IsSuccess());
}

}  // namespace
}  // namespace ember::vantel
