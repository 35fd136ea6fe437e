/*
 * Drives a gate's battle sheet, and the gate sheet's button that leads to it, against canned JSON
 * answers. What the sheet offers depends on three inputs: whether the gate belongs to the player's
 * server, the player's cached status, and the battle list that the server returns. Tests usually
 * set the status first, then open the sheet with a scripted list, step time and read the views.
 * Some replace the status or the answer while the sheet is open, to check that it follows. Notices
 * and request counts show whether a tap was refused locally or reached the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "player/models/currency/Currency.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/UIUseTimeItemPopup.h"
#include "screens/labyrinth/UILabyrinthGateBattleInfoPopup.h"
#include "screens/labyrinth/UILabyrinthGatePopup.h"
#include "screens/labyrinth/ViewFlagInfoUserSlot.h"
#include "session/QXVantelManager.h"
#include "tables/TableManager.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr const char* BATTLE_URL = "/labyrinth/gate/battle/defense/list";
constexpr const char* JOIN_URL = "/labyrinth/gate/battle/defense/join";
constexpr const char* ORDER_URL = "/labyrinth/gate/battle/defense-order/increase";
constexpr const char* ELIXIR_URL = "/labyrinth/gate/resurrection-elixir/use";
constexpr const char* GATE_DETAIL_URL = "/labyrinth/gate/detail";
// Far enough ahead that no wait ending here can run out during a test.
constexpr const char* LATER = "2999-01-01T00:00:00Z";
// The fixture puts the player on this server, so a gate with this number is an own gate, to be
// defended, and one with OTHER_SERVER is a gate to attack.
constexpr int OWN_SERVER = 11;
constexpr int OTHER_SERVER = 12;
constexpr int ELIXIR = UILabyrinthGateBattleInfoPopup::RESURRECTION_ELIXIR_ITEM_ID;

// Gate numbers count from zero in the data and from one on screen: gateNumber 1 reads as "Gate 2"
// in the texts checked below.
std::string GateOf(int server) {
    return R"({"gateId": 5, "gateNumber": 1, "defenderCount": 3, "attackerCount": 4, "languageDivisionServerId": )" +
           std::to_string(server) + "}";
}

// `extra` is pasted in before the closing brace, so it must begin with a comma and bring whole
// fields. Without it the defender has no opponent, no debuff and no revival to wait for.
std::string Defender(int64_t characterId, const std::string& extra = "") {
    return R"({"defenderCharacterId": )" + std::to_string(characterId) +
           R"(, "nickName": "Keeper", "bestStage": 40, "currentHpRatio": 45.5)" + extra + "}";
}

/// A gate's battle sheet over a scripted server; the player defends gate `defendedGate` (-1 for none).
class UILabyrinthGateBattleInfoPopupTest : public PanelSessionTest<UILabyrinthGateBattleInfoPopup> {
protected:
    // Every test starts with a player of server 11 who defends no gate; -1 is the id for none,
    // since 0 is a real gate.
    UILabyrinthGateBattleInfoPopupTest() {
        QXVantelManager::Instance().SetCharacterServer(OWN_SERVER);
        // As at login: the count popup reads what an item cuts from the currency data.
        Player::Currency::Init();
        SetStatus(R"({"defenderStatus": {"gateId": -1}})");
        Step();
    }

    // Replaces the cached status whole: a field left out of the JSON falls back to its default and
    // does not keep its earlier value. No request is sent, so an open sheet sees the change only
    // when it next reads the cache.
    static void SetStatus(const std::string& json) {
        *Player::Labyrinth::LastStatusCache =
            std::make_shared<Player::StatusCache>(Json::Parse<vantel::DemonTownLabyrinthMyStatusDto>(json));
    }

    // `defenders` is the inside of the JSON array, and may be empty. `extra` follows the array
    // inside the same object, so it must start with a comma, for instance `, "canDefenseAction":
    // true`. The answer is scripted before Open because opening is what asks for it.
    void OpenBattle(int server, const std::string& defenders, const std::string& extra = "") {
        network->Answer(BATTLE_URL, R"({"defenderStatus": [)" + defenders + "]" + extra + "}");
        Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
            Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(server))));
        StepSeconds(0.5);
    }

    /// The rows in view, in the list's order.
    static const Node& Row(int index) {
        std::vector<const Node*> rows;
        for (const ViewFlagInfoUserSlot* row :
             Below("_reuseScrollView")->GetComponentsInChildren<ViewFlagInfoUserSlot>()) {
            // The scroll view can hold row views that are switched off; counting them would shift
            // the index away from the list's order.
            if (row->GetNode().ActiveSelf()) {
                rows.push_back(&row->GetNode());
            }
        }
        // at() throws when fewer rows are in view than the test expects, so a missing row fails
        // the test instead of reading past the end.
        return *rows.at(static_cast<size_t>(index));
    }
    static std::string RowText(int index, std::string_view part) {
        return Row(index).FindDescendant(part)->GetComponent<Text>()->GetText();
    }
    static bool RowShows(int index, std::string_view part) {
        return Row(index).FindDescendant(part)->ActiveSelf();
    }
    static void Tap(std::string_view path) { Below(path)->GetComponent<Button>()->clicked.Emit(); }
    int Held() const { return user->Items().GetItemCount(ELIXIR).ToInt(); }
};

// Covers the own gate where the player already stands: joining and attacking are not offered, and
// moving up the order is, though it is held back because the last move-up has a cool-down that
// ends far in the future.
TEST_F(UILabyrinthGateBattleInfoPopupTest, AnOwnGateThatThePlayerDefendsOffersTheOrderWithItsCoolDown) {
    SetStatus(R"({"defenderStatus": {"gateId": 5, "birthTime": "2000-01-01T00:00:00Z"}})");
    const std::string opponent =
        R"(, "opponent": {"attackerCharacterId": 77, "nickName": "Raider", "bestStage": 9,
                                                   "attackerDebuffCount": 2})";
    // The player comes first with an opponent and the second defender is waiting to be revived, so
    // one opening covers both kinds of row.
    OpenBattle(OWN_SERVER,
               Defender(CHARACTER_ID, opponent) + "," +
                   Defender(8, R"(, "isWaitRevival": true, "birthTime": ")" + std::string(LATER) + "\""),
               R"(, "lastIncreasingOrderTime": ")" + std::string(LATER) + "\"");

    EXPECT_EQ(TextOf("titleText"), "S0011 Gate 2 battle");
    EXPECT_FALSE(IsShown("_buttonDefendEnter"));
    EXPECT_FALSE(IsShown("_buttonAttack"));
    EXPECT_FALSE(IsShown("_buttonDefendCancel"));
    EXPECT_TRUE(IsShown("_uiButtonDefensiveLeader"));
    EXPECT_TRUE(IsShown("_goDefensiveLeaderRemainTIme"));
    EXPECT_FALSE(TextOf("_textDefensiveLeaderRemainTIme").empty());
    EXPECT_FALSE(IsShown("_goEmptyList"));
    // The first defender fights an attacker; the second waits for revival, without a place in the order.
    EXPECT_EQ(RowText(0, "_textNumber"), "1");
    EXPECT_EQ(RowText(0, "_textHP"), "45.5%");
    EXPECT_EQ(RowText(0, "_textStage"), "Stage 40");
    EXPECT_TRUE(RowShows(0, "_goVSImage"));
    EXPECT_TRUE(RowShows(0, "rightProfile"));
    EXPECT_EQ(RowText(0, "_textRightName"), "Raider");
    EXPECT_TRUE(RowShows(0, "_goRightDebuffCount"));
    // The waiting defender gets an empty number and a revival countdown in the place of the health
    // ratio, although its data carries the same 45.5 as the first row.
    EXPECT_EQ(RowText(1, "_textNumber"), "");
    EXPECT_TRUE(RowText(1, "_textHP").starts_with("Revives in"));
    EXPECT_TRUE(RowShows(1, "_goSkulIcon"));
    EXPECT_FALSE(RowShows(1, "_goVSImage"));
    EXPECT_FALSE(RowShows(1, "rightProfile"));

    // The button stays visible and can be tapped during the cool-down; the tap is answered with a
    // notice and no request is sent.
    Below("_uiButtonDefensiveLeader")->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(LastNotice(), "You can move up the order again soon.");
    EXPECT_TRUE(network->Sent(ORDER_URL).empty());
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, ADefenderWhoNeverMovedUpMayMoveUpAtOnce) {
    SetStatus(R"({"defenderStatus": {"gateId": 5, "birthTime": "2000-01-01T00:00:00Z"}})");
    // The player is listed second and no lastIncreasingOrderTime is sent. A missing time must read
    // as no cool-down, so no remaining time is shown and the request goes out at once.
    OpenBattle(OWN_SERVER, Defender(8) + "," + Defender(CHARACTER_ID));
    EXPECT_TRUE(IsShown("_uiButtonDefensiveLeader"));
    EXPECT_FALSE(IsShown("_goDefensiveLeaderRemainTIme"));

    network->Answer(ORDER_URL, R"({"defenderStatus": []})");
    Popup().OnClickDefenseOrder();
    StepSeconds(0.5);
    EXPECT_EQ(network->Sent(ORDER_URL).size(), 1U);
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, ARefusedMoveUpSaysOnlyWhyTheServerRefusedIt) {
    SetStatus(R"({"defenderStatus": {"gateId": 5, "birthTime": "2000-01-01T00:00:00Z"}})");
    OpenBattle(OWN_SERVER, Defender(8) + "," + Defender(CHARACTER_ID));
    network->Answer(ORDER_URL, R"({"successCode": 429})");
    Popup().OnClickDefenseOrder();
    StepSeconds(0.5);
    // The last notice must be the text for the server's code 429, with no general failure message
    // put over it afterwards.
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{22071}));
}

// The first defender faces an attacker whose debuff count is not sent, so neither box shows in
// that row although the fight itself does. The second has a count of 3 and shows it.
TEST_F(UILabyrinthGateBattleInfoPopupTest, ADebuffBoxShowsOnlyForACountAndAnAttackerCountsFromOne) {
    const std::string faced = R"(, "opponent": {"attackerCharacterId": 1, "nickName": "First"})";
    OpenBattle(OWN_SERVER, Defender(8, faced) + "," + Defender(9, R"(, "defenderDebuffCount": 3)"));
    EXPECT_FALSE(RowShows(0, "_goDebuffCount"));
    EXPECT_TRUE(RowShows(0, "_goVSImage"));
    EXPECT_FALSE(RowShows(0, "_goRightDebuffCount"));
    EXPECT_TRUE(RowShows(1, "_goDebuffCount"));
    EXPECT_EQ(RowText(1, "_textDebuffCount"), "3");
}

// Between seasons the server lets nobody attack and names no time: there is nothing to count down.
TEST_F(UILabyrinthGateBattleInfoPopupTest, OnlyAWaitThatTheServerNamesIsCountedDown) {
    // Reads the view anew on each call, so that the same check can be made before and after the
    // status changes.
    const auto attackLine = [] { return Below("_textAttackText")->GetComponent<Text>()->GetText(); };
    SetStatus(R"({"defenderStatus": {"gateId": -1}, "attackerStatus": {"canAttack": false}})");
    OpenBattle(OWN_SERVER, Defender(8));
    // The line is refreshed as time passes, so each check waits longer than one second after the
    // status was set.
    StepSeconds(1.5);
    EXPECT_EQ(attackLine(), "Ready to attack");

    // Only nextAttackPossibleTime is added; canAttack is false in both halves. The sheet is not
    // reopened, so the line must pick the new status up from the cache.
    SetStatus(R"({"defenderStatus": {"gateId": -1}, "attackerStatus": {"canAttack": false,
                  "nextAttackPossibleTime": "2999-01-01T00:00:00Z"}})");
    StepSeconds(1.5);
    EXPECT_TRUE(attackLine().starts_with("Back in")) << attackLine();
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, AConfirmedAttackLeavesTheSheet) {
    // The attack waits for the game's stage before it asks the server.
    Node::Create("Resources")->AddComponent<ResourceManager>();
    Node::Create("Tables")->AddComponent<TableManager>();
    GameManager* game = Node::Create("Game")->AddComponent<GameManager>();
    game->Player = Node::Create("Player", &game->GetNode())->AddComponent<GamePlayer>();
    // A gate of the other server, since an own gate offers no attack button.
    OpenBattle(OTHER_SERVER, Defender(8));
    Tap("_buttonAttack");
    Step();
    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(confirm);
    // The question names the plain server number 12 and the gate as shown to players, so
    // gateNumber 1 becomes gate 2.
    EXPECT_EQ(confirm->GetNode().FindDescendant("MessageText")->GetComponent<Text>()->GetText(),
              "Attack server 12, gate 2?");
    confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, AnotherServersGateIsAttackedUnlessTheAttackerRests) {
    // With no defenders and no attacker status the empty line shows, and the attack is still
    // offered: a missing status does not count as resting.
    OpenBattle(OTHER_SERVER, "");
    EXPECT_TRUE(IsShown("_goEmptyList"));
    EXPECT_TRUE(IsShown("_goAttackState"));
    EXPECT_TRUE(IsShown("_buttonAttack"));
    EXPECT_FALSE(IsShown("_uiButtonRest"));
    EXPECT_FALSE(IsShown("_buttonDefendEnter"));
    EXPECT_FALSE(IsShown("_uiButtonDefensiveLeader"));

    // This closes only the attackerStatus object; the brace of the whole answer is added where it
    // is used below.
    const std::string resting =
        R"(, "attackerStatus": {"isInRest": true, "restEndTime": ")" + std::string(LATER) + "\"}";
    network->Answer(BATTLE_URL, R"({"defenderStatus": [])" + resting + "}");
    (void)Popup().AsyncRefreshUI(false);
    // The reload swaps the attack button for the rest button in the open sheet. The extra time
    // past one second lets the remaining rest be written as well.
    StepSeconds(1.5);
    EXPECT_TRUE(IsShown("_uiButtonRest"));
    EXPECT_FALSE(IsShown("_buttonAttack"));
    EXPECT_FALSE(TextOf("_textRestRemainTIme").empty());
    Below("_uiButtonRest")->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(LastNotice(), "Your attacker is still resting.");
}

// The panel below reloads the labyrinth by its own timer, and may learn first that the cool-down is over.
TEST_F(UILabyrinthGateBattleInfoPopupTest, TheDefenceLineComesBackWhenTheCoolDownEndsWhoeverReloadedFirst) {
    const std::string defends =
        R"({"defenderStatus": {"gateId": 5, "gateNumber": 1, "birthTime": "2000-01-01T00:00:00Z"}})";
    SetStatus(defends);
    // The clock gives Korean time and the field is UTC, hence the nine hours taken off before one
    // second is added.
    const std::string end = GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() -
                                                        TimeSpan::FromHours(9) + TimeSpan::FromSeconds(1));
    OpenBattle(OWN_SERVER, Defender(CHARACTER_ID),
               R"(, "canDefenseAction": false, "defenseCoolDownEndTime": ")" + end + "\"");
    const std::string defending = TextOf("_textDefenseText");
    // Opening stepped 0.5 seconds and this adds 1.1, so 1.6 seconds have passed and the one-second
    // cool-down is over by the clock. The battle list still says that no defence is allowed, so
    // the line does not yet read as it did.
    StepSeconds(1.1);
    ASSERT_NE(TextOf("_textDefenseText"), defending);

    // The answer repeats the player's status next to the new flag, so that the line still has a
    // gate to name. This reload goes round the sheet, which must notice the change without having
    // asked for it.
    network->Answer("/labyrinth/gate/all", R"({"canDefenseAction": true, "myStatus": )" + defends + "}");
    (void)Player::Labyrinth::AsyncGetDemonTownLabyrinthGateAll();
    StepSeconds(2);
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending gate 2");
}

// Only a negative id means no gate. A test for a truthy or positive id would treat gate 0 as none
// and lose the line; its gateNumber 0 is shown as gate 1.
TEST_F(UILabyrinthGateBattleInfoPopupTest, TheGateOfIdZeroCountsAsDefended) {
    SetStatus(R"({"defenderStatus": {"gateId": 0, "gateNumber": 0, "birthTime": "2000-01-01T00:00:00Z"}})");
    OpenBattle(OWN_SERVER, Defender(CHARACTER_ID), R"(, "canDefenseAction": true)");
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending gate 1");
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, JoiningIsRefusedWhileRevivingOrDefendingAnotherGate) {
    struct Case {
        const char* status;
        const char* notice;
    };
    // A waiting defender blocks a join even with gateId -1, and so does a post at another gate
    // than the sheet's gate 5. The second notice counts from one as well: gateNumber 2 reads as
    // G3.
    const Case cases[] = {
        {R"({"defenderStatus": {"gateId": -1, "isWaitRevival": true, "birthTime": "2999-01-01T00:00:00Z"}})",
         "Your defender is waiting to be revived."},
        {R"({"defenderStatus": {"gateId": 2, "gateNumber": 2, "birthTime": "2000-01-01T00:00:00Z"}})",
         "You already defend gate G3."},
    };
    OpenBattle(OWN_SERVER, Defender(8));
    EXPECT_TRUE(IsShown("_buttonDefendEnter"));
    for (const Case& test : cases) {
        // The sheet stays open while the status changes, so the join must check the cache at the
        // moment of the tap and not what was known at opening.
        SetStatus(test.status);
        Popup().OnClickGateBattleDefenseJoin();
        Step();
        EXPECT_EQ(LastNotice(), test.notice);
    }
    EXPECT_TRUE(network->Sent(JOIN_URL).empty());

    // The same tap with a clear status sends one request, which proves that the refusals above
    // came from the status and not from the sheet.
    SetStatus(R"({"defenderStatus": {"gateId": -1}})");
    Popup().OnClickGateBattleDefenseJoin();
    StepSeconds(0.5);
    EXPECT_EQ(network->Sent(JOIN_URL).size(), 1U);
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, TheCheckMarkUsesOneElixirAtOnceDuringARevival) {
    user->Items().SetItem(ELIXIR, Decimal(3));
    // The flag starts off so that the tap on the check mark is what turns it on. With it on, the
    // use button spends one elixir directly and the count popup stays closed.
    UserInfoManager::Instance().Flags().SetIsGateBattleUseItem(false);
    // The revival's time has passed, but the server still has the defender waiting.
    SetStatus(
        R"({"defenderStatus": {"gateId": 5, "isWaitRevival": true, "birthTime": "2000-01-01T00:00:00Z"}})");
    OpenBattle(OWN_SERVER, Defender(CHARACTER_ID));
    EXPECT_EQ(Below("items")->Child(0)->FindDescendant("_textCount")->GetComponent<Text>()->GetText(), "3");
    Tap("_buttonCheckUseItem");
    EXPECT_TRUE(IsShown("_goCheckUseItem"));

    // An empty object carries no error code and counts as success, so the spent elixir is taken
    // from the three held.
    network->Answer(ELIXIR_URL, "{}");
    Below("items")->Child(0)->FindDescendant("_buttonUseItem")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_FALSE(UIManagedPanel::Get<UIUseTimeItemPopup>()->ActiveInHierarchy());
    ASSERT_EQ(network->Sent(ELIXIR_URL).size(), 1U);
    // The body fixes both the amount and the target: one elixir, with targetType 1 for a revival
    // of the defender.
    EXPECT_EQ(network->Sent(ELIXIR_URL).front().body, R"({"useAmount":1,"targetType":1})");
    EXPECT_EQ(Held(), 2);
}

/// One elixir revives the defender whatever the wait (the server lifts it whole), so the count popup tells
/// the player that it cuts the wait that is left, and follows that wait down to its end.
TEST_F(UILabyrinthGateBattleInfoPopupTest,
       TheElixirsCountPopupSaysThatOneElixirCutsTheWholeWaitAsItRunsDown) {
    constexpr TextId NOTHING_TO_REVIVE_TEXT{22049};
    user->Items().SetItem(ELIXIR, Decimal(3));
    UserInfoManager::Instance().Flags().SetIsGateBattleUseItem(false);
    // Five minutes from now, written in UTC. Every figure further down is measured against this
    // moment.
    const std::string birth = GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() -
                                                          TimeSpan::FromHours(9) + TimeSpan::FromMinutes(5));
    SetStatus(R"({"defenderStatus": {"gateId": 5, "isWaitRevival": true, "birthTime": ")" + birth + "\"}}");
    OpenBattle(OWN_SERVER, Defender(CHARACTER_ID));
    Popup().OnClickUseitem(ELIXIR);
    Step();

    UIUseTimeItemPopup& counts = *UIManagedPanel::Get<UIUseTimeItemPopup>();
    ASSERT_TRUE(counts.GetNode().ActiveInHierarchy());
    // Drops the label and keeps the time. It relies on the text having ": " after the label, and
    // the two characters of that mark are what the 2 skips.
    const auto figure = [&](std::string_view name) {
        const std::string text = counts.GetNode().FindDescendant(name)->GetComponent<Text>()->GetText();
        return text.substr(text.find(": ") + 2);
    };
    // The time that the chosen count cuts equals the whole wait, already at the count the popup
    // opens with.
    EXPECT_EQ(figure("_textTime"), figure("_textMaxTime"));
    counts.TryMax();
    // Three elixirs are held, yet the maximum stays at one, so the limit comes from the revival
    // and not from the stock.
    EXPECT_EQ(counts.CurrentCount(), 1) << "one elixir is all a revival takes";

    // The clock jumps by 200 seconds and the popup then gets one second of frames to redraw. Of
    // the 300 seconds about 99 are left, or 1:39; the short steps taken before the jump can bring
    // it just under, to 1:38, so both are accepted.
    WallClock().Advance(TimeSpan::FromSeconds(200));
    StepSeconds(1);
    EXPECT_THAT(figure("_textMaxTime"), testing::AnyOf("00:01:38", "00:01:39"));
    EXPECT_EQ(figure("_textTime"), figure("_textMaxTime"));

    // Another 100 seconds and one second of frames bring the total past 300. The wait is then
    // over, so the popup must close by itself, give the notice and send nothing.
    WallClock().Advance(TimeSpan::FromSeconds(100));
    StepSeconds(1);
    EXPECT_FALSE(counts.GetNode().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), Localization::Dev(NOTHING_TO_REVIVE_TEXT));
    EXPECT_TRUE(network->Sent(ELIXIR_URL).empty());
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, WithoutAnElixirTheButtonShowsTheCrossAndDoesNothing) {
    user->Items().SetItem(ELIXIR, Decimal(0));
    // An attacker who cannot attack is sent so that the missing elixir is not the only thing the
    // sheet has to show.
    OpenBattle(OTHER_SERVER, "", R"(, "attackerStatus": {"canAttack": false})");
    const Node& slot = *Below("items")->Child(0);
    EXPECT_TRUE(slot.FindDescendant("_goXIcon")->ActiveSelf());
    // A stock of none is written as an empty text and not as "0"; the cross stands in its place.
    EXPECT_EQ(slot.FindDescendant("_textCount")->GetComponent<Text>()->GetText(), "");
    slot.FindDescendant("_buttonUseItem")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_TRUE(network->Sent(ELIXIR_URL).empty());
    EXPECT_FALSE(UIManagedPanel::Get<UIUseTimeItemPopup>()->ActiveInHierarchy());
}

/// Elixirs gained while the sheet shows light its button with their count, as a fresh opening shows it.
TEST_F(UILabyrinthGateBattleInfoPopupTest, TheElixirButtonFollowsTheElixirsHeld) {
    user->Items().SetItem(ELIXIR, Decimal(0));
    // The helper takes three steps: how to open the sheet, what to change, and how to let the
    // change settle. The opening scripts its own answer each time, so it can be run again for the
    // comparison.
    ember::ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            OpenBattle(OTHER_SERVER, "", R"(, "attackerStatus": {"canAttack": false})");
            return Popup();
        },
        [&] {
            user->Items().AddItemCount(ELIXIR, Decimal(2), LogSourceType::demon_town_labyrinth_Expedition);
        },
        [&] { StepSeconds(0.5); });
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, AnElixirWithNothingToCutIsRefusedAndAFailedUseSpendsNothing) {
    user->Items().SetItem(ELIXIR, Decimal(2));
    // The flag is on, so a use would go straight to the server; the refusal here must come before
    // that, because the attacker may attack and nothing waits.
    UserInfoManager::Instance().Flags().SetIsGateBattleUseItem(true);
    OpenBattle(OTHER_SERVER, "", R"(, "attackerStatus": {"canAttack": true})");
    Popup().OnClickUseitem(ELIXIR);
    Step();
    EXPECT_EQ(LastNotice(), "Nothing is waiting to be revived.");

    network->Answer(ELIXIR_URL, R"({"successCode": 1000})");
    (void)Popup().TryResurrectionElixirAsync(1, UILabyrinthGateBattleInfoPopup::TARGET_ATTACKER);
    StepSeconds(0.5);
    EXPECT_EQ(Held(), 2);
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, AFailedFirstLoadSaysSoAndOpensNothingAndAFailedReloadCloses) {
    network->Answer(BATTLE_URL, R"({"successCode": 1})");
    Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
        Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OWN_SERVER))));
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    // The same popup opens normally after its failed load, and an empty defender list is a valid
    // answer, unlike an error code. The reload that fails afterwards closes a sheet that was
    // already showing.
    OpenBattle(OWN_SERVER, "");
    EXPECT_TRUE(Popup().ActiveInHierarchy());
    network->Answer(BATTLE_URL, R"({"successCode": 1})");
    (void)Popup().AsyncRefreshUI(false);
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

TEST_F(UILabyrinthGateBattleInfoPopupTest, AFailedReloadUnderAnotherPopupClosesTheSheetWithThatPopup) {
    OpenBattle(OWN_SERVER, "");
    UIConfirmPopupManager::CreateConfirmPopup("Over the sheet", BtnType::ONE_BTN, {});
    Step();
    // Guards the setup: the question must lie over the sheet, or closing the sheet would be the
    // ordinary case of removing the top panel.
    ASSERT_NE(UIPanelStackManager::Instance().GetLastPanel(), &Popup());
    network->Answer(BATTLE_URL, R"({"successCode": 1})");
    (void)Popup().AsyncRefreshUI(false);
    StepSeconds(0.5);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_FALSE(UIPanelStackManager::Instance().IsPanelExist())
        << "the question over the sheet goes with it";
}

using GateWithBattleTest = PanelSessionTest<UILabyrinthGatePopup>;

TEST_F(GateWithBattleTest, TheGatesBattleButtonOpensItsBattleSheet) {
    // Two answers are needed, one for each panel: the gate's detail for the first sheet and the
    // battle list for the one its button opens. Without the second, the battle sheet would have no
    // list to open with.
    network->Answer(GATE_DETAIL_URL, R"({"gateStatus": )" + GateOf(OTHER_SERVER) + "}");
    network->Answer(BATTLE_URL, R"({"defenderStatus": []})");
    Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
        Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OTHER_SERVER))));
    StepSeconds(0.5);
    Below("_buttonGateBattle")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_TRUE(UIManagedPanel::Get<UILabyrinthGateBattleInfoPopup>()->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
