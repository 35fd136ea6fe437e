/*
 * Ends a covenant fight that the scripted server knows as fight 40 and checks what is posted and
 * what the player sees. The finish goes out first, and a contract follows only for a win with a
 * target that the server accepted. The result popup then follows the server's own record of the
 * fight rather than the local outcome. Each test changes the winner, the target and the server's
 * answers from case to case on one session.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "core/input/InputManager.h"
#include "engine/json/JsonValue.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "session/covenant/CovenantCalls.h"
#include "tables/types/ThemeContentsType.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/Notices.h"

namespace ember {
namespace {

constexpr const char* START = "/covenant/7/battle/start/";
constexpr const char* FINISH = "/covenant/7/battle/finish/";
constexpr const char* CONTRACT = "/covenant/7/contract/";
constexpr const char* RECORDS = "/covenant/7/battle/records/";
constexpr int TARGET = 21;
// Marks a fight to break a covenant, which binds nobody. Character 0 is a real target, so a test
// for "greater than zero" would not do.
constexpr int NO_TARGET = -1;
constexpr const char* CONTRACT_REFUSED = "The server refused the contract, so no covenant was made.";

/// A covenant fight that the server started as fight 40 and that has just ended.
class CovenantFightEndTest : public SheetTest {
protected:
    // The start has to be awaited, because its answer brings the battle id that the finish sends
    // back. The slot is chosen afterwards and is the targetPosition of the contract.
    CovenantFightEndTest() {
        network->Answer(START, R"({"successCode":0,"battleId":40})");
        Await(covenant.AsyncCovenantofBloodBattleStart(TARGET, TARGET, 0, -1));
        network->Answer(CONTRACT, R"({"successCode":0})");
        KeepFightAs(true);
        covenant.SelectPosition = 3;
    }

    /// The records, newest first: the fight against the target as the server kept it, and an older win.
    void KeepFightAs(bool isWin) {
        // The older win is against the same opponent, so code that took just any win over
        // character 21 would show a lost fight as won.
        const std::string fight = std::string(R"({"isAttack":true,"isWin":)") + (isWin ? "true" : "false") +
                                  R"(,"opponentProfile":{"characterId":21}})";
        const std::string older = R"({"isAttack":true,"isWin":true,"opponentProfile":{"characterId":21}})";
        network->Answer(RECORDS, R"({"successCode":0,"records":[)" + fight + "," + older + "]}");
    }

    CovenantCalls& covenant = session.Of<CovenantCalls>();
};

TEST_F(CovenantFightEndTest, OnlyAWonAcceptedContractFightBindsItsTargetIntoTheChosenSlot) {
    const struct {
        PVPState winner;
        int target;
        int finishCode;
        bool contracts;
    } cases[] = {
        {PVPState::USER_WIN, TARGET, 0, true},
        {PVPState::ENEMY_WIN, TARGET, 0, false},
        {PVPState::USER_WIN, NO_TARGET, 0, false},
        {PVPState::USER_WIN, TARGET, 2, false},
    };
    for (const auto& c : cases) {
        // Any code but 0 refuses the finish, and then even a won fight may not lead to a contract.
        network->Answer(FINISH, R"({"successCode":)" + std::to_string(c.finishCode) + "}");
        // Requests pile up over the cases, so each compares with the counts taken before its own
        // finish.
        const size_t contractsBefore = network->Sent(CONTRACT).size();
        const size_t finishesBefore = network->Sent(FINISH).size();
        game->SetCurPVPState(c.winner);
        covenant.CovenantTargetCharacterId = c.target;
        Await(game->AsyncCovenantBattleFinish());

        const std::vector<HttpRequest> finishes = network->Sent(FINISH);
        ASSERT_EQ(finishes.size(), finishesBefore + 1);
        const JsonValue finish = JsonValue::Parse(finishes.back().body);
        EXPECT_EQ(finish.At("battleId").As<int>(), 40);
        // The finish reports the local outcome, while the contract depends on the server accepting
        // it.
        EXPECT_EQ(finish.At("isWin").AsBool(), c.winner == PVPState::USER_WIN);
        const std::vector<HttpRequest> contracts = network->Sent(CONTRACT);
        ASSERT_EQ(contracts.size(), contractsBefore + (c.contracts ? 1 : 0))
            << c.target << " " << c.finishCode;
        if (c.contracts) {
            EXPECT_EQ(contracts.back().body, R"({"targetCharacterId":21,"targetPosition":3})");
        }
        EXPECT_FALSE(InputManager::IsLocked());
    }
}

TEST_F(CovenantFightEndTest, TheResultShowsTheServersVerdictAndARefusedContractIsSaid) {
    const struct {
        const char* what;
        PVPState winner;
        int target;
        int finishCode;
        bool isKeptAsWin;
        int contractCode;
        bool showsWin;
        bool isNoticed;
    } cases[] = {
        {"bound", PVPState::USER_WIN, TARGET, 0, true, 0, true, false},
        {"kept as a loss", PVPState::USER_WIN, TARGET, 0, false, 0, false, false},
        {"finish refused", PVPState::USER_WIN, TARGET, 2, true, 0, false, false},
        {"lost", PVPState::ENEMY_WIN, TARGET, 0, false, 0, false, false},
        {"a break kept as a loss", PVPState::USER_WIN, NO_TARGET, 0, false, 0, false, false},
        {"a break won", PVPState::USER_WIN, NO_TARGET, 0, true, 2, true, false},
        {"contract refused", PVPState::USER_WIN, TARGET, 0, true, 2, true, true},
        {"the first character's contract refused", PVPState::USER_WIN, 0, 0, true, 2, true, true},
    };
    for (const auto& c : cases) {
        // LastNotice would otherwise still find the refusal of the case before.
        Step(600);  // the last case's notice fades
        network->Answer(FINISH, R"({"successCode":)" + std::to_string(c.finishCode) + "}");
        // Local win and server's record are set apart on purpose: a win kept as a loss must show
        // as a loss, and so must a refused finish although the record says win.
        KeepFightAs(c.isKeptAsWin);
        // The break that is won has a refusing contract route too; no notice there means that no
        // contract was asked for.
        network->Answer(CONTRACT, R"({"successCode":)" + std::to_string(c.contractCode) + "}");
        game->SetCurPVPState(c.winner);
        covenant.CovenantTargetCharacterId = c.target;
        game->ShowCovenantBattleResultPopup(ThemeContentsType::CovenantofBlood);
        // The call returns before the server's answers are in; the released input lock tells that
        // the whole chain has ended.
        ASSERT_TRUE(StepUntil([] { return !InputManager::IsLocked(); })) << c.what;

        const Ref<UIPvpResultPopup> popup = UIManagedPanel::Get<UIPvpResultPopup>();
        ASSERT_TRUE(popup && popup->ActiveSelf()) << c.what;
        EXPECT_EQ(popup->GetNode().FindDescendant("_goLeftWin")->ActiveSelf(), c.showsWin) << c.what;
        // The game's own state is corrected to the server's verdict, not just the picture in the
        // popup.
        EXPECT_EQ(game->CurPVPState() == PVPState::USER_WIN, c.showsWin) << c.what;
        EXPECT_EQ(LastNotice() == CONTRACT_REFUSED, c.isNoticed) << c.what;
        // Gives the popup time to finish opening, so a sharing button that comes up late is caught
        // as well.
        StepSeconds(1);
        EXPECT_FALSE(popup->GetNode().FindDescendant("_buttonSharing")->ActiveSelf()) << c.what;
    }
}

}  // namespace
}  // namespace ember
