/*
 * Drives the account popups by typed words and taps, and checks what reaches the rules behind
 * them. Switching and deleting both need the exact word and then a yes to a last question. Uploads
 * either cannot be sent or are held open by a test service, so a test decides when and how the
 * server answers. The last tests follow log out and deletion up to the restart scene and watch the
 * log for errors on the way.
 */
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/InputManager.h"
#include "core/states/StateChanges.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/cloud_save/SaveServices.h"
#include "player/rules/life_cycle/LifeCycleServices.h"
#include "screens/account/UIAccountDeleteConfirmPopup.h"
#include "screens/account/UIAccountLogOutPopup.h"
#include "screens/account/UIAccountSettingPopup.h"
#include "screens/account/UIPlatformLoginBtn.h"
#include "tests/support/HeldUploads.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

class AccountPopupsTest : public UITest {
protected:
    AccountPopupsTest() { LoadShippedTables(); }

    // Sets the field's text directly and replaces what was there, without key presses.
    static void Type(std::string_view text) { Shown("_inputField").GetComponent<TextInput>()->SetText(text); }

    // Made before the constructor's body runs, and so before the tables are loaded.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(AccountPopupsTest, TheSwitchRunsOnlyAfterTheExactWordAndTheLastQuestion) {
    int runs = 0;
    UIAccountLogOutPopup::Open([&] { ++runs; });
    Step();

    // Nothing typed, the wrong case and a trailing space all fail: the word is compared as it
    // stands, without trimming.
    for (const char* wrong : {"", "switch", "SWITCH "}) {
        Type(wrong);
        Tap("_buttonConfirm");
        EXPECT_EQ(runs, 0) << wrong;
        EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup()) << wrong;
    }

    Type("SWITCH");
    Tap("_buttonConfirm");
    // The right word only opens the question; the callback waits for the agreeing button.
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    Tap("first");
    EXPECT_EQ(runs, 1);
}

TEST_F(AccountPopupsTest, ADeletionThatTheServerNeverHeardOfSaysSoAndLeavesTheCharacterOn) {
    // No session: the upload of the switched-off character cannot be sent; a damaged record is never sent.
    for (const bool isDamaged : {false, true}) {
        // Both passes share one user, so the damaged load comes second and cannot affect the plain
        // pass.
        if (isDamaged) {
            ASSERT_FALSE(user->CloudSave().LoadUserDataFromServerAll(JsonObject{{"sub_data", "{damaged"}}));
        }
        Ref<UIAccountDeleteConfirmPopup> popup = PushPanel<UIAccountDeleteConfirmPopup>();
        Step();
        Type("DELETE");
        Tap("_buttonConfirm");
        // The agreeing button carries the typed word.
        Tap("first");
        Step();

        EXPECT_FALSE(user->Account().GetCharacterOff()) << isDamaged;
        EXPECT_TRUE(IsTextShown("The account could not be deleted. Please try again.")) << isDamaged;
        EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup)) << isDamaged;
        // A failed deletion has to give input back, or the player could not try again.
        EXPECT_FALSE(InputManager::IsLocked()) << isDamaged;
        // Clears the popup that stayed open, so the next pass works on one of its own.
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
    TakeErrors();
}

TEST_F(AccountPopupsTest, WhileTheDeletionIsOnItsWayAnotherConfirmSendsNothing) {
    // Keeps each upload's answer open in `answers` until the test sets it, which makes the time of
    // waiting visible.
    HeldUploads& server = user->Services().Install<SaveServices, HeldUploads>();
    Ref<UIAccountDeleteConfirmPopup> popup = PushPanel<UIAccountDeleteConfirmPopup>();
    Step();
    Type("DELETE");
    const auto confirm = [&] {
        Tap("_buttonConfirm");
        // While the button is disabled a tap brings up no question, so there is nothing to agree
        // to and the second tap is left out.
        if (UIConfirmPopupManager::GetNowConfirmPopup()) {
            Tap("first");
        }
        Step();
    };
    confirm();
    ASSERT_EQ(server.answers.size(), 1u);
    EXPECT_FALSE(Shown("_buttonConfirm").GetComponent<Button>()->Interactable());
    confirm();
    EXPECT_EQ(server.answers.size(), 1u) << "the button waits for the answer";

    // A copy of the source, so it does not depend on the list, which grows with the next upload.
    const CompletionSource<bool> refusal = server.answers.front();
    refusal.SetResult(false);
    Step();
    EXPECT_TRUE(IsTextShown("The account could not be deleted. Please try again."));
    EXPECT_FALSE(user->Account().GetCharacterOff());
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup));
    EXPECT_TRUE(Shown("_buttonConfirm").GetComponent<Button>()->Interactable());
    confirm();
    // The refused upload stays in the list, so the second try makes two.
    EXPECT_EQ(server.answers.size(), 2u) << "a refused deletion can be asked again";
}

TEST_F(AccountPopupsTest, ALinkedProviderIsCheckedAndAPressOnlyTellsSo) {
    // Linked before the popup opens, so its row is built as checked.
    user->Account().SetLinkedProviderKey(vantel::LoginProviderKey::Gmail);
    Ref<UIAccountSettingPopup> popup = PushPanel<UIAccountSettingPopup>();
    Step();

    // Only the Google account is offered for linking.
    ASSERT_EQ(popup->Buttons().size(), 1);
    const Ref<UIPlatformLoginBtn>& row = popup->Buttons()[0];
    EXPECT_EQ(row->LoginProviderKey(), vantel::LoginProviderKey::Gmail);
    EXPECT_TRUE(row->IsCheck());

    Tap("platformBtn");
    // A row that is already linked answers with a text and asks no question.
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_EQ(WordsOf("text"), "Google Account");
}

TEST_F(AccountPopupsTest, TwoQuickTapsOnLogOutAskOnce) {
    Ref<UIAccountSettingPopup> popup = PushPanel<UIAccountSettingPopup>();
    popup->SetAccountBtnsState(true);
    Step();
    popup->OnClickLogOut();
    Ref<UIConfirmPopup> first = UIConfirmPopupManager::GetNowConfirmPopup();
    // Called straight after the first, with no step between, so both presses fall into the same
    // frame. The comparison below is by popup, so a second question in place of the first would be
    // noticed.
    popup->OnClickLogOut();
    EXPECT_EQ(UIConfirmPopupManager::GetNowConfirmPopup(), first);

    // Declining leaves the preferences as they are.
    Preferences::SetString("kept", "yes");
    // The back key answers the open question with no.
    PressBack();
    EXPECT_EQ(Preferences::GetString("kept"), "yes");
}

TEST_F(AccountPopupsTest, TheOpenAccountPopupShowsWhatAFreshOpeningWouldOnceAProviderIsLinked) {
    // The first function opens the popup and the second changes the state beneath it.
    ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIAccountSettingPopup>(); },
                          [&] {
                              // As the answer of the link reads it in.
                              user->Account().SetLinkedProviderKey(vantel::LoginProviderKey::Gmail);
                              StateChanges::Note();
                          });
}

// The game waits at the restart screen for the player to quit. The player's clock has stopped by then: it
// would go on asking for the main screen's panels, which are gone with their canvas.
class LeavingTheAccountTest : public AccountPopupsTest {
protected:
    void ExpectTheClockStopsOnceLeft(const std::function<void()>& leave) {
        // The timers have to run before leaving, or there would be no clock whose stop could be
        // checked.
        user->Services().Of<LifeCycleServices>().StartTimers();
        std::vector<std::string> errors;
        // Error lines are gathered here instead of going to the sink before it. The function
        // refers to the local `errors`, so the old sink has to be back before this method ends.
        const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
        leave();
        StepSeconds(RESTART_SECONDS);
        const std::string scene = Scenes::ActiveName();
        // The first wait gives the game time to reach the restart scene; the second gives a timer
        // that still runs there the time to log an error.
        StepSeconds(RESTART_SECONDS);
        Log::SetSink(previous);

        EXPECT_EQ(scene, "GetOutScene");
        EXPECT_EQ(errors, std::vector<std::string>{});
    }

private:
    static constexpr double RESTART_SECONDS = 3;
};

TEST_F(LeavingTheAccountTest, LoggingOutLeavesForTheRestartScreenWithoutAnError) {
    ExpectTheClockStopsOnceLeft([this] {
        Ref<UIAccountSettingPopup> popup = PushPanel<UIAccountSettingPopup>();
        popup->SetAccountBtnsState(true);
        Step();
        popup->OnClickLogOut();
        Tap("first");
    });
}

TEST_F(LeavingTheAccountTest, DeletingTheAccountLeavesForTheRestartScreenWithoutAnError) {
    // Installed before leaving starts, because the deletion sends its upload through this service.
    HeldUploads& server = user->Services().Install<SaveServices, HeldUploads>();
    ExpectTheClockStopsOnceLeft([&] {
        PushPanel<UIAccountDeleteConfirmPopup>();
        Step();
        Type("DELETE");
        Tap("_buttonConfirm");
        Tap("first");
        Step();
        // A failed ASSERT returns only from this function; the waits and checks of the caller
        // still run.
        ASSERT_EQ(server.answers.size(), 1u);
        // Accepting is the last act here, so the way to the restart scene is walked by the
        // caller's waits.
        server.answers.front().SetResult(true);
    });
}

}  // namespace
}  // namespace ember
