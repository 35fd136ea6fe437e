/*
 * Opens the flag popup on scripted details and reads back its texts, buttons and defender rows.
 * What it shows comes from three sources: the player's troop and position, the cached own status,
 * and the detail that the server answers with. The fixture's helpers set each of them separately,
 * and a test has to do so before it opens the popup, or note a state change afterwards to have an
 * open one redrawn. The later tests follow the popup over time: countdowns, reloads once a time
 * has run out, and requests still pending when it closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldFlagInfoPopup.h"
#include "screens/labyrinth/ViewFlagInfoUserSlot.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tests/support/Notices.h"
#include "tests/support/OwnTroop.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/notices/TextNotice.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr const char* DETAIL_URL = "/battlefield-flag/";
constexpr const char* CANCEL_URL = "/defense/cancel";
constexpr const char* ORDER_URL = "/defense-order/increase";
constexpr const char* REFUSED_TEXT = "That did not go through. Please try again.";
// Far enough ahead that no countdown to it ends during a test, while PAST has run out before any
// test starts.
constexpr const char* LATER = "2999-01-01T00:00:00Z";
constexpr const char* PAST = "2000-01-01T00:00:00Z";
constexpr int OWN_TROOP = 41;
constexpr int OTHER_TROOP = 42;
constexpr int FIRE = 0;
constexpr int WATER = 1;
constexpr int MASTER = 4;
constexpr int MEMBER = 1;
// The number of defender rows that the popup can show at once.
constexpr size_t ROWS = 4;

// Builds the holder's part of a detail. The popup compares the troop id with the player's own
// troop to choose between the attack button and the owner's buttons; the server number matters to
// the world flag's test, which passes 12.
std::string Holder(int troopId, int server = 0) {
    return R"({"shockTroopId": )" + std::to_string(troopId) + R"(, "shockTroopName": "Red Fangs",
               "languageDivisionId": )" +
           std::to_string(server) + R"(, "shockTroopMarks": [{"markId": 1}, {"markId": 2}, {"markId": 3}]})";
}

// Gathers the text of every notice in the scene. LastNotice would not do where the map behind the
// popup may add a notice of its own after the one looked for.
std::vector<std::string> ShownNotices() {
    std::vector<std::string> texts;
    for (const UINoticeDefault* notice : Node::FindComponents<UINoticeDefault>()) {
        texts.push_back(Ref(notice->GetNode().GetComponentInChildren<Text>())->PlainText());
    }
    return texts;
}

// `extra` is spliced in before the closing brace, so it has to begin with a comma, as in `,
// "isWaitRevival": true`.
std::string Defender(int64_t characterId, const std::string& extra = "") {
    return R"({"defenderCharacterId": )" + std::to_string(characterId) +
           R"(, "nickName": "Keeper", "bestStage": 40, "currentHpRatio": 45.5)" + extra + "}";
}

/// A flag region's popup over a scripted server; the player is in troop `OWN_TROOP`.
class UIBattleFieldFlagInfoPopupTest : public PanelSessionTest<UIBattleFieldFlagInfoPopup> {
protected:
    // Each test starts as a plain member, who may not give up a flag; those that need the master
    // join again before opening.
    UIBattleFieldFlagInfoPopupTest() { JoinTroop(MEMBER); }

    void JoinTroop(int position) {
        session.Of<ShockTroopCalls>().UpdateShockTroopData(OwnTroop(OWN_TROOP, CHARACTER_ID, position));
    }

    // Replaces the whole cached status instead of merging into it, so a part that the text leaves
    // out is gone, not kept from an earlier call. It notes no state change: a popup that is
    // already open needs StateChanges::Note and a step before it draws the new status.
    static void SetStatus(const std::string& json) {
        *BattleField::FlagMyStatusCache = std::make_shared<BattleField::FlagUserStatusCache>(
            Json::Parse<vantel::BattleFieldFlagUserStatusDto>(json));
    }

    /// `extra` carries the detail's own attacker part, which replaces the player's.
    void OpenFlag(int troopId, const std::string& defenders, int region = FIRE,
                  const std::string& extra = "") {
        // The answer has to be in place before Open sends its request, and the half second gives
        // it time to arrive. `extra` follows the defenders' array, so it too begins with a comma.
        network->Answer(DETAIL_URL, R"({"shockTroopInfo": )" + Holder(troopId) + R"(, "defenderStatus": [)" +
                                        defenders + "]" + extra + "}");
        UIBattleFieldFlagInfoPopup::Open(region, false);
        StepSeconds(0.5);
    }

    // Keeps only the active rows, since rows without a defender stay in the scene switched off.
    // The indexes given to RowText and RowShows therefore count shown rows.
    static std::vector<const ViewFlagInfoUserSlot*> ShownRows() {
        std::vector<const ViewFlagInfoUserSlot*> rows;
        for (const ViewFlagInfoUserSlot* row :
             Below("rows")->GetComponentsInChildren<ViewFlagInfoUserSlot>()) {
            if (row->GetNode().ActiveSelf()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // `at` throws when fewer rows are shown than the index asks for, so a missing row fails the
    // test instead of reading past the end.
    static std::string RowText(int index, std::string_view part) {
        return ShownRows()
            .at(static_cast<size_t>(index))
            ->GetNode()
            .FindDescendant(part)
            ->GetComponent<Text>()
            ->GetText();
    }
    // Looks at the part's own active flag, not at those of the nodes above it.
    static bool RowShows(int index, std::string_view part) {
        return ShownRows().at(static_cast<size_t>(index))->GetNode().FindDescendant(part)->ActiveSelf();
    }
    // Emits the button's signal directly, with no pointer involved, so a tap here proves nothing
    // about whether the button is shown; the tests check that with IsShown.
    static void Tap(std::string_view path) { Below(path)->GetComponent<Button>()->clicked.Emit(); }
    // Presses the button that agrees; the cancel request goes out only after it. A failed ASSERT
    // in here leaves this helper alone, and the calling test goes on.
    static void ConfirmFirst() {
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        ASSERT_TRUE(confirm);
        confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
    }
};

TEST_F(UIBattleFieldFlagInfoPopupTest,
       AnotherTroopsFlagShowsItsDefendersWithTheirAttackersAndOffersTheAttack) {
    const std::string opponent =
        R"(, "opponent": {"attackerCharacterId": 77, "nickName": "Raider", "bestStage": 9, "attackerDebuffCount": 2})";
    // The first defender is being fought and the second waits to revive, so the two rows cover
    // both sides of each part: place 1 against no place, hit points against a countdown, an
    // attacker against none.
    OpenFlag(OTHER_TROOP,
             Defender(8, opponent) + "," +
                 Defender(9, R"(, "isWaitRevival": true, "birthTime": ")" + std::string(LATER) + "\""),
             WATER);

    ASSERT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_EQ(TextOf("titleText"), "Flag of Water");
    EXPECT_EQ(TextOf("_textShockTroopName"), "Red Fangs");
    EXPECT_TRUE(IsShown("_buttonAttack"));
    EXPECT_FALSE(IsShown("_buttonGiveingUp"));
    EXPECT_FALSE(IsShown("_uiButtonDefensiveLeader"));
    EXPECT_FALSE(IsShown("_uiButtonRest"));
    ASSERT_EQ(ShownRows().size(), 2U);
    EXPECT_EQ(RowText(0, "_textNumber"), "1");
    EXPECT_EQ(RowText(0, "_textHP"), "45.5%");
    EXPECT_EQ(RowText(0, "_textStage"), "Stage 40");
    EXPECT_TRUE(RowShows(0, "_goVSImage"));
    EXPECT_EQ(RowText(0, "_textRightName"), "Raider");
    EXPECT_TRUE(RowShows(0, "_goRightDebuffCount"));
    // A defender waiting to stand again has no place and counts down to it in place of its hit points.
    EXPECT_EQ(RowText(1, "_textNumber"), "");
    EXPECT_TRUE(RowText(1, "_textHP").starts_with("Revives in"));
    EXPECT_TRUE(RowShows(1, "_goSkulIcon"));
    EXPECT_FALSE(RowShows(1, "_goVSImage"));
    EXPECT_FALSE(RowShows(1, "rightProfile"));
}

// Rows are reused from one region to the next: a defender that nobody attacks shows no attacker.
TEST_F(UIBattleFieldFlagInfoPopupTest,
       ADefenderWithoutAnAttackerShowsNoneOfTheAttackerThatTheRowShowedBefore) {
    const std::string opponent =
        R"(, "opponent": {"attackerCharacterId": 77, "nickName": "Raider", "bestStage": 9, "attackerDebuffCount": 2})";
    // Fills the first row with an attacker. The popup is not closed before the second opening, so
    // the same row has to be cleared of the name, stage and debuff mark it holds now.
    OpenFlag(OTHER_TROOP, Defender(8, opponent), WATER);
    ASSERT_EQ(RowText(0, "_textRightName"), "Raider");

    OpenFlag(OTHER_TROOP, Defender(9), FIRE);
    ASSERT_EQ(ShownRows().size(), 1U);
    EXPECT_FALSE(RowShows(0, "_goVSImage"));
    EXPECT_EQ(RowText(0, "_textRightName"), "");
    EXPECT_EQ(RowText(0, "_textRightStage"), "");
    EXPECT_FALSE(RowShows(0, "_goRightDebuffCount"));
}

TEST_F(UIBattleFieldFlagInfoPopupTest, MoreDefendersThanRowsShowAsManyAsThereAreRowsInOrder) {
    std::string defenders;
    // Seven defenders, 101 to 107, meet four rows: the last row shown is numbered 4, and the
    // remaining three defenders are left out.
    for (int id = 1; id <= 7; ++id) {
        defenders += (id > 1 ? "," : "") + Defender(100 + id);
    }
    OpenFlag(OTHER_TROOP, defenders);
    ASSERT_EQ(ShownRows().size(), ROWS);
    EXPECT_EQ(RowText(static_cast<int>(ROWS) - 1, "_textNumber"), std::to_string(ROWS));
}

TEST_F(UIBattleFieldFlagInfoPopupTest, TheOwnFlagIsGivenUpOnlyByTheMasterAndMovedUpOnlyByOneOfItsDefenders) {
    struct Case {
        int position;
        bool defends;
        bool givesUp;
        bool movesUp;
    };
    // The two rights are independent. A defending master has both, a defending member can only
    // move up, and a master who does not defend can only give up. Defender 8 is someone other than
    // the player.
    for (const Case& c : {Case{MASTER, true, true, true}, Case{MEMBER, true, false, true},
                          Case{MASTER, false, true, false}}) {
        JoinTroop(c.position);
        OpenFlag(OWN_TROOP, Defender(c.defends ? CHARACTER_ID : 8));
        EXPECT_FALSE(IsShown("_buttonAttack")) << c.position;
        EXPECT_EQ(IsShown("_buttonGiveingUp"), c.givesUp) << c.position;
        EXPECT_EQ(IsShown("_uiButtonDefensiveLeader"), c.movesUp) << c.defends;
        // Closing between cases makes each one a new opening, drawn for the position just joined.
        Popup().OnBackBtnClick();
        Step();
    }
}

TEST_F(UIBattleFieldFlagInfoPopupTest,
       TheOwnStateShowsTheDefenceRegionDebuffsAndARestingAttackerCannotAttack) {
    // The attacker is resting and yet marked as able to attack: the rest has to win, with the rest
    // button shown in place of the attack button.
    const std::string attacker = R"({"attackerCharacterId": 1, "isInRest": true, "canAttack": true,
                                     "restEndTime": ")" +
                                 std::string(LATER) + R"(", "attackerDebuffCount": 3})";
    // The player defends region 1, Water, while the popup is open on Fire, so the defence line has
    // to follow the own status and not the region shown. The same attacker goes into the status
    // and into the detail, since the detail's copy is the one that counts.
    SetStatus(R"({"defenderStatus": {"region": 1, "birthTime": ")" + std::string(PAST) +
              R"(", "defenderDebuffCount": 2}, "attackerStatus": )" + attacker + "}");
    OpenFlag(OTHER_TROOP, Defender(8), FIRE, R"(, "attackerStatus": )" + attacker);
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending the flag of Water");
    EXPECT_TRUE(IsShown("_goDefenseDebuff"));
    EXPECT_EQ(TextOf("_textDefenseDebuffCount"), "2");
    EXPECT_TRUE(IsShown("_goAttackDebuff"));
    EXPECT_EQ(TextOf("_textAttackDebuffCount"), "3");
    EXPECT_TRUE(IsShown("_uiButtonRest"));
    EXPECT_FALSE(IsShown("_buttonAttack"));
    EXPECT_FALSE(TextOf("_textRestRemainTIme").empty());
    Tap("_uiButtonRest");
    EXPECT_EQ(LastNotice(), "Your attacker is still resting.");
}

// An attacker held back for want of a troop or an open field has no wait to count down.
TEST_F(UIBattleFieldFlagInfoPopupTest, OnlyAWaitThatTheServerNamesIsCountedDown) {
    // The attacker and the defender are both held back in each case. Only the second case gives
    // times; without them the lines fall back to "Ready to attack" and "Defending nothing".
    struct Case {
        const char* attacker;
        const char* defender;
        const char* attackLine;
        const char* defenceLine;
    };
    const Case cases[] = {
        {R"({"canAttack": false})", R"({"region": -1, "isWaitRevival": true})", "Ready to attack",
         "Defending nothing"},
        {R"({"canAttack": false, "nextAttackPossibleTime": "2999-01-01T00:00:00Z"})",
         R"({"region": -1, "isWaitRevival": true, "birthTime": "2999-01-01T00:00:00Z"})", "Back in",
         "Back in"},
    };
    for (const Case& c : cases) {
        SetStatus(std::string(R"({"attackerStatus": )") + c.attacker + R"(, "defenderStatus": )" +
                  c.defender + "}");
        OpenFlag(OTHER_TROOP, Defender(8), FIRE, std::string(R"(, "attackerStatus": )") + c.attacker);
        // Lets the popup run on past its first drawing, so the lines read are the ones that its
        // later updates leave standing.
        StepSeconds(1.5);
        EXPECT_TRUE(TextOf("_textAttackText").starts_with(c.attackLine)) << TextOf("_textAttackText");
        EXPECT_TRUE(TextOf("_textDefenseText").starts_with(c.defenceLine)) << TextOf("_textDefenseText");
        Popup().OnBackBtnClick();
        Step();
    }
}

// The fight behind the popup changes the state many times a second; its redraws keep the countdowns.
TEST_F(UIBattleFieldFlagInfoPopupTest, AWaitStillCountsDownAfterTheStateChangesUnderThePopup) {
    const std::string attacker =
        R"({"attackerCharacterId": 1, "canAttack": false, "nextAttackPossibleTime": ")" + std::string(LATER) +
        "\"}";
    SetStatus(R"({"attackerStatus": )" + attacker +
              R"(, "defenderStatus": {"region": -1, "isWaitRevival": true,
                  "birthTime": ")" +
              std::string(LATER) + "\"}}");
    OpenFlag(OTHER_TROOP, Defender(8), FIRE, R"(, "attackerStatus": )" + attacker);
    // Both countdowns have to be running before the change is noted, or the checks after it would
    // not show that they survived the redraw.
    StepSeconds(1.2);
    ASSERT_TRUE(TextOf("_textAttackText").starts_with("Back in")) << TextOf("_textAttackText");
    ASSERT_TRUE(TextOf("_textDefenseText").starts_with("Back in")) << TextOf("_textDefenseText");

    // As a gold drop of the fight behind does.
    StateChanges::Note();
    Step();

    EXPECT_TRUE(TextOf("_textAttackText").starts_with("Back in")) << TextOf("_textAttackText");
    EXPECT_TRUE(TextOf("_textDefenseText").starts_with("Back in")) << TextOf("_textDefenseText");
}

TEST_F(UIBattleFieldFlagInfoPopupTest, MovingUpIsRefusedWhileWaitingOrCoolingDownAndAServerRefusalIsWorded) {
    JoinTroop(MEMBER);
    // Three refusals follow on one open popup: a defender waiting to revive, then a move made too
    // recently, then the server's own answer.
    SetStatus(R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(LATER) +
              R"(", "isWaitRevival": true}})");
    OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
    Popup().OnClickDefenseOrder();
    EXPECT_EQ(LastNotice(), "Your defender is waiting to be revived.");

    // No state change is noted here, because the click reads the cached status itself rather than
    // what was last drawn.
    SetStatus(R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(PAST) +
              R"("}, "lastIncreasingOrderTime": ")" + LATER + "\"}");
    Popup().OnClickDefenseOrder();
    EXPECT_EQ(LastNotice(), "You can move up the order again soon.");
    // Both refusals so far have to come from the popup alone, with nothing sent to the server.
    EXPECT_TRUE(network->Sent(ORDER_URL).empty());

    // With the revival past and no last move named, neither local check holds the click back, and
    // the request goes out.
    SetStatus(R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(PAST) + R"("}})");
    // Code 16 brings the words of a waiting defender although the cached status says that the wait
    // is over. The notice before it was the one about moving again, so a leftover text cannot
    // satisfy the check.
    network->Answer(ORDER_URL, R"({"successCode": 16})");
    Popup().OnClickDefenseOrder();
    StepSeconds(0.5);
    EXPECT_EQ(network->Sent(ORDER_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), "Your defender is waiting to be revived.");
    EXPECT_TRUE(Popup().ActiveInHierarchy()) << "it refreshes";
}

TEST_F(UIBattleFieldFlagInfoPopupTest, GivingUpAsksFirstThenLeavesWithTheServersWording) {
    struct Case {
        const char* answer;
        const char* notice;
    };
    // The give-up button is offered to the master, so he is the one who taps it, even in the case
    // where the server refuses for want of rank.
    JoinTroop(MASTER);
    for (const Case& c :
         {Case{"{}", "Your troop gave up the flag."},
          Case{R"({"successCode": 13})", "Only the troop master or a vice master can give up the flag."}}) {
        OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
        network->Answer(CANCEL_URL, c.answer);
        // Sent requests add up over both cases, so the count before the tap is the base: 0 in the
        // first case, 1 in the second, and 2 at the end.
        const size_t sentBefore = network->Sent(CANCEL_URL).size();
        Tap("_buttonGiveingUp");
        Step();
        EXPECT_EQ(network->Sent(CANCEL_URL).size(), sentBefore) << "nothing goes before the answer";
        ConfirmFirst();
        StepSeconds(0.5);
        // The map that it reopens may add its own notice after the answer's.
        const std::vector<std::string> notices = ShownNotices();
        EXPECT_NE(std::ranges::find(notices, c.notice), notices.end()) << c.notice;
        EXPECT_FALSE(Popup().ActiveInHierarchy());
    }
    EXPECT_EQ(network->Sent(CANCEL_URL).size(), 2U);
}

// A refusal that has no wording of its own, as a busy server's, still tells the player that nothing moved.
TEST_F(UIBattleFieldFlagInfoPopupTest, AMoveUpRefusedForAnotherReasonSaysThatItDidNotGoThrough) {
    JoinTroop(MASTER);
    // A revival in the past and no last move let the click through the popup's own checks, so that
    // the refusal really is the server's.
    SetStatus(R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(PAST) + R"("}})");
    OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
    network->Answer(ORDER_URL, R"({"successCode": 1})");
    Popup().OnClickDefenseOrder();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(ORDER_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), REFUSED_TEXT);
}

// The popup closes whatever the answer: the player must hear that the flag is still held.
TEST_F(UIBattleFieldFlagInfoPopupTest, AGiveUpRefusedForAnotherReasonSaysThatItDidNotGoThrough) {
    JoinTroop(MASTER);
    OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
    // Code 1 has no wording of its own here, unlike 13, and falls back to the general text.
    network->Answer(CANCEL_URL, R"({"successCode": 1})");
    Tap("_buttonGiveingUp");
    Step();
    ConfirmFirst();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(CANCEL_URL).size(), 1U);
    // The map that it reopens may add its own notice after the answer's.
    const std::vector<std::string> notices = ShownNotices();
    EXPECT_NE(std::ranges::find(notices, REFUSED_TEXT), notices.end());
}

// A detail without a shockTroopInfo is not a failed load: the popup still opens, names "No troop"
// and hides both the attack and the give-up button. The own state is drawn all the same, and
// debuff counts of 0 hide their marks.
TEST_F(UIBattleFieldFlagInfoPopupTest, ARegionFoundWithoutAHolderShowsNobodyAndOffersNoAttack) {
    SetStatus(R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(PAST) +
              R"(", "defenderDebuffCount": 0}, "attackerStatus": {"attackerDebuffCount": 0}})");
    network->Answer(DETAIL_URL, R"({"defenderStatus": [], "attackerStatus": {"attackerDebuffCount": 0}})");
    UIBattleFieldFlagInfoPopup::Open(FIRE, false);
    StepSeconds(0.5);
    ASSERT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_EQ(TextOf("titleText"), "Flag of Fire");
    EXPECT_EQ(TextOf("_textShockTroopName"), "No troop");
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending the flag of Fire");
    EXPECT_FALSE(IsShown("_goDefenseDebuff")) << "no debuff to count";
    EXPECT_FALSE(IsShown("_goAttackDebuff"));
    EXPECT_FALSE(IsShown("_buttonAttack"));
    EXPECT_FALSE(IsShown("_buttonGiveingUp"));
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(UIBattleFieldFlagInfoPopupTest, AFailedLoadOpensNothingAndSaysSo) {
    // The answer carries a refusal code and no detail, so the popup must not appear, not even
    // empty.
    network->Answer(DETAIL_URL, R"({"successCode": 1})");
    UIBattleFieldFlagInfoPopup::Open(FIRE, false);
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    // The map behind reads itself again, and may have its own word, so any notice on screen may say it.
    std::vector<std::string> notices;
    for (const UINoticeDefault* notice : Node::FindComponents<UINoticeDefault>()) {
        notices.push_back(Ref(notice->GetNode().GetComponentInChildren<Text>())->PlainText());
    }
    EXPECT_THAT(notices, testing::Contains("That did not go through. Please try again."));
}

TEST_F(UIBattleFieldFlagInfoPopupTest, TheWorldFlagAsksForTheGroupAndNamesTheHolderWithItsServer) {
    constexpr const char* WORLD_DETAIL_URL = "/world-battlefield-flag/";
    // The holder's server is 12. The name must still end with the troop's name but not equal it,
    // so something has to stand before it; the exact form is left open.
    network->Answer(WORLD_DETAIL_URL,
                    R"({"shockTroopInfo": )" + Holder(OTHER_TROOP, 12) + R"(, "defenderStatus": []})");
    UIBattleFieldFlagInfoPopup::Open(FIRE, true);
    StepSeconds(0.5);
    ASSERT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_NE(network->Sent(WORLD_DETAIL_URL).at(0).url.find("groupId="), std::string::npos);
    EXPECT_TRUE(TextOf("_textShockTroopName").ends_with("Red Fangs"));
    EXPECT_NE(TextOf("_textShockTroopName"), "Red Fangs");
}

TEST_F(UIBattleFieldFlagInfoPopupTest, AStaleCountdownReloadsOneAtATimeAndLessOftenWhileItStaysStale) {
    // The revival time has passed while the server still reports the defender as waiting.
    SetStatus(R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(PAST) +
              R"(", "isWaitRevival": true}})");
    OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
    // Taken after the opening, so the opening's own request is not counted among the reloads.
    const size_t opened = network->Sent(DETAIL_URL).size();
    StepSeconds(20);
    const size_t reloads = network->Sent(DETAIL_URL).size() - opened;
    // With waits of 1, 2, 4 and 8 seconds the reloads fall about 1, 3, 7 and 15 seconds after the
    // opening, and the next would come at 31. Twenty seconds thus hold about four; the bounds
    // leave room for the time that answers take, while one a second would make about twenty.
    EXPECT_GE(reloads, 2U);
    EXPECT_LE(reloads, 5U) << "1, 2, 4 and 8 seconds apart, not one a second";

    Popup().OnBackBtnClick();
    // Counted after the close, so a single further request in the next twenty seconds fails the
    // test.
    const size_t closed = network->Sent(DETAIL_URL).size();
    StepSeconds(20);
    EXPECT_EQ(network->Sent(DETAIL_URL).size(), closed) << "a closed popup asks for nothing";
}

TEST_F(UIBattleFieldFlagInfoPopupTest, AStaleReloadLeftUnansweredByACloseLetsTheNextOpeningReload) {
    // Has to cover the whole time-out of a request, so that the pending reload ends while the
    // popup is closed and not after it has opened again.
    constexpr double REQUEST_TIME_OUT_SECONDS = 50;
    SetStatus(R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(PAST) +
              R"(", "isWaitRevival": true}})");
    OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
    // From here on a detail request gets no answer. The first opening has already had its own, so
    // only the reload is left hanging.
    network->Stall(DETAIL_URL);
    const size_t opened = network->Sent(DETAIL_URL).size();
    // The first reload comes after about one second, so three are enough to have it sent and
    // waiting.
    StepSeconds(3);
    ASSERT_GT(network->Sent(DETAIL_URL).size(), opened) << "a reload waits for its answer";
    Popup().OnBackBtnClick();
    // The reload's wait ends, with its time-out, only after the popup has closed.
    StepSeconds(REQUEST_TIME_OUT_SECONDS);

    // Scripts a new answer for the detail, which takes the place of the stall, so this opening
    // loads normally.
    OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
    ASSERT_TRUE(Popup().ActiveInHierarchy());
    const size_t reopened = network->Sent(DETAIL_URL).size();
    StepSeconds(20);
    EXPECT_GE(network->Sent(DETAIL_URL).size() - reopened, 1U)
        << "the reload that the close left unanswered no longer holds the next opening's";
}

TEST_F(UIBattleFieldFlagInfoPopupTest, OwnTimesStillAheadOrNoOwnStatusAtAllShowNoDebuffAndAskForNothingMore) {
    struct Case {
        const char* name;
        std::string status;
    };
    for (const Case& each : std::vector<Case>{
             {"no own status", ""},
             {"times ahead", R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(LATER) +
                                 R"(", "isWaitRevival": true}, "attackerStatus": {"canAttack": true}})"}}) {
        *BattleField::FlagMyStatusCache = nullptr;
        // The case without a status leaves the cache null, and the popup has to open and run
        // without one.
        if (!each.status.empty()) {
            SetStatus(each.status);
        }
        OpenFlag(OWN_TROOP, Defender(CHARACTER_ID));
        EXPECT_FALSE(IsShown("_goAttackDebuff")) << each.name;
        EXPECT_FALSE(IsShown("_goDefenseDebuff")) << each.name;
        // A countdown that has run out would have reloaded about twice within these five seconds;
        // one still ahead, or none at all, must not reload.
        const size_t opened = network->Sent(DETAIL_URL).size();
        StepSeconds(5);
        EXPECT_EQ(network->Sent(DETAIL_URL).size(), opened) << each.name << ": nothing has run out";
        Popup().OnBackBtnClick();
        Step();
    }
}

TEST_F(UIBattleFieldFlagInfoPopupTest, ARestOfMoreThanAnHourShowsItsHours) {
    // Before the server's first time the game's clock reads as Korean time, nine hours ahead of a UTC text.
    const std::string restEnd = TimeManager::ServerTimeKstNow().AddHours(-9).AddSeconds(3900).ToString("o");
    // The rest lasts 3900 seconds, which is 1 hour and 5 minutes. Only the start "01:0" is
    // compared, so a text of 01:04:59, after the time spent opening, passes as well.
    const std::string attacker =
        R"({"attackerCharacterId": 1, "isInRest": true, "restEndTime": ")" + restEnd + R"("})";
    SetStatus(R"({"attackerStatus": )" + attacker + "}");
    OpenFlag(OTHER_TROOP, Defender(8), FIRE, R"(, "attackerStatus": )" + attacker);
    EXPECT_TRUE(TextOf("_textRestRemainTIme").starts_with("01:0")) << TextOf("_textRestRemainTIme");
}

TEST_F(UIBattleFieldFlagInfoPopupTest, TheOwnStateFollowsTheStatusThatTheServerGives) {
    // Opened with no status set for the player, so the defence line checked further down can only
    // come from the status that arrives later.
    OpenFlag(OTHER_TROOP, Defender(8));
    ASSERT_NE(TextOf("_textDefenseText"), "Defending the flag of Water");

    SetStatus(R"({"defenderStatus": {"region": 1, "birthTime": ")" + std::string(PAST) +
              R"(", "defenderDebuffCount": 2}})");
    // As reading the server's answer that brings it does.
    StateChanges::Note();
    // The redraw comes with the next step. The popup is neither reopened nor given a new detail.
    Step();

    EXPECT_EQ(TextOf("_textDefenseText"), "Defending the flag of Water");
    EXPECT_EQ(TextOf("_textDefenseDebuffCount"), "2");
}

}  // namespace
}  // namespace ember
