/*
 * Drives the shock troop panel and its popups against canned server answers, then checks which
 * nodes show, which requests went out and which notice came up. A test sets an answer for a route
 * with Answer or ServeMyTroop, opens the panel, clicks nodes by path and lets answers arrive with
 * StepSeconds. An answer has to be set before the request it is meant for, so tests swap answers
 * between two steps. The requests read through Sent add up during a test, so looped cases compare
 * with a count taken just before the click. Popups left before their answer arrives are covered as
 * well, since the panel must then catch up by itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/texts/Localization.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "screens/guild/ViewGuildMarkSettingSlot.h"
#include "screens/shock_troop/UIChangeShockTroopNoticePopup.h"
#include "screens/shock_troop/UICreateShockTroopPopup.h"
#include "screens/shock_troop/UISelectShockTroopMarkColorPopup.h"
#include "screens/shock_troop/UISelectShockTroopMarkPopup.h"
#include "screens/shock_troop/UIShockTroopMemberListPopup.h"
#include "screens/shock_troop/UIShockTroopSearchInfoSlot.h"
#include "screens/shock_troop/ViewShockTroopFlag.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/screens/shock_troop/ShockTroopTest.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SharedTables.h"
#include "tools/drive/ScreenReport.h"
#include "ui/popups/UIHelpPopup.h"

namespace ember {
namespace {

// The join and its cancel differ only in the last word, so both are spelled to the end. Cut at
// "join/" the two would be the same text, and the counts of the one could not be told from those
// of the other.
constexpr const char* CREATE = "/shock-troop/7/create/";
constexpr const char* JOIN = "/shock-troop/7/join/try";
constexpr const char* JOIN_CANCEL = "/shock-troop/7/join/cancel";
constexpr const char* RENAME = "/shock-troop/7/modify/name/";
constexpr const char* MODIFY = "/shock-troop/7/modify/Info/";
constexpr const char* MARK = "/shock-troop/7/modify/mark/";

// Builds a search answer that lists one troop with id 40, the id the cancel request must carry
// later. The requested flag decides whether the row's button offers a join or "Cancel Request".
// Found(true, 3, 30) gives a troop with 3 of 30 members that the player has already asked to join.
std::string Found(bool requested, int members, int maxMembers) {
    return R"({"shockTroops": [{"id": 40, "shockTroopUuid": "t-40", "joinType": 0, "name": "Night Watch",
               "maxMemberCount": )" +
           std::to_string(maxMembers) + R"(, "currentMemberCount": )" + std::to_string(members) +
           R"(, "hasRequestedJoin": )" + (requested ? "true" : "false") + "}]}";
}

// Gives null when the popup does not exist or has no such node. Most callers use the result at
// once, so the popup has to be opened first. A result says nothing of whether the popup is open: a
// closed popup can still be found through Get, so tests of closing ask ActiveInHierarchy.
template <class Popup>
const Node* InPopup(std::string_view name) {
    const Ref<Popup> popup = UIManagedPanel::Get<Popup>();
    return popup ? popup->GetNode().FindDescendant(name) : nullptr;
}

// A missing popup or text gives an empty string, so the comparison with the expected help fails
// with a readable message instead of the test reading through null.
std::string HelpText() {
    const Ref<UIHelpPopup> help = UIManagedPanel::Get<UIHelpPopup>();
    const Node* text = help ? help->GetNode().FindDescendant("textHelp") : nullptr;
    return text ? text->GetComponent<Text>()->GetText() : std::string{};
}

using UIShockTroopPanelTest = ShockTroopTest;

// No troop is served here, so the panel must settle on the search by itself, with the pages and
// tabs of a troop member all hidden.
TEST_F(UIShockTroopPanelTest, WithoutATroopTheSearchShowsAndListsAtMostTen) {
    Open();

    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::SEARCH);
    EXPECT_TRUE(IsShown("selectPage"));
    EXPECT_FALSE(IsShown("infoPage"));
    EXPECT_FALSE(IsShown("tabs"));
    EXPECT_FALSE(IsShown("storagePage"));
    EXPECT_FALSE(IsShown("divisionPage"));
    EXPECT_TRUE(IsShown("selectPage/emptyText"));
    // Opening alone sends one search, with an empty name and the first page of ten. The count is
    // an ASSERT because the next line reads element 0.
    ASSERT_EQ(network->Sent(SEARCH).size(), 1u);
    const std::string url = network->Sent(SEARCH)[0].url;
    EXPECT_NE(url.find("shockTroopName=&start=0&length=10"), std::string::npos) << url;
    EXPECT_FALSE(Troops().HasShockTroop());
}

// A refused answer says nothing of the troop: before anything was shown the panel says so and goes back;
// after, it says so and keeps the page it showed.
TEST_F(UIShockTroopPanelTest, ARefusedTroopSaysSoAndGoesBackOrKeepsWhatItShowed) {
    // The refusal is in place before the panel opens, so there is no page to fall back on and the
    // panel leaves the stack. Popup() can still be asked about afterwards.
    Answer(MY_TROOP, R"({"successCode": 1})");
    Open();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));

    // Now a good answer comes first and fills the info page. The refusal is set again before
    // SetUI, so it meets a panel that already shows a troop: page, stack entry and stored troop
    // must all survive it.
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Open();
    Answer(MY_TROOP, R"({"successCode": 1})");
    Popup().SetUI(static_cast<int>(ShockTroopTabType::INFO));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_TRUE(IsShown("infoPage"));
    EXPECT_TRUE(Troops().HasShockTroop());
}

// Position 4 may edit mark, name and notice, position 3 the notice alone, and position 0 nothing.
// Two members are served, which with the room for thirty gives "2/30".
TEST_F(UIShockTroopPanelTest, AMemberSeesTheInfoPageWithTheEditsOfItsPosition) {
    const struct {
        int position;
        bool markEdit;
        bool nameEdit;
        bool noticeEdit;
    } cases[] = {{4, true, true, true}, {3, false, false, true}, {0, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ServeMyTroop({{.characterId = ME, .position = c.position}, {.characterId = 8}});
        Open();
        EXPECT_TRUE(IsShown("infoPage"));
        EXPECT_FALSE(IsShown("selectPage"));
        EXPECT_FALSE(IsShown("storagePage"));
        EXPECT_TRUE(IsShown("tabs"));
        EXPECT_FALSE(IsShown("recordButton"));
        EXPECT_EQ(TextOf("infoPage/nameText"), "Ashguard");
        EXPECT_EQ(TextOf("infoPage/memberText"), "2/30");
        EXPECT_EQ(TextOf("infoPage/noticeText"), "Hold the ford.");
        EXPECT_EQ(IsShown("infoPage/markEditButton"), c.markEdit);
        EXPECT_EQ(IsShown("infoPage/nameEditButton"), c.nameEdit);
        EXPECT_EQ(IsShown("infoPage/noticeEditButton"), c.noticeEdit);
        EXPECT_EQ(Troops().ShockTroopId(), TROOP_ID);
        // The panel is taken down so that the next case opens it anew with its own position,
        // instead of reading the buttons left by this one.
        PopPanel();
    }
}

TEST_F(UIShockTroopPanelTest, TheInfoPageFollowsTheTroopAsAnotherScreenAsksForItAgain) {
    ServeMyTroop({{.characterId = ME}, {.characterId = 8, .position = 4}});
    // The three callables show the panel, change the troop behind it and let the answer arrive.
    // The second load is asked for through Troops() and not through the panel, so the test fails
    // if the panel refreshes only after its own requests. The call's result is dropped because the
    // wait is done by StepSeconds.
    ember::ExpectFollowsTheState(
        []() -> UIManagedPanel& { return *PushPanel<UIShockTroopPanel>(); },
        [this] {
            // The master hands the troop on to the player, and a member joins.
            ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}, {.characterId = 9}});
            (void)Troops().AsyncGetMyShockTroop();
        },
        [this] { StepSeconds(ANSWER_SECONDS); });
}

// Two reads are refused in turn, each behind its own button. The tab must not move on before its
// data is there: CurTabType stays INFO although STORAGE was clicked.
TEST_F(UIShockTroopPanelTest, ARefusedStorageOrMemberListSaysSoAndLeavesTheInfoPageInView) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Open();
    Answer(STORAGE, R"({"successCode": 1})");
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::INFO);
    EXPECT_TRUE(IsShown("infoPage"));

    // The member list asks for the troop again, so refusing that route is what keeps the popup
    // from opening.
    Answer(MY_TROOP, R"({"successCode": 1})");
    Click("infoPage/memberButton");
    const Ref<UIShockTroopMemberListPopup> members = UIManagedPanel::Get<UIShockTroopMemberListPopup>();
    // Both outcomes are accepted: the popup was not made at all, or it exists and is not in view.
    EXPECT_FALSE(members && members->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(IsShown("infoPage"));
}

// The menu lies outside the info page's node, so hiding the page does not hide it. It has to be
// closed on two paths: changing the tab, and leaving the panel with the menu still open.
TEST_F(UIShockTroopPanelTest, TheManagementMenuGoesWithTheInfoPage) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Open();
    Click("infoPage/managementButton");
    ASSERT_TRUE(IsShown("management"));
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsShown("management"));

    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::INFO));
    // The menu is opened once more and the whole panel is popped under it. Without a reset, the
    // next opening would bring the menu back.
    Click("infoPage/managementButton");
    PopPanel();
    Open();
    EXPECT_FALSE(IsShown("management")) << "the window opens afresh";
}

TEST_F(UIShockTroopPanelTest, TheMemberCountOfMyTroopIsGrouped) {
    // One member of 1500 reads "1/1,500", which tests the grouping of the limit. The search test
    // below has both numbers above a thousand and so covers the count too.
    ServeMyTroop({{.characterId = ME}}, 1500);
    Open();
    EXPECT_EQ(TextOf("infoPage/memberText"), "1/1,500");
}

TEST_F(UIShockTroopPanelTest, ASearchedTroopsMemberCountIsGrouped) {
    Answer(SEARCH, Found(false, 1200, 1500));
    Open();
    EXPECT_EQ(TextOf("selectPage/list/_textMemberCount"), "1,200/1,500");
}

TEST_F(UIShockTroopPanelTest, AFullTroopIsRefusedHereAndARequestIsCancelledWithoutAsking) {
    // With 30 of 30 members the click must end in a notice on the client, so the list of join
    // requests stays empty.
    Answer(SEARCH, Found(false, 30, 30));
    Open();
    Click("selectPage/list/_buttonJoin");
    EXPECT_EQ(LastNotice(), "There is no room for more members.");
    EXPECT_TRUE(network->Sent(JOIN).empty());

    // The new search answer marks the troop as already requested. The panel has to be closed and
    // opened for the list to be read again, and then the same button carries the cancel.
    Answer(SEARCH, Found(true, 3, 30));
    Answer(JOIN_CANCEL, R"({"successCode": 0})");
    PopPanel();
    Open();
    EXPECT_EQ(TextOf("selectPage/list/_buttonJoin/label"), "Cancel Request");
    Click("selectPage/list/_buttonJoin");
    // Unlike a join, a cancel goes out at the click with no confirm popup in between. Its body
    // must name the listed troop, 40, and the input lock must be released once the answer is in.
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    ASSERT_EQ(network->Sent(JOIN_CANCEL).size(), 1u);
    EXPECT_NE(network->Sent(JOIN_CANCEL)[0].body.find(R"("shockTroopId":40)"), std::string::npos);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIShockTroopPanelTest, AJoinOrItsCancelFromASearchListsThatSearchAgain) {
    Answer(SEARCH, Found(false, 3, 30));
    Open();
    Below("selectPage/nameField")->GetComponent<TextInput>()->SetText("Night");
    Click("selectPage/searchButton");
    Answer(JOIN, R"({"successCode": 0})");
    // This is set before the join is clicked, because the list is searched again right after the
    // join's answer. That second listing shows the request as made, which turns the next click on
    // the same button into a cancel.
    Answer(SEARCH, Found(true, 3, 30));
    Click("selectPage/list/_buttonJoin");
    Confirm();
    Click("selectPage/list/_buttonJoin");
    const std::vector<HttpRequest> searches = network->Sent(SEARCH);
    ASSERT_EQ(searches.size(), 4u) << "the opening's, the typed one's, and one after each answer";
    // Starts at 1 because the opening's search has no name. The "&" closes the value, so a longer
    // name that merely begins with Night would not match.
    for (size_t each = 1; each < searches.size(); ++each) {
        EXPECT_NE(searches[each].url.find("shockTroopName=Night&"), std::string::npos) << searches[each].url;
    }
    EXPECT_EQ(network->Sent(JOIN_CANCEL).size(), 1u);
}

TEST_F(UIShockTroopPanelTest, ARefusedSearchSaysSoAndKeepsTheTroopsListed) {
    Answer(SEARCH, Found(false, 3, 30));
    Open();
    // Only the second search is refused. The row from the first one must stay, and the empty text
    // must stay hidden, since it would claim a result that the server did not give.
    Answer(SEARCH, R"({"successCode": 1})");
    Click("selectPage/searchButton");

    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(IsShown("selectPage/emptyText")) << "a refusal is not a search that found nothing";
    EXPECT_TRUE(IsShown("selectPage/list/_buttonJoin"));
}

// A read lost on the way (no network here) is said as a refused one is: the troop before anything was shown
// takes the panel back, and a search keeps the troops listed.
TEST_F(UIShockTroopPanelTest, AnUnansweredTroopOrSearchSaysSoAsARefusalDoes) {
    network->Drop(MY_TROOP);
    Open();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));

    Answer(SEARCH, Found(false, 3, 30));
    Open();
    network->Drop(SEARCH);
    Click("selectPage/searchButton");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(IsShown("selectPage/list/_buttonJoin"));
}

// Each refusal code has its own notice, in place of the general one. The answer for the join is
// set per case, while the search answer stays the same for both.
TEST_F(UIShockTroopPanelTest, AJoinIsConfirmedSentAndItsRefusalsAreNamed) {
    Answer(SEARCH, Found(false, 3, 30));
    const struct {
        int code;
        const char* notice;
    } cases[] = {{2, "You already belong to a shock troop."},
                 {3, "You left a shock troop a short while ago. Wait an hour before joining another."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Answer(JOIN, R"({"successCode": )" + std::to_string(c.code) + "}");
        Open();
        // Counted after the opening and before the click, because requests from the earlier case
        // are still in the record. The count must not move at the click and must go up by one at
        // Confirm: 0 to 1 in the first case, 1 to 2 in the second.
        const size_t before = network->Sent(JOIN).size();
        Click("selectPage/list/_buttonJoin");
        EXPECT_EQ(network->Sent(JOIN).size(), before);
        Confirm();
        ASSERT_EQ(network->Sent(JOIN).size(), before + 1);
        EXPECT_EQ(LastNotice(), c.notice);
        EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::SEARCH);
        // A refusal must release the input lock as an acceptance does, or the player could not
        // touch the screen any more.
        EXPECT_FALSE(InputManager::IsLocked());
        PopPanel();
    }
}

// The help button serves several tabs, so its text is compared for the storage and the info tab in
// turn. Each help popup is popped before the tab is changed, which leaves the panel on top again.
TEST_F(UIShockTroopPanelTest, TheHelpFollowsTheTabAndCloseOnADivisionGoesBackToTheStorage) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Open();
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::STORAGE));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(IsShown("recordButton"));
    Click("helpButton");
    EXPECT_EQ(HelpText(), Localization::Dev(TextId{16015}));
    PopPanel();
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::INFO));
    Click("helpButton");
    EXPECT_EQ(HelpText(), Localization::Dev(TextId{13792}));
    PopPanel();
    Popup().OnTabBtnClick(static_cast<int>(ShockTroopTabType::Division));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsShown("tabs"));
    EXPECT_FALSE(IsShown("storagePage"));
    EXPECT_FALSE(IsShown("selectPage"));
    EXPECT_FALSE(IsShown("infoPage"));
    EXPECT_TRUE(IsShown("divisionPage"));
    // The same button does two things. From the division page it goes one step back to the storage
    // and the panel stays open; from the storage it closes the panel. A change that closes the
    // panel from every tab would fail at the first of the two clicks.
    Click("closeButton");
    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::STORAGE);
    EXPECT_TRUE(IsShown("storagePage"));
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
    Click("closeButton");
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy());
}

// The popup is opened once, before the loop, and a refused name leaves it in place for the next
// one. The case that is accepted therefore comes last. Not every sign is treated alike: "Ash!" is
// refused, while "Ash@guard" passes and goes out as "Ashguard".
TEST_F(UIShockTroopPanelTest, ANameIsCheckedAsTypedAndSentFiltered) {
    Answer(CREATE, R"({"successCode": 0})");
    Open();
    Click("selectPage/createButton");
    const struct {
        const char* typed;
        const char* sent;  // null: refused here
    } cases[] = {{"A", nullptr},
                 {"Ash guard", nullptr},
                 {"Ash!", nullptr},
                 {"Ashé", nullptr},
                 {"Ash@guard", "Ashguard"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = network->Sent(CREATE).size();
        InPopup<UICreateShockTroopPopup>("nameField")->GetComponent<TextInput>()->SetText(c.typed);
        Click(InPopup<UICreateShockTroopPopup>("foundButton"));
        StepSeconds(ANSWER_SECONDS);
        // A refusal happens before anything is sent, so the count must stand still even after the
        // time an answer would need.
        if (!c.sent) {
            EXPECT_EQ(network->Sent(CREATE).size(), before);
            EXPECT_EQ(LastNotice(),
                      "This name cannot be used.\nUse letters and numbers only, with no spaces.");
            continue;
        }
        ASSERT_EQ(network->Sent(CREATE).size(), before + 1);
        const std::string body = network->Sent(CREATE).back().body;
        EXPECT_NE(body.find(std::string(R"("shockTroopName":")") + c.sent + "\""), std::string::npos) << body;
    }
}

// Four of the answers leave the popup open so that the player can try again, and they must not
// reload the troop. Code 1 closes it and loads the troop anew. The two effects exclude each other,
// hence the pair of checks with c.staysOpen and its negation.
TEST_F(UIShockTroopPanelTest, AFoundingRefusedForItsNameOrItsPriceStaysOpenAndAnyOtherAnswerReloads) {
    Open();
    const struct {
        const char* answer;
        bool staysOpen;
    } cases[] = {
        {R"({"successCode": 4})", true},
        {R"({"successCode": 5})", true},
        {R"({"successCode": 2})", true},
        {R"({"successCode": 1000, "isCustomException": true, "customErrorCode": 1000, "currencyKey": 1})",
         true},
        {R"({"successCode": 1})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Answer(CREATE, c.answer);
        Click("selectPage/createButton");
        // The same popup serves founding and renaming, and its title is what tells them apart. It
        // is checked in every round because each opening has to set it again.
        EXPECT_EQ(InPopup<UICreateShockTroopPopup>("titleText")->GetComponent<Text>()->GetText(),
                  Localization::Dev(TextId{13312}));
        InPopup<UICreateShockTroopPopup>("nameField")->GetComponent<TextInput>()->SetText("Emberhold");
        const size_t reloads = TroopLoads();
        Click(InPopup<UICreateShockTroopPopup>("foundButton"));
        StepSeconds(ANSWER_SECONDS);
        const bool isOpen = UIManagedPanel::Get<UICreateShockTroopPopup>()->GetNode().ActiveInHierarchy();
        EXPECT_EQ(isOpen, c.staysOpen);
        EXPECT_EQ(TroopLoads() > reloads, !c.staysOpen);
        // Popped only while the popup is open. After the last case it has closed by itself, and a
        // further pop would take away the panel underneath.
        if (isOpen) {
            PopPanel();
        }
    }
}

TEST_F(UIShockTroopPanelTest, ATroopFoundedAfterItsPopupWasLeftIsShownByThePanel) {
    Open();
    Answer(CREATE, R"({"successCode": 0})");
    Click("selectPage/createButton");
    InPopup<UICreateShockTroopPopup>("nameField")->GetComponent<TextInput>()->SetText("Emberhold");
    // On a slow line the player leaves the popup before the server has founded the troop.
    Click(InPopup<UICreateShockTroopPopup>("foundButton"));
    // No time has passed since the click, so the answer is still on its way when the popup goes.
    // The reload must therefore not hang on the popup being open.
    PopPanel();
    // From here on the server knows the troop, so the load that follows the founding finds it. The
    // double wait leaves time for the founding's answer and then for that load.
    ServeMyTroop({{.characterId = ME, .position = 4}});
    StepSeconds(ANSWER_SECONDS * 2);
    EXPECT_TRUE(IsShown("infoPage"));
    EXPECT_FALSE(IsShown("selectPage"));
}

// The edit of the notice sends the join type along. A body without the served value 0 would change
// how players join the troop, although only its notice was edited.
TEST_F(UIShockTroopPanelTest, TheRenameAndTheNoticeSendTheTroopsIdAndKeepItsJoinType) {
    ServeMyTroop({{.characterId = ME, .position = 4}}, 30, 0);
    Answer(RENAME, R"({"successCode": 0})");
    Answer(MODIFY, R"({"successCode": 0})");
    Open();
    Click("infoPage/nameEditButton");
    EXPECT_EQ(InPopup<UICreateShockTroopPopup>("titleText")->GetComponent<Text>()->GetText(),
              Localization::Dev(TextId{11988}));
    InPopup<UICreateShockTroopPopup>("nameField")->GetComponent<TextInput>()->SetText("Ashwatch");
    Click(InPopup<UICreateShockTroopPopup>("foundButton"));
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(RENAME).size(), 1u);
    EXPECT_NE(network->Sent(RENAME)[0].body.find(R"("shockTroopId":31)"), std::string::npos);

    Click("infoPage/noticeEditButton");
    const Node* field = InPopup<UIChangeShockTroopNoticePopup>("noticeField");
    EXPECT_EQ(field->GetComponent<TextInput>()->GetText(), "Hold the ford.");
    // An empty notice is a valid one: it must be sent as "notice":"" and not be refused or left
    // out.
    field->GetComponent<TextInput>()->SetText("");
    Click(InPopup<UIChangeShockTroopNoticePopup>("modifyButton"));
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(MODIFY).size(), 1u);
    const std::string body = network->Sent(MODIFY)[0].body;
    EXPECT_NE(body.find(R"("joinType":0)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("notice":"")"), std::string::npos) << body;
    EXPECT_TRUE(IsShown("infoPage/translateButton"));
}

TEST_F(UIShockTroopPanelTest, ANoticeTakenAfterItsPopupWasLeftIsShownByThePanel) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Answer(MODIFY, R"({"successCode": 0})");
    Open();
    Click("infoPage/noticeEditButton");
    InPopup<UIChangeShockTroopNoticePopup>("noticeField")->GetComponent<TextInput>()->SetText("Hold fast");
    // The player goes back before the server has stored the notice.
    Click(InPopup<UIChangeShockTroopNoticePopup>("modifyButton"));
    PopPanel();
    // Taken after the popup is gone and before time passes, so only a load caused by the late
    // answer can raise the count.
    const size_t loads = TroopLoads();
    StepSeconds(ANSWER_SECONDS * 2);
    EXPECT_GT(TroopLoads(), loads);
}

// The notice editor reopened before the last save was answered shows the notice that the save stored.
TEST_F(UIShockTroopPanelTest, TheNoticeEditorReopenedBeforeASaveIsAnsweredShowsTheSavedNotice) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Answer(MODIFY, R"({"successCode": 0})");
    Open();
    Click("infoPage/noticeEditButton");
    const Node* typed = InPopup<UIChangeShockTroopNoticePopup>("noticeField");
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(typed->GetComponent<TextInput>(), nullptr);
    typed->GetComponent<TextInput>()->SetText("Hold fast");
    Click(InPopup<UIChangeShockTroopNoticePopup>("modifyButton"));
    PopPanel();
    // Reopened with the save still unanswered, so at this moment the editor can only know the old
    // notice. The new one reaches it later, while it is already open.
    Click(Below("infoPage/noticeEditButton"));
    // The stored troop is the served one with its notice swapped, so nothing else differs between
    // the two answers. The old text has to occur in TroopJson's result: otherwise find gives npos
    // and replace throws.
    std::string saved = TroopJson({{.characterId = ME, .position = 4}});
    const std::string before = "Hold the ford.";
    saved.replace(saved.find(before), before.size(), "Hold fast");
    Answer(MY_TROOP, R"({"info": )" + saved + "}");
    StepSeconds(ANSWER_SECONDS * 2);

    // The panel itself must show the saved notice first; without that, the check of the editor's
    // field below would prove nothing.
    ASSERT_EQ(TextOf("infoPage/noticeText"), "Hold fast");
    const Ref<UIChangeShockTroopNoticePopup> notice = UIManagedPanel::Get<UIChangeShockTroopNoticePopup>();
    ASSERT_TRUE(notice);
    const Node* field = notice->GetNode().FindDescendant("noticeField");
    ASSERT_NE(field, nullptr);
    // The late answer may also have closed the editor. That is accepted, and the field is compared
    // only when the player can still see it.
    if (notice->ActiveInHierarchy()) {
        EXPECT_EQ(field->GetComponent<TextInput>()->GetText(), "Hold fast");
    }
}

// Codes 5, 6 and 1 keep the editor open without a reload, and 0 closes it and reloads. The null
// notice of codes 5 and 0 means that the text is not compared, not that none is shown.
TEST_F(UIShockTroopPanelTest, ARefusedNoticeStaysOpenAndSaysSoAndATakenOneReloads) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Open();
    const struct {
        int code;
        bool staysOpen;
        const char* notice;
    } cases[] = {{5, true, nullptr},
                 {6, true, "That did not go through. Please try again."},
                 {1, true, "That did not go through. Please try again."},
                 {0, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Answer(MODIFY, R"({"successCode": )" + std::to_string(c.code) + "}");
        Click("infoPage/noticeEditButton");
        InPopup<UIChangeShockTroopNoticePopup>("noticeField")
            ->GetComponent<TextInput>()
            ->SetText("Hold fast");
        const size_t reloads = TroopLoads();
        Click(InPopup<UIChangeShockTroopNoticePopup>("modifyButton"));
        StepSeconds(ANSWER_SECONDS);
        const bool isOpen =
            UIManagedPanel::Get<UIChangeShockTroopNoticePopup>()->GetNode().ActiveInHierarchy();
        EXPECT_EQ(isOpen, c.staysOpen);
        EXPECT_EQ(TroopLoads() > reloads, !c.staysOpen);
        if (c.notice) {
            EXPECT_EQ(LastNotice(), c.notice);
        }
        if (isOpen) {
            PopPanel();
        }
    }
}

TEST_F(UIShockTroopPanelTest, TheMarkEditorStartsFromTheStoredMarkAndSendsOnlyWhenSaved) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Answer(MARK, R"({"successCode": 1})");
    Open();
    Click("infoPage/markEditButton");
    // The reference is kept across the pop and the second opening below, so the test relies on the
    // same popup object being used again. That is also why a stale choice could survive in it.
    UISelectShockTroopMarkPopup& editor = *UIManagedPanel::Get<UISelectShockTroopMarkPopup>();
    using Layers = std::array<int, UISelectShockTroopMarkPopup::LAYER_COUNT>;
    EXPECT_EQ(editor.MarkIndexs(), (Layers{1, 0, 3}));
    EXPECT_EQ(editor.ColorIndexs(), (Layers{2, 0, 1}));
    EXPECT_TRUE(editor.SettingOf(0).IsSelect);

    // Moves the selection from layer 0 to layer 2, and the old layer must be let go at the same
    // time. The colour change that follows gives layer 2 colour 0, turning {2, 0, 1} into {2, 0,
    // 0}. None of this may send a request.
    editor.SetSettingUI(vantel::GuildMarkType::Mark, true);
    EXPECT_FALSE(editor.SettingOf(0).IsSelect);
    EXPECT_TRUE(editor.SettingOf(2).IsSelect);
    editor.RefreshColorUI(2, 0);
    EXPECT_EQ(editor.ColorIndexs(), (Layers{2, 0, 0}));
    EXPECT_TRUE(network->Sent(MARK).empty());

    editor.OnConfirmBtnClick();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(MARK).size(), 1u);
    const std::string body = network->Sent(MARK)[0].body;
    // A save carries every layer, changed or not, with marks and colours in the same layer order.
    EXPECT_NE(body.find(R"("markIds":[1,0,3],"colorIds":[2,0,0])"), std::string::npos) << body;
    // A refusal keeps the editor on the choice; closed and opened again, it starts from the stored mark.
    ASSERT_TRUE(editor.GetNode().ActiveInHierarchy());
    EXPECT_EQ(editor.ColorIndexs(), (Layers{2, 0, 0}));
    PopPanel();
    Click("infoPage/markEditButton");
    EXPECT_EQ(editor.ColorIndexs(), (Layers{2, 0, 1}));
}

TEST_F(UIShockTroopPanelTest, AMarkSavedAfterItsEditorWasLeftIsShownByThePanel) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Answer(MARK, R"({"successCode": 0})");
    Open();
    Click("infoPage/markEditButton");
    UISelectShockTroopMarkPopup& editor = *UIManagedPanel::Get<UISelectShockTroopMarkPopup>();
    // The choice is changed before saving, and the editor is left while the save is under way. As
    // with the notice, the count of loads is taken before time passes and must rise through the
    // answer alone.
    editor.RefreshColorUI(2, 0);
    // The player goes back before the server has stored the mark.
    editor.OnConfirmBtnClick();
    PopPanel();
    const size_t loads = TroopLoads();
    StepSeconds(ANSWER_SECONDS * 2);
    EXPECT_GT(TroopLoads(), loads);
}

TEST_F(UIShockTroopPanelTest, TheMarkEditorSendsOnceHoweverOftenItsSaveIsTappedAndARefusalSaysSo) {
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Answer(MARK, R"({"successCode": 1})");
    Open();
    Click("infoPage/markEditButton");
    UISelectShockTroopMarkPopup& editor = *UIManagedPanel::Get<UISelectShockTroopMarkPopup>();
    ASSERT_TRUE(editor.GetNode().ActiveInHierarchy());

    // A second tap while the first is on its way.
    editor.OnConfirmBtnClick();
    editor.OnConfirmBtnClick();
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(network->Sent(MARK).size(), 1u);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(editor.GetNode().ActiveInHierarchy());
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
}

TEST_F(UIShockTroopPanelTest, AFullRowOfColoursFitsTheColourPopup) {
    // The shipped table holds eight colours: a first row of six.
    Edit(vantel::VantelStaticData::Get().Shared().shockTroopMarkData, [](auto& rows) {
        // Adds indexes 2 to 7 under ids 12 to 17, six more colours. The rows have to be in place
        // before the popup is built, so the table is edited ahead of Open.
        for (int index = 2; index < 8; ++index) {
            vantel::ShockTroopsMarkData colour;
            colour.id = 10 + index;
            colour.markIndex = index;
            colour.valueKey = "#0000FF";
            colour.markType = vantel::GuildMarkType::Color;
            rows.push_back(colour);
        }
    });
    ServeMyTroop({{.characterId = ME, .position = 4}});
    Open();
    Click("infoPage/markEditButton");
    Click(InPopup<UISelectShockTroopMarkPopup>("mark")->FindDescendant("colorButton"));
    StepSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(InPopup<UISelectShockTroopMarkColorPopup>("colors"));
    // The matcher works on the list of faults itself, so a failure prints what does not fit
    // instead of a bare count.
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
}

// Ranks count from zero, and the sprite numbers do not follow them: rank 1 takes _03 and rank 2
// takes _02. Any other rank tried here, such as 5 or the negative -1, falls to _04. The function
// is static, so no flag has to be built.
TEST_F(UIShockTroopPanelTest, ARankingFlagTakesTheFrameOfItsPlace) {
    const struct {
        int rank;
        const char* frame;
    } cases[] = {{0, "qx_ui_grade_01"},
                 {1, "qx_ui_grade_03"},
                 {2, "qx_ui_grade_02"},
                 {5, "qx_ui_grade_04"},
                 {-1, "qx_ui_grade_04"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ViewShockTroopFlag::FrameSpriteOf(c.rank), c.frame) << c.rank;
    }
}

}  // namespace
}  // namespace ember
