/*
 * Tests the detail panel of a world monster and the way from it into a fight. The base fixture
 * fills the model's status, group and region directly, then opens the panel on a monster built by
 * hand. The fight fixture adds a game and listens for the stage selection, so a start is judged by
 * the request sent and the stage that was selected, without a battle being run. Accepted and
 * refused starts must both leave the input unlocked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Templates.h"
#include "player/models/preset/Preset.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"
#include "tables/StageKinds.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr int GROUP = 3;
constexpr int REGION = 2;
constexpr const char* START_URL = "/world-battlefield/7/battle/start";

// Turns the server's Korean time into UTC by taking off nine hours, then adds the seconds. A
// negative number gives a moment already past.
std::string ServerTimeIn(double seconds) {
    const DateTime kstNow = TimeManager::ServerTimeKstNow();
    return GameExtensions::ToIsoString(kstNow - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(seconds));
}

/// A world monster's detail over the shipped tables, in a group whose day has four entries left.
class UIWorldBattleFieldMonsterDetailPanelTest
    : public PanelSessionTest<UIWorldBattleFieldMonsterDetailPanel> {
protected:
    UIWorldBattleFieldMonsterDetailPanelTest() {
        Templates::Instantiate("UIModeling");
        vantel::ResponseGetWorldBattleFieldStatus status;
        status.seasonStatus = vantel::WorldBattleFieldSeasonStatusDto{.groupId = GROUP};
        vantel::WorldBattleFieldStatusDto day;
        day.dailyPlayableCount = 4;
        // Two minutes and five seconds, which the panel shows as 02:05.
        day.dailyPlayableSeconds = 125;
        status.userStatus = day;
        *WorldBattleField::LastStatusCache = std::make_shared<WorldBattleField::StatusCache>();
        (*WorldBattleField::LastStatusCache)->UpdateStatus(status);
        *WorldBattleField::CurrentRegion = REGION;
    }

    // The monster belongs to the same group and region as the fixture's status, and it leaves the
    // map after that many seconds. It comes without a record of an earlier fight.
    static std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> Monster(double leavesIn) {
        vantel::WorldBattleFieldMonsterDto dto;
        dto.id = 40;
        dto.level = 3;
        dto.groupId = GROUP;
        dto.region = REGION;
        dto.disappearedTime = ServerTimeIn(leavesIn);
        return WorldBattleField::WorldBattleFieldMonsterCache::Of(dto, std::nullopt);
    }

    // Takes the pointer by value, so a test that passes its own copy can still compare it
    // afterwards.
    void Open(std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> cache, bool isRecord = false) {
        UIWorldBattleFieldMonsterDetailPanel::Open(std::move(cache), isRecord);
        Step();
    }
};

/// The same detail in a game that can start the fight, with the stage it would select noted.
class UIWorldBattleFieldFightStartTest : public UIWorldBattleFieldMonsterDetailPanelTest {
protected:
    UIWorldBattleFieldFightStartTest() {
        game = Node::Create("Game")->AddComponent<GameManager>();
        Step();
        // Ends the routines that the game began in its first step, so that they do not run on
        // alongside the fight start under test.
        game->StopAllRoutines();
        // An empty list of presets is the plain case; one test replaces it with a preset that
        // cannot be found.
        Player::Preset::Init(nullptr, nullptr, nullptr, JsonValue::Parse(R"({"presetContents":[]})"));
        network->Answer("/data/common/target/7?contentId=0", R"({"data":"{}"})");
        // Registered before a test enters, so the selection is noted here: its stage and whether
        // it is a retry.
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData& data) {
                                     selected = data.StageId;
                                     isRetry = data.IsRetry;
                                 });
    }

    /// Enters through the button and its question, as a player does.
    void Enter() {
        Open(Monster(3600));
        Popup().OnEnterBtnClick();
        Step();
        const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
        // A failed assertion leaves just this helper and not the test that called it. The tests
        // therefore still check the outcome themselves.
        ASSERT_TRUE(question);
        // The question's first button is the one that accepts.
        question->BtnList[0]->TargetButton()->clicked.Emit();
        StepSeconds(1);
    }

    GameManager* game = nullptr;
    // Empty until a selection arrives, which lets a test tell no fight from a fight on any stage.
    std::optional<int64_t> selected;
    // Starts as true so that a later false can only have come from the event.
    bool isRetry = true;
};

TEST_F(UIWorldBattleFieldFightStartTest, AnAcceptedStartFightsTheRegionsStageOnceAndComesBackToTheDetail) {
    network->Answer(START_URL, R"({"successCode": 0})");
    Enter();
    ASSERT_EQ(network->Sent(START_URL).size(), 1u);
    // 40 is the id that Monster gives, so the request must name the monster that was opened.
    EXPECT_NE(network->Sent(START_URL)[0].body.find("40"), std::string::npos)
        << network->Sent(START_URL)[0].body;
    ASSERT_TRUE(selected.has_value());
    // The expected stage is worked out from the region and not written as a number, so a change in
    // the tables does not break the test.
    EXPECT_EQ(*selected,
              CommonGame::GetBattleFieldStageIdByBattleFieldType(static_cast<BattleFieldType>(REGION)));
    EXPECT_FALSE(isRetry) << "a world fight is never run again on its own";
    EXPECT_TRUE(game->EndPanelOn) << "the result brings back the world map";
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIWorldBattleFieldFightStartTest,
       AStartTheServerAcceptedIsFoughtEvenWhenTheContentsPresetCannotBeRead) {
    // The server's setting names a preset that the tables do not have.
    Player::Preset::Init(nullptr, nullptr, nullptr,
                         JsonValue::Parse(R"({"presetContents":[{"contentId":0,"preset":{"order":99}}]})"));
    // The server accepts as in the plain case; the unreadable preset is the single difference.
    network->Answer(START_URL, R"({"successCode": 0})");
    Enter();
    EXPECT_TRUE(selected.has_value()) << "the accepted start is not lost";
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIWorldBattleFieldFightStartTest, ARefusedStartSaysSoAndFightsNothing) {
    // Any code but 0 is a refusal here. The request is sent once and not repeated, and neither a
    // stage nor the end panel may follow.
    network->Answer(START_URL, R"({"successCode": 3})");
    Enter();
    EXPECT_EQ(network->Sent(START_URL).size(), 1u);
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
    EXPECT_FALSE(selected.has_value());
    EXPECT_FALSE(game->EndPanelOn);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIWorldBattleFieldMonsterDetailPanelTest, TheDetailReadsTheWorldsDayAndRemembersTheWorldsMonster) {
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> monster = Monster(3600);
    Open(monster);
    EXPECT_NE(TextOf("_textTryCount").find('4'), std::string::npos) << TextOf("_textTryCount");
    EXPECT_NE(TextOf("_textRemainTime").find("02:05"), std::string::npos) << TextOf("_textRemainTime");
    // The model and the panel must both hold this same object, not an equal copy.
    EXPECT_EQ(*WorldBattleField::CurrentMonsterCache, monster);
    EXPECT_EQ(Popup().Cache(), monster);
}

TEST_F(UIWorldBattleFieldMonsterDetailPanelTest, AWorldMonsterThatLeavesReloadsTheCurrentRegionOfTheGroup) {
    network->Answer("/world-battlefield/7/detail", R"({"monsters": []})");
    // The extra half second keeps the text at 00:30 after the step that Open runs; with exactly 30
    // seconds it could already read 00:29.
    Open(Monster(30.5));
    EXPECT_EQ(TextOf("_textExistTime"), "Leaving in 00:30");

    // 31 seconds go past the 30.5 at which the monster leaves.
    StepSeconds(31);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy()) << "gone from the map, its detail closes";
    const std::vector<HttpRequest> reloads = network->Sent("/world-battlefield/7/detail");
    ASSERT_FALSE(reloads.empty());
    // The reload has to carry the group and region of the fixture's status, 3 and 2.
    EXPECT_NE(reloads.front().url.find("groupId=3"), std::string::npos) << reloads.front().url;
    EXPECT_NE(reloads.front().url.find("region=2"), std::string::npos) << reloads.front().url;
}

TEST_F(UIWorldBattleFieldMonsterDetailPanelTest, NoMonsterOpensNothing) {
    Open(nullptr);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy());
    EXPECT_EQ(Popup().Cache(), nullptr);
}

TEST_F(UIWorldBattleFieldMonsterDetailPanelTest, APastWorldFightShowsNoEntryAndStaysOpenOnceGone) {
    // The monster left five seconds ago. Opened as a record, the detail must stay, whereas a live
    // monster's detail closes at that moment.
    Open(Monster(-5), true);
    EXPECT_FALSE(IsShown("enterRow"));
    EXPECT_FALSE(IsShown("_textTryCount"));
    EXPECT_EQ(TextOf("_textExistTime"), "Gone");
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
