/*
 * Drives the nickname popup through real taps and scripted server answers. A change takes two
 * requests, a check of the name and then the change itself, and the tests follow what happens to
 * the check, the free-change count, the tickets and the player's name when either request is
 * refused or cannot be read. Where a test scripts no answer, the call goes through as a success.
 * The popup, the session data and the user object share the state, so tests set tickets and counts
 * before Open and read them back after the taps.
 */
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/nickname/UIChangeNicknamePopup.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t TICKET_ID = 20161;
constexpr const char* CHECK_URL = "/nickname/check";
constexpr const char* CHANGE_URL = "/nickname/change";
// A successCode of 1 is read as a refusal, while a bare {} counts as agreement.
constexpr const char* REFUSED = R"({"successCode":1})";
constexpr const char* UNREADABLE = "<html>";
constexpr const char* CALL_FAILED = "The server could not finish this.\nPlease try again.";

class UIChangeNicknamePopupTest : public SessionTest {
protected:
    UIChangeNicknamePopupTest() {
        UseShippedTables();
        MakePopupManagers();
        Step();
    }

    // The limit comes first here, although the struct lists the used count first. Open(3, 1)
    // leaves two free changes; Open(3, 3) leaves none, and the change then costs a ticket. The
    // data is set before the push so that the popup has it when it first draws.
    void Open(int freeLimit, int freeUsed) {
        session.SetServerData(vantel::ServerDataWrapper{.freeNicknameChangeCount = freeUsed,
                                                        .freeNicknameChangeLimit = freeLimit});
        PushPanel<UIChangeNicknamePopup>();
        Step();
    }

    static Node& Named(std::string_view name) {
        for (const RectTransform* rect :
             UICanvas::Instance().GetNode().GetComponentsInChildren<RectTransform>()) {
            if (rect->GetNode().Name() == name) {
                return rect->GetNode();
            }
        }
        // Throwing ends the test at once when a node it wants to tap or read is not shown.
        throw InvalidOperationError(Format("No node called {0} is shown.", name));
    }

    void Tap(std::string_view name) {
        // The tap lands at the node's centre on the screen, so the input takes the same way as a
        // player's. The half second after it gives an answer or a toast time to appear.
        Input::InjectTap(RectTransform::Of(Named(name)).WorldRect().Center());
        StepSeconds(0.5);
    }

    static void Enter(std::string_view name) {
        Named("NicknameField").GetComponent<TextInput>()->SetText(name);
    }
    static std::string Field() { return Named("NicknameField").GetComponent<TextInput>()->GetText(); }
    static std::string Words(std::string_view name) {
        return Ref(Named(name).GetComponent<Text>())->PlainText();
    }

    /// The newest toast.
    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    // The node called "first" is part of what the change button brings up, and tapping it sends
    // the request. Use this only where the check will pass: without a passed check the change
    // button gives just a toast, and the last tap would throw.
    void CheckAndChange(std::string_view name) {
        Enter(name);
        Tap("_buttonCheck");
        Tap("_buttonChange");
        Tap("first");
    }

    // Members are made before the constructor's body runs, so this exists before the tables and
    // the popup managers do.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIChangeNicknamePopupTest, BadNamesAreRefusedBeforeTheServerHearsOfThem) {
    Open(3, 0);
    // "Abcdefghijklm" has 13 letters, one too many. "Ωmega" and "20302030" have a fitting length
    // and are refused for what they hold.
    const struct {
        const char* name;
        const char* notice;
    } cases[] = {
        {"", "Please enter a name."},
        {"A", "A name has 2 to 12 characters."},
        {"Abcdefghijklm", "A name has 2 to 12 characters."},
        {"Ωmega", "This name holds characters that cannot be used."},
        {"20302030", "This name cannot be used.\nUse letters and numbers only, with no spaces."},
    };
    for (const auto& [name, notice] : cases) {
        Enter(name);
        Tap("_buttonCheck");
        EXPECT_EQ(LastNotice(), notice) << name;
    }
    EXPECT_TRUE(network->Sent(CHECK_URL).empty());

    // The shortest and the longest names that may be asked for.
    for (const char* name : {"Ab", "Abcdefghijkl"}) {
        Enter(name);
        Tap("_buttonCheck");
        const std::vector<HttpRequest> sent = network->Sent(CHECK_URL);
        // Calling back() needs at least one request, so an empty list has to stop the test here.
        ASSERT_FALSE(sent.empty()) << name;
        // Format turns doubled braces into single ones: the first body is {"nickname":"Ab"}.
        EXPECT_EQ(sent.back().body, Format(R"({{"nickname":"{0}"}})", name));
    }

    // Blanks and marks never reach the field.
    Enter("Ash en-Wolf!");
    EXPECT_EQ(Field(), "AshenWolf");

    Input::InjectKey(Input::Key::Back);
    Step();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIChangeNicknamePopupTest, AFreeChangeIsCountedOnceTheServerTakesTheName) {
    Open(3, 1);
    // Three allowed less one used leaves two.
    EXPECT_EQ(Words("_textCost"), "2/3");

    CheckAndChange("Ember9");

    EXPECT_EQ(network->Sent(CHANGE_URL).size(), 1U);
    EXPECT_EQ(user->Account().GetUserName(), "Ember9");
    EXPECT_EQ(session.ServerData()->freeNicknameChangeCount, 2);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIChangeNicknamePopupTest, APaidChangeNeedsATicketAndSpendsItOnlyWhenTheServerAgrees) {
    user->Items().SetItem(TICKET_ID, 1);
    Open(3, 3);
    EXPECT_EQ(Words("_textCost"), "1");

    network->Answer(CHANGE_URL, REFUSED);
    CheckAndChange("Ember9");
    EXPECT_EQ(LastNotice(), "This name is already taken.");
    EXPECT_EQ(user->Items().GetItemCount(TICKET_ID), 1);
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());

    // The refusal undid the check.
    Tap("_buttonChange");
    EXPECT_EQ(LastNotice(), "Check the nickname first.");

    network->Answer(CHANGE_URL, "{}");
    CheckAndChange("Ember9");
    EXPECT_EQ(user->Items().GetItemCount(TICKET_ID), 0);
    EXPECT_EQ(session.ServerData()->freeNicknameChangeCount, 3);

    // Without a ticket the change is not asked for.
    Open(3, 3);
    Enter("Ember10");
    Tap("_buttonCheck");
    Tap("_buttonChange");
    EXPECT_EQ(LastNotice(), "Not enough Nickname Change Ticket.");
    // These two are the refused request and the accepted one. Neither the tap without a check nor
    // the one without a ticket sent a third.
    EXPECT_EQ(network->Sent(CHANGE_URL).size(), 2U);
}

TEST_F(UIChangeNicknamePopupTest, TheTicketsHeldAreFollowedAndTheTypedNameKept) {
    user->Items().SetItem(TICKET_ID, 1);
    session.SetServerData(
        vantel::ServerDataWrapper{.freeNicknameChangeCount = 3, .freeNicknameChangeLimit = 3});
    ExpectFollowsTheState(
        *this, []() -> UIManagedPanel& { return *PushPanel<UIChangeNicknamePopup>(); },
        [&] { user->Items().AddItemCount(TICKET_ID, 1, LogSourceType::item_use); });

    Open(3, 3);
    Enter("Ember");
    // The item change reaches the popup while a name stands in the field, and drawing the new
    // state must not clear it.
    user->Items().UseItem(TICKET_ID, 1, LogSourceType::item_use);
    Step();
    EXPECT_EQ(Words("_textCost"), "1");
    EXPECT_EQ(Field(), "Ember");
}

TEST_F(UIChangeNicknamePopupTest, EditingACheckedNameAsksForANewCheck) {
    Open(3, 0);
    Enter("Ember");
    Tap("_buttonCheck");
    EXPECT_EQ(LastNotice(), "That nickname is free to take.");

    // A check holds for the checked text alone: "Ember" passed, "Ember2" has not been asked about.
    Enter("Ember2");
    Tap("_buttonChange");
    EXPECT_EQ(LastNotice(), "Check the nickname first.");
    EXPECT_TRUE(network->Sent(CHANGE_URL).empty());
}

TEST_F(UIChangeNicknamePopupTest, ARefusedCheckLeavesTheNameUnchecked) {
    Open(3, 0);
    network->Answer(CHECK_URL, REFUSED);
    Enter("Ember");
    Tap("_buttonCheck");
    EXPECT_EQ(LastNotice(), "This name is already taken.");

    Tap("_buttonChange");
    EXPECT_EQ(LastNotice(), "Check the nickname first.");
}

TEST_F(UIChangeNicknamePopupTest, AnAnswerThatCannotBeReadUndoesTheCheckAndSpendsNothing) {
    user->Items().SetItem(TICKET_ID, 1);
    Open(3, 3);
    network->Answer(CHECK_URL, UNREADABLE);
    Enter("Ember");
    Tap("_buttonCheck");
    EXPECT_EQ(LastNotice(), CALL_FAILED);
    Tap("_buttonChange");
    EXPECT_EQ(LastNotice(), "Check the nickname first.");

    // The check has to pass this time, or the change request would not be reached.
    network->Answer(CHECK_URL, "{}");
    network->Answer(CHANGE_URL, UNREADABLE);
    CheckAndChange("Ember");
    EXPECT_TRUE(UITest::IsTextShown(CALL_FAILED));
    EXPECT_EQ(user->Items().GetItemCount(TICKET_ID), 1);
    EXPECT_NE(user->Account().GetUserName(), "Ember");
    // Dismisses the failure message, which here comes with a button of its own, before the change
    // button is tapped again.
    Tap("first");
    Tap("_buttonChange");
    EXPECT_EQ(LastNotice(), "Check the nickname first.");
}

TEST_F(UIChangeNicknamePopupTest, ACheckDoesNotOutliveThePopup) {
    Open(3, 0);
    Enter("Ember");
    Tap("_buttonCheck");
    Input::InjectKey(Input::Key::Back);
    Step();
    Open(3, 0);
    EXPECT_EQ(Field(), "");
    Tap("_buttonChange");
    EXPECT_EQ(LastNotice(), "Check the nickname first.");
}

TEST_F(UIChangeNicknamePopupTest, AFreeChangeNeverCountsPastALimitThatShrankMeanwhile) {
    Open(3, 2);
    Enter("Ember9");
    Tap("_buttonCheck");
    // After the popup last drew, so that it still offers the change as free.
    session.SetServerData(
        vantel::ServerDataWrapper{.freeNicknameChangeCount = 2, .freeNicknameChangeLimit = 2});
    // Two used plus one would make 3, past the new limit of 2, so the count stays at 2. The test
    // hands out no ticket, and the change still goes through as the free one the popup offered.
    Tap("_buttonChange");
    Tap("first");
    EXPECT_EQ(user->Account().GetUserName(), "Ember9");
    EXPECT_EQ(session.ServerData()->freeNicknameChangeCount, 2);
}

}  // namespace
}  // namespace ember
