#include <fmt/format.h>

#include <sstream>
#include <thread>

#include "engine/base/Random.h"
#include "engine/graphics/Sprites.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Worker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "screens/account/UIAccountDeleteConfirmPopup.h"
#include "screens/account/UIAccountSettingPopup.h"
#include "session/save/SaveNames.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/ScreenReport.h"
#include "tools/drive/Script.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what the application tells its components.
class HookLog : public Component {
public:
    std::string calls;

protected:
    void OnApplicationPause(bool paused) override { calls += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { calls += focused ? "focus " : "blur "; }
    void OnApplicationQuit() override { calls += "quit"; }
};

class DriveTest : public testing::Test {
protected:
    DriveTest() { Restart(); }

    void Restart() {
        driver.reset();
        Templates::Define("Stage", "<Node/>");
        driver.emplace(StartOptions{.dataFolder = folder.Path(), .seed = 7, .firstScene = "Stage"},
                       DEFAULT_DISPLAY_SIZE);
        canvas = &Node::Create("Page")->AddComponent<Canvas>()->GetNode();
        clicks.clear();
    }

    /// The rectangle counts from the parent's bottom left corner.
    template <class T>
    T* Add(std::string name, Rect rect, Node* parent = nullptr) {
        Node* node = Node::Create(std::move(name), parent ? parent : canvas);
        RectTransform::Of(*node).SetAnchors({}, {});
        RectTransform::Of(*node).SetOffsets(rect.Min(), rect.Max());
        return node->AddComponent<T>();
    }

    Node* AddButton(std::string name, Rect rect, Node* parent = nullptr) {
        Button* button = Add<Button>(name, rect, parent);
        button->SetOnClick(button, [this, name] { clicks += name + " "; });
        Add<Text>("label", {0, 0, rect.width, rect.height}, &button->GetNode())->SetText("<b>Go</b> on");
        return &button->GetNode();
    }

    void AddCover(Rect rect) { Add<Image>("cover", rect)->SetHitTarget(true); }

    /// The failure, or nothing.
    std::string Run(const std::string& text) {
        try {
            std::istringstream script(text);
            RunScript(*driver, script, "test");
            return "";
        } catch (const DriveError& error) {
            return error.what();
        }
    }

    /// The failure of a monkey's turns, or nothing.
    std::string PlayMonkey(int turns) {
        try {
            Monkey(*driver, MONKEY_SEED).Play(turns);
            return "";
        } catch (const DriveError& error) {
            return error.what();
        }
    }

    static constexpr uint64_t MONKEY_SEED = 5;

    TemporaryFolder folder;
    std::optional<Driver> driver;
    Node* canvas = nullptr;
    std::string clicks;
};

TEST_F(DriveTest, TapsByClassNameIndexAndLabel) {
    AddButton("behind", {0, 0, 300, 100});
    AddCover({0, 0, 300, 100});
    AddButton("first", {0, 200, 300, 100});
    AddButton("second", {0, 400, 300, 100});

    EXPECT_EQ(Run("reach Page/second 1\ntap Canvas/second\n\n# A comment\ntap text=Go on\ntap "
                  "Page/Button[2]/label\nexpect "
                  "Page/first Go on"),
              "");
    EXPECT_EQ(clicks, "second first second ");
}

TEST_F(DriveTest, ShowsATemplateOnTopAndTypesIntoItsField) {
    AddCover({0, 0, 1080, 1920});
    Templates::Define("Form", R"(<Column anchor="center" width="800"><TextField name="nickname"/></Column>)");

    EXPECT_EQ(Run("show Form\ntype Form/nickname 마왕 the Red\nexpect Form/nickname 마왕 the Red"), "");
}

TEST_F(DriveTest, ADragScrollsAListWithoutTappingItAndTheWheelTakesItToAnEnd) {
    // The top is 1 and the bottom 0; the content is four views long.
    const auto lastPositionAfter = [this](const std::string& script) {
        Restart();
        Templates::Define("Scrolling", R"(<Column anchor="center" width="500">
            <Scroll name="view" height="500"><Button name="row" height="2500"/></Scroll></Column>)");
        Node* list = Templates::Instantiate("Scrolling", canvas, Spawn::ACTIVE);
        Button& row = *list->GetComponentInChildren<Button>();
        row.SetOnClick(&row, [this] { clicks += "row "; });
        float last = 1;
        list->GetComponentInChildren<ScrollView>()->changed.Subscribe([&last](Vector2 at) { last = at.y; });
        EXPECT_EQ(Run(script), "");
        return last;
    };

    EXPECT_LT(lastPositionAfter("drag Page/view 0 300\nwait 3"), 0.85)
        << "the move, and the coasting after it";
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(lastPositionAfter("scroll Page/view -100"), 0, 0.001);
    EXPECT_NEAR(lastPositionAfter("scroll Page/view -100\nscroll Page/view 2"), 0.1, 0.05);

    EXPECT_THAT(Run("drag Page/view 0"), HasSubstr("missing"));
    EXPECT_THAT(Run("scroll Page/view up"), HasSubstr("a number"));
}

TEST_F(DriveTest, AFailureNamesItsLineAndItsCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Page/covered", "covered by Page/cover"},
        {"tap Page/hidden", "no visible node"},
        {"tap Page/outside", "off the screen"},
        {"tap Page/scrolled", "out of view"},
        {"type Page/open hello", "does not take typing"},
        {"expect Page/open Stop", "reads \"Go on\""},
        {"until \"text=Never there\" 2", "did not appear"},
        {"reach Page/covered 2", "could not be tapped"},
        {"show NoSuchTemplate", "NoSuchTemplate"},
        {"dance", "no command"},
        {"wait", "missing"},
        {"wait -1", "number"},
        {"back twice", "too much"},
        {"until \"text=open", "quote"},
    };
    AddButton("covered", {0, 0, 300, 100});
    AddCover({0, 0, 300, 100});
    AddButton("hidden", {0, 200, 300, 100})->SetActive(false);
    AddButton("outside", {2000, 0, 300, 100});
    AddButton("scrolled", {0, 200, 300, 100}, &Add<Mask>("list", {0, 400, 300, 100})->GetNode());
    AddButton("open", {0, 800, 300, 100});

    for (const auto& [line, cause] : cases) {
        EXPECT_THAT(Run(std::string("wait 0.1\n") + line),
                    testing::AllOf(HasSubstr("test:2: "), HasSubstr(cause)));
    }

    Input::Lock();
    EXPECT_THAT(Run("tap Page/open"), HasSubstr("locked"));
    EXPECT_THAT(Run("quit\nwait 1"), HasSubstr("has quit"));
}

TEST_F(DriveTest, WritesEverySaveRecordOfThePlayerUnderItsCloudPathAndLoadsItBack) {
    const std::string path = folder.Path() + "/state.json";
    EXPECT_THAT(Run("state " + path), HasSubstr("no player"));

    Node::Create("Player")->AddComponent<UserInfoManager>()->Records().userStatInfo.Level = 42;
    ASSERT_EQ(Run("state " + path), "");
    const std::string state = Files::Read(path);
    EXPECT_THAT(state, HasSubstr("\n  \"item\": {"));
    EXPECT_THAT(state, HasSubstr("\n  \"bossDollSlot_Upgrade_log\": "));
    EXPECT_THAT(state, testing::Not(HasSubstr("\"ITEM\"")));
    EXPECT_EQ(std::ranges::count(state, '\n'), std::ssize(SaveNames::AllTypes()) + 2);

    // Every record that the state holds is one that a save may hold, so a save taken mid-game reads again.
    Restart();
    UserInfoManager* user = Node::Create("Player")->AddComponent<UserInfoManager>();
    ASSERT_EQ(user->Records().userStatInfo.Level, 1);
    for (const auto& [cloudPath, record] : Json::Parse<JsonObject>(state)) {
        EXPECT_TRUE(user->DatabaseTool_LoadUserDataAllFromJson(cloudPath, Json::Write(record))) << cloudPath;
    }
    EXPECT_EQ(user->Records().userStatInfo.Level, 42);
}

TEST_F(DriveTest, AnErrorInTheGameEndsTheRun) {
    Button* button = Add<Button>("broken", {0, 0, 300, 100});
    button->SetOnClick(button, [] { Sprites::Get("no_such_sprite"); });

    EXPECT_THAT(Run("tap Page/broken\nwait 1"), testing::ContainsRegex("test:1: .*no_such_sprite"));
}

TEST_F(DriveTest, ReportsLayoutFaultsButNotButtonsOnACardOrBehindAPopup) {
    AddButton("left", {0, 0, 300, 100});
    AddButton("right", {250, 0, 300, 100});
    AddButton("neighbour", {550, 0, 300, 100});
    Add<Button>("edge", {1000, 200, 300, 100});
    AddButton("card", {0, 400, 800, 300});
    AddButton("onCard", {20, 420, 300, 100});
    Add<Text>("cramped", {0, 800, 60, 30})->SetText("Far too many words");
    AddButton("behind", {0, 1000, 300, 100});
    AddCover({0, 1000, 1080, 500});
    AddButton("inPopup", {100, 1000, 300, 100}, &Add<Mask>("popup", {0, 0, 1080, 1920})->GetNode());
    driver->Step();

    EXPECT_THAT(FindLayoutFaults(),
                ElementsAre("text cut off: Page/cramped \"Far too many words\"",
                            "overlapping: Page/left and Page/right", "off the screen: Page/edge"));
    EXPECT_THAT(
        DescribeTree(),
        HasSubstr(
            "  right (Button) at 250,0 size 300x100\n    label (Text) at 250,0 size 300x100 \"Go on\"\n"));
}

TEST_F(DriveTest, TheClockWaitsForWorkersAndGoesOnInTheNextRun) {
    const DateTime start = Clock::UtcNow();
    const float firstDraw = Random::Value();
    EXPECT_LT(start - VirtualClock::DefaultStart(), TimeSpan::FromSeconds(1));

    const Task<> work = Worker::Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    driver->Step();
    EXPECT_TRUE(work.IsDone());

    EXPECT_EQ(Run("wait 30\naway 90"), "");
    Restart();
    EXPECT_NEAR((Clock::UtcNow() - start).TotalMinutes(), 90.5, 0.01);
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(DriveTest, WindowEventsReachTheHooksAndClosingTakesTheQuitPath) {
    const HookLog* log = canvas->AddComponent<HookLog>();

    using enum DisplayEvent::Type;
    for (const auto type : {Restored, FocusLost, Minimised, Restored, FocusGained, Closed}) {
        driver->Send({type});
    }

    EXPECT_EQ(log->calls, "blur pause resume focus quit");
    EXPECT_TRUE(Engine::HasQuit());
}

TEST_F(DriveTest, TheMonkeyPressesWhatIsInReachAndRepeatsItselfForTheSameSeed) {
    AddButton("behind", {0, 0, 300, 100});
    AddCover({0, 0, 300, 100});
    AddButton("left", {0, 300, 300, 100});
    AddButton("right", {500, 300, 300, 100});

    const MonkeyTally tally = Monkey(*driver, MONKEY_SEED).Play(200);
    const std::string first = std::exchange(clicks, "");
    Monkey(*driver, MONKEY_SEED).Play(200);

    EXPECT_EQ(clicks, first);
    EXPECT_THAT(first, HasSubstr("left"));
    EXPECT_THAT(first, HasSubstr("right"));
    EXPECT_THAT(first, testing::Not(HasSubstr("behind")));
    EXPECT_GT(tally.taps, 100);
    EXPECT_GT(tally.drags, 0);
    // With no panel open the back key asks whether to quit.
    EXPECT_EQ(tally.backs, 0);
}

TEST_F(DriveTest, TheMonkeyLeavesAloneWhatSignsOutOrDeletesTheAccount) {
    static int forbiddenCalls = 0;
    forbiddenCalls = 0;
    Node* logOut = AddButton("logOut", {0, 0, 540, 960});
    Component* settings = Node::Create("Settings")->AddComponent<UIAccountSettingPopup>();
    logOut->GetComponent<Button>()->clicked.Bound().push_back(
        {.target = settings,
         .method = {.name = "OnClickLogOut",
                    .call = [](Component&, AnyMethod, const void*, std::string_view) { ++forbiddenCalls; }}});
    Node* lastQuestion = Node::Create("lastQuestion", canvas);
    lastQuestion->AddComponent<UIAccountDeleteConfirmPopup>();
    AddButton("confirm", {540, 960, 540, 960}, lastQuestion);
    AddButton("keep", {0, 960, 540, 960});

    EXPECT_TRUE(IsForbiddenControl(*logOut));
    const std::vector<Node*> pressable = PressableControls();
    ASSERT_EQ(pressable.size(), 1u);
    EXPECT_EQ(pressable.front()->Name(), "keep");

    EXPECT_EQ(PlayMonkey(300), "");
    EXPECT_EQ(forbiddenCalls, 0);
    EXPECT_THAT(clicks, testing::Not(testing::ContainsRegex("logOut|confirm")));
}

TEST_F(DriveTest, TheMonkeyFailsOnALockLeftOnOrACountBelowZero) {
    Button* locker = Add<Button>("locker", {0, 0, 1080, 1920});
    locker->SetOnClick(locker, [] { Input::Lock(); });
    EXPECT_THAT(PlayMonkey(20), HasSubstr("still locked"));
    Input::Unlock();

    auto* user = Node::Create("Player")->AddComponent<UserInfoManager>();
    user->Records().itemMap[10001].Count = Decimal(-3);
    EXPECT_THAT(PlayMonkey(100), HasSubstr("item 10001: -3"));
}

TEST_F(DriveTest, CountsWhatTheGameHoldsALineAtATime) {
    Node::Create("Player")->AddComponent<UserInfoManager>();
    const std::string path = folder.Path() + "/stats.txt";

    ASSERT_EQ(Run(fmt::format("stats {}\nstats {}", path, path)), "");
    EXPECT_THAT(Files::Read(path),
                testing::ContainsRegex("^nodes=[1-9][0-9]* tasks=[0-9]+ subscriptions=[0-9]+ "
                                       "resident_kb=[1-9][0-9]* peak_kb=[1-9][0-9]* date=[-0-9]+ "
                                       "day_reset=[0-9]+\n.*\n$"));
}

}  // namespace
}  // namespace ember
