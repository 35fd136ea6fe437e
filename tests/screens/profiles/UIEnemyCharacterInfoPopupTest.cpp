/*
 * Loads the two sides of a fight through the other-player sheet and checks what the game keeps of
 * them. Both sides read a view from VIEW_URL; the other player's ends up in the game's EnemyData
 * and the own one in its UserData. The own side first uploads unsaved changes and asks for the
 * view once they are stored, so the tests of that path install a save server, spend a point and
 * then load. Input is locked during the wait and must be free again after success and failure
 * alike.
 */
#include "core/input/InputManager.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/save/SaveLoadManager.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/AnsweringSaveServer.h"
#include "tests/support/HeldUploads.h"
#include "tests/support/Notices.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIEnemyCharacterInfoPopupTest : public SheetTest {
protected:
    // Runs either load to its end and returns whether the side arrived whole. The two calls differ
    // in their content id as well as in the side they fill.
    bool Load(bool isOwnSide) {
        const Task<bool> loading =
            isOwnSide ? sheet->LoadUserDataFromVantel(UIEnemyCharacterInfoPopup::PRACTICE_CONTENT_ID)
                      : sheet->LoadEnemyDataFromVantel(OTHER, false,
                                                       UIEnemyCharacterInfoPopup::VIEW_CONTENT_ID, true);
        return Await(loading);
    }

    // Leaves a change that has not been uploaded. The level is set before the stat is raised, and
    // the check makes sure that the save manager noticed, since without a pending change the
    // upload tests would prove nothing. It needs a SaveLoadManager to exist.
    void SpendAPoint() {
        user->Character().SetUserLevel(10);
        user->Character().LevelUpUserStat(StatType::ADD_LUK);
        ASSERT_TRUE(SaveLoadManager::Instance().IsChanged(LocalSaveDataType::STAT));
    }
};

TEST_F(UIEnemyCharacterInfoPopupTest, ALoadThatDidNotArriveWholeIsNoSideToFightOn) {
    // The first answer has no data at all and the second holds a record cut off in the middle of
    // its JSON. A null answer stands for the whole view, which ViewOf builds inside the loop.
    const struct {
        const char* answer;
        bool isWhole;
    } cases[] = {
        {R"({"guildName":"x"})", false},
        {R"({"data":{"sub_data":"{\"UserName\":"}})", false},
        {nullptr, true},
    };
    // The whole answer comes last, so the names read after the loop are those of a load that
    // succeeded.
    for (const auto& c : cases) {
        for (const bool isOwnSide : {false, true}) {
            network->Answer(VIEW_URL, c.answer ? c.answer : ViewOf("Gore6742"));
            EXPECT_EQ(Load(isOwnSide), c.isWhole) << (c.answer ? c.answer : "whole") << isOwnSide;
            EXPECT_FALSE(InputManager::IsLocked());
        }
    }
    EXPECT_EQ(game->EnemyData().Account().GetUserName(), "Gore6742");
    EXPECT_EQ(game->UserData().Account().GetUserName(), "Gore6742");
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*sheet)) << "the other side's load opens the sheet";
}

TEST_F(UIEnemyCharacterInfoPopupTest, ABotThatTheTablesLackLoadsAsNoAnswer) {
    constexpr int64_t UNKNOWN_BOT = 987654;
    // Starts as true, so the later check passes only if the load really returned false.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = Await(sheet->LoadEnemyDataFromVantel(
                        UNKNOWN_BOT, true, UIEnemyCharacterInfoPopup::VIEW_CONTENT_ID, true)));
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*sheet));
}

TEST_F(UIEnemyCharacterInfoPopupTest, OnlyAnotherPlayerOfTheOwnServerOffersAFightAndNoneAReport) {
    constexpr int OWN_SERVER = 3;
    session.SetCharacterServer(OWN_SERVER);
    // The three cases are another player on the same server, the same player one server further,
    // and the player's own character.
    const struct {
        int64_t characterId;
        int serverId;
        bool offersFight;
    } cases[] = {
        {OTHER, OWN_SERVER, true},
        {OTHER, OWN_SERVER + 1, false},
        {CHARACTER_ID, OWN_SERVER, false},
    };
    for (const auto& c : cases) {
        network->Answer(VIEW_URL, ViewOf("Gore6742"));
        sheet->OnClickUserInfo(c.characterId, c.serverId, false);
        StepSeconds(0.5);
        // Must hold before the buttons are looked at: on a hidden sheet they would be inactive
        // too, and the cases that expect no fight would pass for the wrong reason.
        ASSERT_TRUE(sheet->ActiveInHierarchy()) << c.characterId << "/" << c.serverId;
        EXPECT_EQ(sheet->GetNode().FindDescendant("_buttonPVP")->ActiveInHierarchy(), c.offersFight)
            << c.characterId << "/" << c.serverId;
        EXPECT_FALSE(sheet->GetNode().FindDescendant("_buttonReport")->ActiveInHierarchy())
            << c.characterId << "/" << c.serverId;
        UIPanelStackManager::Instance().PopPanel();
        StepSeconds(0.5);
    }
}

// The player's own side of a fight is the server's copy: what the player changed since the last upload must
// reach it first, or the fight is fought with the strength that the player had before.
TEST_F(UIEnemyCharacterInfoPopupTest, TheOwnSideIsLoadedOnlyOnceThePlayersChangesAreUploaded) {
    Make<SaveLoadManager>();
    AnsweringSaveServer& server = user->Services().Install<SaveServices, AnsweringSaveServer>();
    server.isStoring = true;
    SpendAPoint();
    // Three outcomes stay apart: -1 means that the view was never asked for, 0 that it was asked
    // before an upload, and more than 0 that the upload came first.
    int uploadsBeforeTheView = -1;
    network->Route(VIEW_URL, [&](const HttpRequest&) {
        uploadsBeforeTheView = server.uploads;
        return HttpResponse{.status = 200, .body = ViewOf("Demon0001")};
    });

    ASSERT_TRUE(Load(/*isOwnSide=*/true));
    EXPECT_GT(uploadsBeforeTheView, 0) << "the own side was read before the spent point was uploaded";
}

TEST_F(UIEnemyCharacterInfoPopupTest, TheOwnSideWaitsForTheUploadsAnswerWithTheInputLocked) {
    Make<SaveLoadManager>();
    HeldUploads& server = user->Services().Install<SaveServices, HeldUploads>();
    SpendAPoint();
    network->Answer(VIEW_URL, ViewOf("Demon0001"));

    // The task is kept and not awaited, because the upload stays unanswered until the test answers
    // it and the state in between is what matters here.
    const Task<bool> loading = sheet->LoadUserDataFromVantel(UIEnemyCharacterInfoPopup::PRACTICE_CONTENT_ID);
    Step();
    ASSERT_EQ(server.answers.size(), 1u);
    EXPECT_TRUE(network->Sent(VIEW_URL).empty()) << "the own side was asked before the upload was stored";
    EXPECT_TRUE(InputManager::IsLocked());

    // Storing the upload is what lets the load go on to ask for the view.
    server.answers[0].SetResult(true);
    EXPECT_TRUE(Await(loading));
    EXPECT_EQ(network->Sent(VIEW_URL).size(), 1u);
    EXPECT_EQ(game->UserData().Account().GetUserName(), "Demon0001");
    EXPECT_FALSE(InputManager::IsLocked());
}

// The server's copy would be the player before the change: no fight starts on it, and the player hears why.
TEST_F(UIEnemyCharacterInfoPopupTest, AnUploadThatIsNotStoredStartsNoFightAndSaysSo) {
    Make<SaveLoadManager>();
    // Unlike the test above that sets isStoring, this one leaves it alone, so the upload arrives
    // and is counted but is not stored.
    AnsweringSaveServer& server = user->Services().Install<SaveServices, AnsweringSaveServer>();
    SpendAPoint();
    network->Answer(VIEW_URL, ViewOf("Demon0001"));

    EXPECT_FALSE(Load(/*isOwnSide=*/true));
    // One attempt is made and the load then gives up, without asking for the view.
    EXPECT_EQ(server.uploads, 1);
    EXPECT_TRUE(network->Sent(VIEW_URL).empty());
    EXPECT_EQ(LastNotice(),
              "Your progress could not be saved on the server just now.\nThe game will try again.");
    EXPECT_FALSE(InputManager::IsLocked());
}

}  // namespace
}  // namespace ember
