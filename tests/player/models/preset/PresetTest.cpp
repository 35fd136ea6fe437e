/*
 * Checks how presets are joined from separate server answers and how the preset in use reaches the
 * player. Presets refer to demon and transport settings by order, contents refer to presets, and
 * gaps are filled with defaults or with the preset of row 0. The fixture makes the player and the
 * two small tables, and most tests then call InitFromServer before changing tabs or settings.
 * Requests go to a scripted server, and the tests look at the preset, the player and the input
 * lock after success and after failure.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "player/UserInfoManager.h"
#include "player/models/integrated/Integrated.h"
#include "player/models/preset/Preset.h"
#include "player/ports/FeatureModels.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using namespace testing;
using namespace vantel;

// Matches a row of presetContentData and the contentId in InitFromServer; the three have to change
// together.
constexpr int OTHER_CONTENT = 5;

class PresetTest : public SessionTest {
protected:
    PresetTest() {
        VantelStaticData::Get().SetShared(SharedTables({
            {"presetData", R"([{"id": 0}, {"id": 1, "minLevel": 30}])"},
            {"presetContentData", R"([{"id": 0}, {"id": 5}])"},
        }));
        LoadShippedTexts();
        // Set before any preset is loaded, because a preset without a record takes over the
        // player's tab. The value 2 differs from the stored 3, so the source of a tab can be told.
        user.Skills().SetEquippedSkillIndex(2);
    }

    /// Preset 1 is equipped and uses demon setting 2, which two records claim; preset 0 is not stored.
    void InitFromServer() {
        // The preset names its demon setting by order 2, not by the ids 40 or 41, which is why two
        // records can claim the same place.
        Preset::Init(Json::Parse<ResponseGetDemonPreset>(R"({"presetDemons":[
                         {"presetDemonId":40,"order":2,"soulId":7},{"presetDemonId":41,"order":2,"soulId":8}]})"),
                     Json::Parse<ResponseGetTransportPreset>(R"({"presetTransports":[
                         {"presetTransportId":50,"order":0,"beastDemonPkId":900}]})"),
                     Json::Parse<ResponseGetMyPreset>(R"({"presets":[
                         {"order":1,"presetId":31,"isEquipped":true,"equippedSkillTabIndex":3,
                          "presetDemon":{"order":2}}]})"),
                     Json::Parse<ResponseGetContentPreset>(R"({"presetContents":[
                         {"contentId":5,"preset":{"order":1,"presetId":31}}]})"));
    }

    // Reads the player's tab, not the preset's, to show whether a preset's choice has been handed
    // on.
    int UserSkillTab() const { return user.Skills().GetCurEquippedSkillTabIndex(); }

    // Being a member initializer, this makes the player before the constructor's body uses it.
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(PresetTest, EveryRowGetsAPresetAndTheEquippedOneIsCurrent) {
    // Before Init there are no tabs to give, and the result tests as false; callers have to check
    // it before reading.
    EXPECT_FALSE(FeatureModels::EquippedPresetTabs());
    InitFromServer();

    ASSERT_THAT(*Preset::PresetCaches, SizeIs(2));
    EXPECT_EQ(*Preset::CurrentPresetIndex, 1);
    EXPECT_EQ(Preset::GetPresetCache()->PresetId(), 31);
    EXPECT_EQ(Preset::GetPresetCache()->MinLevel(), 30);
    EXPECT_EQ(FeatureModels::EquippedPresetTabs()->skillTabIndex, 3);

    // Row 0 has no record, so its id is 0 and its tab and appearance come from the player.
    const auto empty = Preset::GetPresetCacheById(0);
    EXPECT_EQ(empty->PresetId(), 0);
    EXPECT_EQ(empty->EquippedSkillTabIndex(), 2);
    EXPECT_EQ(empty->AppearanceType(), static_cast<int>(user.Character().GetAppearanceType()));
    EXPECT_THROW(Preset::GetPresetCacheById(2), KeyNotFoundError);
}

TEST_F(PresetTest, SettingsAreFoundByOrderAndTheFirstOfAnOrderWins) {
    InitFromServer();
    const auto current = Preset::GetPresetCache();

    EXPECT_THAT(*Preset::DemonSettingCaches, SizeIs(2));
    EXPECT_EQ(current->SoulId(), 7);
    // An unnamed setting is numbered from one, so order 2 reads "Setting 3".
    EXPECT_EQ(current->GetDemonSettingCache()->Name(), "Setting 3");
    // The list and the preset reach the same cache, so a rename made through one shows through the
    // other.
    Preset::GetDemonSettingCacheById(2)->SetPresetName("Fire");
    EXPECT_EQ(current->GetDemonSettingCache()->Name(), "Fire");

    // The stored preset lacks a transport part: it gets an empty one of order 0, which is setting 50.
    EXPECT_EQ(current->PresetTransportData().carriageId, NO_PRESET_ITEM);
    EXPECT_EQ(current->PresetTransportSettingOrder(), 0);
    EXPECT_EQ(current->BeastDemonPkId(), 900);
}

TEST_F(PresetTest, APresetWhoseSettingIsMissingGetsADetachedOne) {
    InitFromServer();
    const auto empty = Preset::GetPresetCacheById(0);
    // No setting has order -4, so the preset falls back to an empty setting of order 0.
    empty->SetDemonSettingOrder(-4);
    EXPECT_EQ(empty->PresetDemonSettingOrder(), 0);

    // The write goes to an object outside the list, so the preset still has no soul and setting 0
    // still cannot be found.
    empty->GetDemonSettingCache()->SetSoulId(5);
    EXPECT_EQ(empty->SoulId(), NO_PRESET_ITEM);
    EXPECT_THROW(Preset::GetDemonSettingCacheById(0), KeyNotFoundError);
}

TEST_F(PresetTest, ABeastDemonCountsAsUsedOnlyByAStoredTransportSetting) {
    InitFromServer();
    EXPECT_TRUE(Preset::CheckedBeastDemonEquip(900));

    // No transport setting of order 3 is stored, so demon 901 is put into a detached one and must
    // not count as used.
    Preset::GetPresetCacheById(1)->SetTransportSettingOrder(3);
    Preset::GetPresetCache()->GetTransportSettingCache()->SetBeastDemonId(1, 901);
    EXPECT_FALSE(Preset::CheckedBeastDemonEquip(901));
}

TEST_F(PresetTest, AContentWithoutARecordSharesThePresetOfRowZero) {
    InitFromServer();
    const auto fallback = Preset::GetContentSettingCacheById(0);
    // Both sides are the same shared object, not equal copies, which is why the rename below shows
    // in the content as well.
    EXPECT_EQ(fallback->ServerData()->preset, Preset::GetPresetCacheById(0)->ServerData());
    EXPECT_EQ(Preset::GetContentSettingCacheById(OTHER_CONTENT)->PresetId(), 31);

    Preset::GetPresetCacheById(0)->SetPresetName("Arena");
    EXPECT_EQ(fallback->ServerData()->preset->name, "Arena");
}

TEST_F(PresetTest, TheLoadAtLoginHandsThePresetsOver) {
    // All the lists arrive in one answer, here without the transport and content parts. The preset
    // names no demon setting and so uses order 0, which is setting 40 with soul 7.
    network->Answer("/integrated/7", R"({"preset":{"presets":[{"order":1,"presetId":31,"isEquipped":true}]},
        "presetDemon":{"presetDemons":[{"presetDemonId":40,"order":0,"soulId":7}]}})");
    Await(Integrated::Init());
    EXPECT_EQ(Preset::GetPresetCache()->PresetId(), 31);
    EXPECT_EQ(Preset::GetPresetCache()->SoulId(), 7);
}

TEST_F(PresetTest, TheLoadAtLoginMayLackEveryPart) {
    // Content 5 appears twice, first without a preset. The first record wins, so the order 1 of
    // the second one is not used.
    Preset::Init(
        nullptr, nullptr, nullptr,
        JsonValue::Parse(R"({"presetContents":[{"contentId":5},{"contentId":5,"preset":{"order":1}}]})"));
    EXPECT_THAT(*Preset::PresetCaches, SizeIs(2));
    EXPECT_TRUE(Preset::DemonSettingCaches->empty());
    EXPECT_EQ(*Preset::CurrentPresetIndex, 0);
    // A record without its preset would leave the content with none: it takes row 0's, as a missing one does.
    EXPECT_EQ(Preset::GetContentSettingCacheById(OTHER_CONTENT)->ServerData()->preset,
              Preset::GetPresetCacheById(0)->ServerData());
}

TEST_F(PresetTest, OnlyTheCurrentPresetsTabReachesTheUser) {
    InitFromServer();
    Preset::GetPresetCacheById(0)->SetEquippedSkillTabIndex(4);
    EXPECT_EQ(UserSkillTab(), 2);

    Preset::GetPresetCache()->SetEquippedSkillTabIndex(1);
    EXPECT_EQ(UserSkillTab(), 1);

    // Preset 0 has kept its tab 4 since the earlier change; becoming current is what passes it to
    // the player.
    Preset::UpdatePresetData(0);
    EXPECT_EQ(UserSkillTab(), 4);
}

// The passive tab of the preset switched to changes the stats, so the power kept must follow it.
TEST_F(PresetTest, SwitchingToAPresetOfAnotherPassiveTabKeepsThePowerInStep) {
    constexpr int64_t DARK_POWER = 900001;
    constexpr int PASSIVE_TAB = 1;
    LoadShippedTables();
    // The shipped rows are cleared first, so the single row added next is the one source of dark
    // power effects.
    ReplaceRows(TableManager::DarkPowerInfoTable(), {});
    PutRows(TableManager::DarkPowerInfoTable(),
            {{.Id = DARK_POWER, .Order = 1, .PassiveType1 = UserPassiveType::CRI_DMG, .PassiveLevel1 = 5}});
    ReplaceRows(TableManager::UserPassiveInfoTable(), {});
    PutRows(TableManager::UserPassiveInfoTable(),
            {{.Id = static_cast<int64_t>(UserPassiveType::CRI_DMG), .Value = 50}});
    // The power sits in tab 1 alone, the tab that preset 0 is given below, so the switch brings it
    // into the stats.
    user.Records().savedEquippedPassiveMap.Add(PASSIVE_TAB, {{DARK_POWER, {.DarkPowerId = DARK_POWER}}});
    user.Character().UpdateCharacterBaseStat();
    InitFromServer();
    Preset::GetPresetCacheById(0)->SetEquippedPassiveTabIndex(PASSIVE_TAB);
    user.TotalStats().UpdateUserBattlePower(false);
    // Taken while preset 1 is current, after the kept power has been brought up to date.
    const double before = user.TotalStats().GetUserBattlePower();

    Preset::UpdatePresetData(0);
    // The first check shows that the switch changed the stats, the second that the kept power was
    // worked out again. Without the first, a switch with no effect would pass.
    EXPECT_NE(user.TotalStats().GetUserFinalPower(), before);
    EXPECT_EQ(user.TotalStats().GetUserBattlePower(), user.TotalStats().GetUserFinalPower());
}

TEST_F(PresetTest, ASkillTabIsChosenOnTheServerFirst) {
    Make<InputManager>();
    InitFromServer();
    const auto current = Preset::GetPresetCache();

    // The refusal must leave tab 3 in place, so the local change has to wait for the answer, and
    // the input lock must be released on this path too.
    network->Answer("/preset/7/skill/equip", R"({"error":{"error":{"code":3}}})", 400);
    EXPECT_FALSE(Await(current->AsyncSkillPresetEquip(4)).IsSuccess());
    EXPECT_EQ(current->EquippedSkillTabIndex(), 3);
    EXPECT_FALSE(InputManager::IsLocked());

    network->Answer("/preset/7/skill/equip", "{}");
    EXPECT_TRUE(Await(current->AsyncSkillPresetEquip(4)).IsSuccess());
    ExpectLastSent("POST /preset/7/skill/equip", R"({"presetId":31,"equippedSkillTabIndex":4})");
    EXPECT_EQ(current->EquippedSkillTabIndex(), 4);
    EXPECT_EQ(UserSkillTab(), 4);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(PresetTest, AFailedPassiveTabLeavesTheTabAndReleasesTheLock) {
    Make<InputManager>();
    InitFromServer();
    // Unlike a refusal, this request gets no answer at all. It still has to come back as a failed
    // result with the lock released.
    network->Drop("/preset/7/passive/equip");
    EXPECT_FALSE(Await(Preset::GetPresetCache()->AsyncPassivePresetEquip(2)).IsSuccess());
    TakeErrors();
    EXPECT_EQ(Preset::GetPresetCache()->EquippedPassiveTabIndex(), 0);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(PresetTest, TheListsAreRebuiltFromASuccessfulAnswerOnly) {
    InitFromServer();
    network->Answer("/preset/7/content", R"({"error":{"error":{"code":3}}})", 400);
    // The pair maps content 0 to preset id 31, the server's id and not the row number.
    EXPECT_FALSE(Await(Preset::AsyncChangeContentPreset({{0, 31}})).IsSuccess());
    EXPECT_EQ(Preset::GetContentSettingCacheById(0)->PresetOrder(), 0);

    network->Answer("/preset/7/content",
                    R"({"presetContents":[{"contentId":0,"preset":{"order":1,"presetId":31}}]})");
    Await(Preset::AsyncChangeContentPreset({{0, 31}}));
    EXPECT_EQ(Preset::GetContentSettingCacheById(0)->PresetOrder(), 1);
    // A content that the answer leaves out falls back on row 0.
    EXPECT_EQ(Preset::GetContentSettingCacheById(OTHER_CONTENT)->PresetOrder(), 0);

    network->Answer("/preset/7/demon", R"({"presetDemons":[{"presetDemonId":60,"order":0}]})");
    Await(Preset::AsyncGetDemonPreset());
    EXPECT_EQ(Preset::GetDemonSettingCacheById(0)->PresetDemonId(), 60);
    // The current preset still points at order 2, which the new list lacks, so its soul is gone.
    EXPECT_EQ(Preset::GetPresetCache()->SoulId(), NO_PRESET_ITEM);
}

TEST_F(PresetTest, AContentLoadoutTakesTheTabsOfTheContentsPresetOrOfTheEquippedOne) {
    Make<InputManager>();
    InitFromServer();
    Preset::GetPresetCacheById(0)->SetEquippedSkillTabIndex(4);
    network->Answer("/data/common/target/7?contentId=0", R"({"data":"{}"})");
    network->Answer("/data/common/target/7?contentId=-1", R"({"data":"{}"})");

    // Content 0 has no record and shares the preset of row 0, hence tab 4. With -1 the equipped
    // preset is used, hence tab 3, and neither call changes which preset is current.
    Await(Preset::UpdateContentPresetUserData(0));
    EXPECT_EQ(UserSkillTab(), 4);
    Await(Preset::UpdateContentPresetUserData(-1));
    EXPECT_EQ(UserSkillTab(), 3);
    EXPECT_EQ(*Preset::CurrentPresetIndex, 1);

    network->Answer("/data/common/target/7?contentId=0", R"({"data":null})");
    // The error reaches the caller, and the lock must be released on the way out, or input would
    // stay blocked.
    EXPECT_ANY_THROW(Await(Preset::UpdateContentPresetUserData(0)));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(PresetTest, AContentLoadoutNeedsAContentSettingAndSavedData) {
    InitFromServer();
    // Content 9 has no row. The lookup fails before any tab is applied, so the player keeps tab 2.
    EXPECT_THROW(Await(Preset::UpdateContentPresetUserData(9)), KeyNotFoundError);
    EXPECT_EQ(UserSkillTab(), 2);

    // In turn: no data, null data, an array where an object is needed, and text that is not JSON.
    const std::vector<JsonObject> unreadable{
        {},
        {{"data", nullptr}},
        {{"data", "[1]"}},
        {{"data", "{oops"}},
    };
    for (const JsonObject& loadData : unreadable) {
        EXPECT_ANY_THROW(Preset::ApplyUserLoadData(loadData)) << JsonValue(loadData);
    }
    // An empty object is enough as saved data, and an empty soul list or a null equipped soul is
    // accepted.
    EXPECT_NO_THROW(
        Preset::ApplyUserLoadData({{"data", "{}"}, {"souls", JsonArray{}}, {"equippedSoul", nullptr}}));
}

}  // namespace
}  // namespace ember::Player
