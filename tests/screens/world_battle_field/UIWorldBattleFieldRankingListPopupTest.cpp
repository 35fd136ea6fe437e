/*
 * Exercises the monster ranking popup against scripted answers: characters for an ordinary
 * monster, shock troops for a boss, and the members of a troop once its detail button is tapped. A
 * test scripts its answers by URL, calls Open, then reads or taps nodes by path. The monster
 * reaches the popup through the static WorldBattleField::CurrentMonsterCache rather than as an
 * argument, so it has to be set before the panel is pushed. Answers only land as time is stepped,
 * which lets one test leave a list while its answer is still on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/UIWorldBattleFieldRankingListPopup.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tests/screens/battle_field/FieldRankingListPopupTest.h"
#include "tests/support/Notices.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

// The question mark separates this address from the two big-boss ones, which share everything
// before it. It is only the start of what is sent, since the query with the monster ids follows.
constexpr const char* PLAYER_URL = "/world-battlefield/7/rank?";
constexpr const char* TROOP_URL = "/world-battlefield/7/rank/big-boss/shock-troop";
constexpr const char* MEMBER_URL = "/world-battlefield/7/rank/big-boss/member";
// The id of the battle field entry, which the answers repeat as worldBattlefieldId. It is separate
// from the monster table's rows below.
constexpr int MONSTER_ID = 40;
constexpr int OWN_TROOP = 77;
/// Rows of the shipped monster table: an ordinary monster and a boss.
constexpr int ORDINARY_MONSTER = 0;
constexpr int BOSS_MONSTER = 3;

/// The world battle field's monster ranking over a scripted server, for the monster whose detail is open.
class UIWorldBattleFieldRankingListPopupTest
    : public FieldRankingListPopupTest<UIWorldBattleFieldRankingListPopup> {
protected:
    // The player's own troop must be known to the session before a popup opens: a boss's myRanking
    // answer carries only score and rank, so the name in the own row and the id behind its detail
    // button come from here.
    UIWorldBattleFieldRankingListPopupTest() {
        vantel::ResponseMyShockTroopDto troop;
        troop.info = vantel::ShockTroopUnitDto{};
        troop.info->id = OWN_TROOP;
        troop.info->shockTroopUuid = "own";
        troop.info->name = "Red Fangs";
        session.Of<ShockTroopCalls>().UpdateShockTroopData(troop);
    }

    void Open(int monsterRow) override {
        vantel::WorldBattleFieldMonsterDto monster;
        monster.id = MONSTER_ID;
        monster.monsterId = monsterRow;
        WorldBattleField::CurrentMonsterCache =
            WorldBattleField::WorldBattleFieldMonsterCache::Of(monster, std::nullopt);
        PushPanel<UIWorldBattleFieldRankingListPopup>();
        StepSeconds(0.5);
    }

    // Emits the click of the button at the path, through its target when the node carries a
    // UIButton and directly otherwise, so the node must have one of the two. A failed ASSERT ends
    // only this helper, and the calling test runs on.
    static void Tap(std::string_view path) {
        const Node* node = Below(path);
        ASSERT_TRUE(node && node->ActiveInHierarchy()) << path;
        if (const UIButton* button = node->GetComponent<UIButton>()) {
            button->TargetButton()->clicked.Emit();
        } else {
            node->GetComponent<Button>()->clicked.Emit();
        }
    }
};

TEST_F(UIWorldBattleFieldRankingListPopupTest, AnOrdinaryMonsterRanksCharactersUnderTheirOwnServers) {
    // Ranks count from 0, and -1 stands for a player without a place, which is why the own row
    // below reads "Not ranked yet".
    network->Answer(PLAYER_URL, R"({"details": [{"worldBattlefieldId": 40, "rankings": [
        {"characterId": 11, "nickname": "Ann", "score": 12345, "rank": 0, "languageDivisionServerId": 3}],
        "myRanking": {"characterId": 7, "score": 0, "rank": -1}}]})");
    Open(ORDINARY_MONSTER);
    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_EQ(TextOf("titleText"), "Ranking");
    EXPECT_FALSE(IsShown("_buttonBack"));
    EXPECT_EQ(TextOf("podium/first/_textScore"), "12,345");
    const std::string list = WordsBelow("_rankingSlotsScrollView");
    EXPECT_NE(list.find("[S0003] Ann"), std::string::npos) << list;
    // The ids travel as a percent-encoded list: %5b40%5d is [40].
    EXPECT_TRUE(network->Sent(PLAYER_URL).back().url.ends_with("worldBattlefieldIds=%5b40%5d"));
    EXPECT_EQ(TextOf("_myRankingSlot/_textEmpty"), "Not ranked yet");
}

TEST_F(UIWorldBattleFieldRankingListPopupTest, ABossRanksTroopsWhoseRowsAndOwnRowOpenTheirMembers) {
    network->Answer(TROOP_URL, R"({"details": [{"worldBattlefieldId": 40, "rankings": [
        {"shockTroopId": 91, "shockTroopName": "Grey Hounds", "score": 500, "rank": 0, "languageDivisionServerId": 2}],
        "myRanking": {"score": 300, "rank": 1}}]})");
    network->Answer(MEMBER_URL, R"({"worldBattlefieldId": 40, "rankings": [
        {"characterId": 12, "nickname": "Bob", "score": 250, "rank": 0, "languageDivisionServerId": 2}]})");
    Open(BOSS_MONSTER);
    EXPECT_EQ(TextOf("titleText"), "Shock Troop Ranking");
    EXPECT_NE(WordsBelow("_rankingSlotsScrollView").find("[S0002] Grey Hounds"), std::string::npos);
    EXPECT_NE(WordsBelow("_myRankingSlot").find("Red Fangs"), std::string::npos);

    Tap("_rankingSlotsScrollView/_buttonDetail");
    StepSeconds(0.5);
    // Exactly one request also guards the index on the next statement.
    ASSERT_EQ(network->Sent(MEMBER_URL).size(), 1u);
    EXPECT_NE(network->Sent(MEMBER_URL)[0].url.find("worldBattlefieldId=40&shockTroopId=91"),
              std::string::npos);
    EXPECT_TRUE(IsShown("_buttonBack"));
    EXPECT_NE(WordsBelow("_rankingSlotsScrollView").find("[S0002] Bob"), std::string::npos);

    Tap("_buttonBack");
    StepSeconds(0.5);
    EXPECT_TRUE(Popup().IsShockTroop());
    // The own row has no id in the scripted answer, so selecting 77 shows that it was taken from
    // the session's troop.
    Tap("_myRankingSlot/_buttonDetail");
    StepSeconds(0.5);
    EXPECT_EQ(Popup().SelectShockTroopId(), OWN_TROOP);
}

TEST_F(UIWorldBattleFieldRankingListPopupTest, AnAnswerForAListThePlayerHasLeftIsDropped) {
    network->Answer(TROOP_URL, R"({"details": [{"worldBattlefieldId": 40, "rankings": [
        {"shockTroopId": 91, "shockTroopName": "Grey Hounds", "score": 500, "rank": 0}]}]})");
    network->Answer(MEMBER_URL, R"({"worldBattlefieldId": 40, "rankings": [
        {"characterId": 12, "nickname": "Bob", "score": 250, "rank": 0}]})");
    Open(BOSS_MONSTER);

    // Back to the troops before the members have come; the troops' second answer is slow.
    Tap("_rankingSlotsScrollView/_buttonDetail");
    // No time is stepped between the two taps, so the members' request is still open when the
    // player goes back. The stall has to come before that tap, or the troops' second answer could
    // fill the list and hide a wrongly drawn member.
    network->Stall(TROOP_URL);
    Tap("_buttonBack");
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("_goLoading"));
    EXPECT_FALSE(IsShown("_goWrap"));
    EXPECT_EQ(WordsBelow("_rankingSlotsScrollView").find("Bob"), std::string::npos);
}

TEST_F(UIWorldBattleFieldRankingListPopupTest, ARefusedAnswerOrOneWithoutARankingSaysSoAndClosesThePopup) {
    // The first answer carries no ranking at all; the second is refused by its success code
    // although it does hold a detail.
    for (const char* answer :
         {R"({"details": []})", R"({"successCode": 3, "details": [{"rankings": []}]})"}) {
        SCOPED_TRACE(answer);
        network->Answer(PLAYER_URL, answer);
        Open(ORDINARY_MONSTER);
        EXPECT_EQ(LastNotice(), "The ranking could not be loaded.");
        EXPECT_FALSE(Popup().ActiveInHierarchy());
    }
}

// A ranking that goes unanswered is said as a refused one is, for an ordinary monster and for a boss.
TEST_F(UIWorldBattleFieldRankingListPopupTest, AnUnansweredOpeningSaysSoAndClosesThePopup) {
    ExpectUnansweredOpeningsSaySo({{PLAYER_URL, ORDINARY_MONSTER}, {TROOP_URL, BOSS_MONSTER}});
}

}  // namespace
}  // namespace ember
