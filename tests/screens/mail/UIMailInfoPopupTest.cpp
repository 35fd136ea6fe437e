/*
 * Drives the mailbox popup against a scripted network. A test sets the answers for the list and
 * receive addresses, opens the popup, taps buttons by node name, and then checks such things as
 * the bag, the listed mails, the notice, the input lock and the red dot. The list answer has to be
 * set before Open, because the popup loads its mails while it opens. The panel stack and the red
 * dot outlive a single popup, so a test that opens several has to mind what the last one left
 * behind.
 */
#include "core/input/InputManager.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/mail/MailRedDot.h"
#include "tables/GameVariables.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 100;
constexpr const char* LIST_URL = "/client-mail/receivable/list";
constexpr const char* RECEIVE_URL = "/client-mail/receive/list/v3";
constexpr const char* TWO_MAILS = R"({"receivableMails":[
    {"id":1,"expiredTime":"2099-01-01T00:00:00Z","clientMailForm":{"bundle":{"itemId":100,"itemCount":500,"message":"Gold"}}},
    {"id":2,"expiredTime":"2099-01-01T00:00:00Z","clientMailForm":{"bundle":{"itemId":101,"itemCount":30,"message":"Gems"}}}]})";
constexpr const char* FIRST_RECEIVED =
    R"({"receivedMailIds":[1],"receivedBundles":[{"itemId":100,"itemCount":500}],
    "receivableMails":[
    {"id":2,"expiredTime":"2099-01-01T00:00:00Z","clientMailForm":{"bundle":{"itemId":101,"itemCount":30,"message":"Gems"}}}]})";

class UIMailInfoPopupTest : public SessionTest {
protected:
    // The user member is declared last but its initializer still runs before this body, so the
    // player exists by the time the tables and popup managers are set up.
    UIMailInfoPopupTest() {
        UseShippedTables();
        MakePopupManagers();
        Step();
    }

    // Returns the first node of that name that is active together with its parents. Throwing when
    // there is none makes a tap on a hidden button fail the test instead of passing unnoticed.
    static Node& Named(std::string_view name) {
        for (const RectTransform* rect :
             UICanvas::Instance().GetNode().GetComponentsInChildren<RectTransform>()) {
            if (rect->GetNode().Name() == name && rect->GetNode().ActiveInHierarchy()) {
                return rect->GetNode();
            }
        }
        throw InvalidOperationError(Format("No node called {0} is shown.", name));
    }

    // The tap is injected at the middle of the node's rectangle, so it goes through the input path
    // and not straight to a handler. The half second afterwards lets the request, its answer and
    // the panel changes play out before the test looks.
    void Tap(std::string_view name) {
        Input::InjectTap(RectTransform::Of(Named(name)).WorldRect().Center());
        StepSeconds(0.5);
    }

    Ref<UIMailInfoPopup> Open() {
        Ref<UIMailInfoPopup> popup = PushPanel<UIMailInfoPopup>();
        StepSeconds(0.5);
        return popup;
    }

    Decimal Gold() const { return user->Items().GetItemCount(GOLD); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIMailInfoPopupTest, AMailIsTakenOnceAndTheListComesBackFromTheServer) {
    network->Answer(LIST_URL, TWO_MAILS);
    network->Answer(RECEIVE_URL, FIRST_RECEIVED);
    Ref<UIMailInfoPopup> popup = Open();
    ASSERT_EQ(popup->Mails().size(), 2);
    const Decimal before = Gold();

    // The receive answer does two jobs: its bundle adds the 500 gold, and its own mail list
    // replaces the one shown, leaving only mail 2.
    Tap("RecvBtn");
    EXPECT_EQ(Gold(), before + 500);
    ASSERT_EQ(popup->Mails().size(), 1);
    EXPECT_EQ(popup->Mails()[0].PublicMailId, 2);
    EXPECT_FALSE(InputManager::IsLocked());

    // Closing with a mail left keeps the red dot lit; the result grid lies on top of the mailbox.
    UIPanelStackManager::Instance().PopPanelAll();
    StepSeconds(0.5);
    EXPECT_TRUE(*MailRedDot::NeedRedDot);
}

TEST_F(UIMailInfoPopupTest, ARefusalSaysSoGrantsNothingAndKeepsTheMailToTakeAgain) {
    // The same failed envelope is sent with an error status and with a plain one, so the popup has
    // to judge by successCode as well as by the status.
    for (const int status : {500, 200}) {
        network->Answer(LIST_URL, TWO_MAILS);
        network->Answer(RECEIVE_URL, R"({"successCode":1})", status);
        const Ref<UIMailInfoPopup> popup = Open();
        const Decimal before = Gold();

        Tap("RecvBtn");
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << status;
        EXPECT_EQ(Gold(), before) << status;
        EXPECT_FALSE(InputManager::IsLocked()) << status;
        EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup)) << status;
        // A refusal leaves the popup open, so it is closed here for the next pass to start with a
        // new one.
        PopPanel();
    }
}

TEST_F(UIMailInfoPopupTest, AReceiveAfterALostAnswerGrantsWhatTheLostOneTookOnce) {
    constexpr int64_t GEMS = 101;
    network->Answer(LIST_URL, TWO_MAILS);
    network->Drop(RECEIVE_URL);
    Ref<UIMailInfoPopup> popup = Open();
    const Decimal gold = Gold();
    const Decimal gems = user->Items().GetItemCount(GEMS);

    // The server took both, and its answer was lost; the list still offers them.
    Tap("ReceiveAllBtn");
    ASSERT_EQ(popup->Mails().size(), 2);
    // From here on neither answer names a mail or a bundle. The 500 gold and 30 gems expected
    // below therefore have to come from the mails the popup had listed before the answer was lost.
    network->Answer(LIST_URL, R"({"receivableMails":[]})");
    network->Answer(RECEIVE_URL, R"({"receivedMailIds":[],"receivedBundles":[],"receivableMails":[]})");
    Tap("RecvBtn");

    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(user->Items().GetItemCount(GEMS), gems + 30);
    UIPanelStackManager::Instance().PopPanelAll();
    StepSeconds(0.5);
    // Opening the mailbox again would show a second grant if the lost receive were still waiting
    // to be settled.
    Open();
    EXPECT_EQ(Gold(), gold + 500) << "granted once";
}

TEST_F(UIMailInfoPopupTest, AMailOfPackagesGrantsNoMorePackagesThanABagHoldsPieces) {
    constexpr int64_t POTION = 3001;  // what store row 1010 sells, one at a time
    // Package 4 holds a single store row, so each package opened adds one potion and the potion
    // count tells how many were opened.
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"instantPackageData", R"([{"id":4,"storeItemIds":[1010]}])"}}));
    constexpr const char* PACKAGES = R"({"receivableMails":[{"id":1,"expiredTime":"2099-01-01T00:00:00Z",
        "clientMailForm":{"bundle":{"itemId":4,"mailType":11,"itemCount":9223372036854775807}}}]})";
    // The count is the largest 64-bit integer, so opening packages one by one up to it would never
    // end; the grant has to stop at the bag's limit.
    network->Answer(LIST_URL, PACKAGES);
    network->Answer(RECEIVE_URL, R"({"receivedMailIds":[1],"receivedBundles":[
        {"itemId":4,"mailType":11,"itemCount":9223372036854775807}],"receivableMails":[]})");
    Open();
    const Decimal before = user->Items().GetItemCount(POTION);

    Tap("RecvBtn");
    EXPECT_EQ(user->Items().GetItemCount(POTION), before + GameVariables::ExpanedMaxEquipmentCount);
}

TEST_F(UIMailInfoPopupTest, AnEmptyMailboxClearsTheRedDotOnClosing) {
    MailRedDot::NeedRedDot = true;
    network->Answer(LIST_URL, R"({"receivableMails":[]})");
    Ref<UIMailInfoPopup> popup = Open();
    EXPECT_TRUE(Named("EmptyMailText").ActiveInHierarchy());

    // Receive all sends nothing.
    Tap("ReceiveAllBtn");
    EXPECT_FALSE(InputManager::IsLocked());
    popup->OnBackBtnClick();
    StepSeconds(0.5);
    EXPECT_FALSE(*MailRedDot::NeedRedDot);
}

TEST_F(UIMailInfoPopupTest, TakingTheLastMailPutsOutTheRedDotWhileTheMailboxIsOpen) {
    MailRedDot::NeedRedDot = true;
    network->Answer(LIST_URL, TWO_MAILS);
    network->Answer(RECEIVE_URL, R"({"receivedMailIds":[1,2],"receivedBundles":[
        {"itemId":100,"itemCount":500},{"itemId":101,"itemCount":30}],"receivableMails":[]})");
    Open();
    // Two mails are still waiting, so opening alone must not put the dot out. It goes dark after
    // the receive, with no closing in between.
    EXPECT_TRUE(*MailRedDot::NeedRedDot);

    Tap("ReceiveAllBtn");
    EXPECT_FALSE(*MailRedDot::NeedRedDot) << "the screens under the mailbox show no mail waiting";
}

TEST_F(UIMailInfoPopupTest, ARefusedListSaysSoAndGoesBackKeepingTheRedDot) {
    // A failed envelope comes with an error status or with a plain one.
    for (const int status : {500, 200}) {
        MailRedDot::NeedRedDot = true;
        network->Answer(LIST_URL, R"({"successCode":1})", status);
        const Ref<UIMailInfoPopup> popup = Open();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << status;
        // The popup has closed itself by now, so this pass needs no PopPanel; the Ref held above
        // still lets the stack be asked about it.
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*popup))
            << "the player is back where they were";
        EXPECT_FALSE(InputManager::IsLocked()) << status;
        EXPECT_TRUE(*MailRedDot::NeedRedDot) << "the server never said it is empty: " << status;
    }
}

}  // namespace
}  // namespace ember
