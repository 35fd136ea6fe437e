/*
 * Drives the player report popup from opening to the server's reply, through taps at real screen
 * positions, and checks what is shown, what is remembered and whether the popup stays on the panel
 * stack. The fixture first installs report limits that let a report through, then builds the popup
 * managers. A test that reports scripts the reply before it submits, because the submit helper
 * runs the whole exchange before it returns. Afterwards the report history and the panel stack
 * tell a sent report from a refused one.
 */
#include "core/input/InputManager.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/records/ChatRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/reports/ReportRules.h"
#include "screens/profiles/UIReportPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/CommunityRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* REPORT_URL = "/user-report/";
constexpr int TARGET = 42;

class UIReportPopupTest : public SessionTest {
protected:
    UIReportPopupTest() {
        std::shared_ptr<vantel::SharedStaticDataWrapper> shared = SharedTables();
        // With a minimum level of 0 the level never blocks the popup, so only the test that raises
        // it meets that refusal. The daily limit of 2 leaves room for a second report after one
        // was sent.
        Edit(shared->reportConstantData, [](auto& limits) {
            limits.minLevel = 0;
            limits.maxDailyReportLimit = 2;
            limits.historyLength = 5;
        });
        // The pointer is moved away here, so every edit of the limits has to come before this
        // line.
        vantel::VantelStaticData::Get().SetShared(std::move(shared));
        LoadShippedTables();
        MakePopupManagers();
        Step();
    }

    // Returns the first node of that name that is active together with all its parents. Names may
    // repeat, as the reason rows do, so the order of the hierarchy decides which one is meant. It
    // throws when none is shown, which makes a tap on a hidden widget fail the test instead of
    // passing unnoticed.
    static Node& Named(std::string_view name) {
        for (const RectTransform* rect :
             UICanvas::Instance().GetNode().GetComponentsInChildren<RectTransform>()) {
            if (rect->GetNode().Name() == name && rect->GetNode().ActiveInHierarchy()) {
                return rect->GetNode();
            }
        }
        throw InvalidOperationError(Format("No node called {0} is shown.", name));
    }

    void Tap(std::string_view name) {
        // The tap lands on a point of the screen and not on the node itself, so whatever takes
        // input at that point receives it.
        Input::InjectTap(RectTransform::Of(Named(name)).WorldRect().Center());
        StepSeconds(0.5);
    }

    static bool IsShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        // The whole text has to be equal; a label that merely contains the words does not count.
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    /// Opens the popup on the target, picks the first reason, writes the words and agrees.
    Ref<UIReportPopup> Submit(const std::string& memo) {
        UIReportPopup::Open({.characterId = TARGET, .nickname = "Gore6742"});
        StepSeconds(0.5);
        // The reference is taken while the popup is open and handed back, so that a test can still
        // ask the panel stack about it after it has closed.
        Ref<UIReportPopup> popup = UIManagedPanel::Get<UIReportPopup>();
        Tap("_textTitle");
        // The words are put straight into the field, without a tap on it or typing.
        Named("_inputFieldReasonDetail").GetComponent<TextInput>()->SetText(memo);
        Tap("_buttonSubmit");
        // An empty memo comes through here as well, so a node called first has to be on screen in
        // that case too; otherwise Named throws and the test ends.
        Tap("first");
        StepSeconds(1);
        return popup;
    }

    // Counts the tick marks that are visible now. Each row may own one, so hidden ones are passed
    // over and the result equals the number of ticked reasons.
    static int ShownChecks() {
        int count = 0;
        for (const RectTransform* rect :
             UICanvas::Instance().GetNode().GetComponentsInChildren<RectTransform>()) {
            count += rect->GetNode().Name() == "_goCheck" && rect->GetNode().ActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }

    // Installs limits with another minimum level in the middle of a test. The popup has to be
    // opened again afterwards for the new level to be tried.
    void RequireLevel(int level) {
        std::shared_ptr<vantel::SharedStaticDataWrapper> shared = SharedTables();
        Edit(shared->reportConstantData, [&](auto& limits) {
            limits.minLevel = level;
            limits.maxDailyReportLimit = 2;
        });
        vantel::VantelStaticData::Get().SetShared(std::move(shared));
    }

    const std::vector<ReportHistoryDto>& History() const {
        return user->Rule<ReportRules>().ReportHistoryList();
    }

    // Members are initialised before the constructor's body runs, so the user exists before the
    // limits are edited and the tables are loaded.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIReportPopupTest, ARefusedReportIsNotTakenForSentAndCountsAgainstNoLimit) {
    // Any call made by Submit already needs this reply, so it is scripted first. Here the code 1
    // stands for a refusal and 0, in the next test, for success.
    network->Answer(REPORT_URL, R"({"successCode":1})");
    Ref<UIReportPopup> popup = Submit("Called me names");

    EXPECT_TRUE(IsShown("The report could not be sent. Please try again later."));
    EXPECT_FALSE(IsShown("Your report has been sent."));
    // The history is what later blocks a repeated report, so a refused one must leave no entry and
    // the player may try again.
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup));
    // A lock left behind after a failed request would keep the player from pressing anything.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIReportPopupTest, ASentReportClosesThePopupAndTheSamePlayerWaitsForTomorrow) {
    network->Answer(REPORT_URL, R"({"successCode":0})");
    Ref<UIReportPopup> popup = Submit("Called me names");

    EXPECT_TRUE(IsShown("Your report has been sent."));
    // Asserted and not merely expected, because the next line reads the first entry.
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].reportCharacterId, TARGET);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*popup));

    // One report of the two allowed each day is used up, so the refusal that follows comes from
    // the target already being in the history and not from the daily limit.
    UIReportPopup::Open({.characterId = TARGET, .nickname = "Gore6742"});
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("You have already reported this player today."));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*popup));
}

TEST_F(UIReportPopupTest, ThePopupOpensFromItsLevelOnAndTicksOneReason) {
    // The level is read from the user, so the test holds whatever level a new user starts with.
    // One above it is refused and exactly that level is accepted, which pins the limit as
    // inclusive.
    const int level = user->Character().GetUserLevel();
    RequireLevel(level + 1);
    UIReportPopup::Open({.characterId = TARGET, .nickname = "Gore6742"});
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown(Format("Opens at level {0}.", level + 1)));
    // The panel can be fetched even though it was refused, so the check is on whether it is active
    // and not on whether it exists.
    EXPECT_FALSE(UIManagedPanel::Get<UIReportPopup>()->GetNode().ActiveInHierarchy());

    RequireLevel(level);
    UIReportPopup::Open({.characterId = TARGET, .nickname = "Gore6742"});
    StepSeconds(0.5);
    // Opening ticks nothing by itself; the single tick counted below comes from the tap.
    EXPECT_EQ(ShownChecks(), 0);
    Tap("_textTitle");
    EXPECT_EQ(ShownChecks(), 1);
}

/// A finger dragging up the reasons takes the list along and chooses none.
TEST_F(UIReportPopupTest, DraggingTheReasonsScrollsThemAndTicksNone) {
    constexpr Vector2 UP{0, 200};
    UIReportPopup::Open({.characterId = TARGET, .nickname = "Gore6742"});
    StepSeconds(0.5);
    // The row is held by reference, so its position can be measured again after the drag. A new
    // search by name could return another row.
    RectTransform& row = RectTransform::Of(Named("_textTitle"));
    const Vector2 start = row.WorldRect().Center();
    DragAndLetGo(start, UP);
    EXPECT_NE(row.WorldRect().Center(), start) << "the rows took the drag";
    EXPECT_EQ(ShownChecks(), 0) << "a drag is no tap";
}

TEST_F(UIReportPopupTest, AReportWithoutWordsStaysOpenAndSendsNothing) {
    // No reply is scripted, since the popup is expected to stop at the empty words before any
    // request. The empty history confirms that nothing counted as sent.
    Ref<UIReportPopup> popup = Submit("");

    EXPECT_TRUE(IsShown("Please describe what happened."));
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*popup));
    EXPECT_TRUE(History().empty());
}

}  // namespace
}  // namespace ember
