/*
 * Runs a game inside the test process through Driver and checks what is built on it: scripts, the
 * monkey, layout reports, saved state, statistics and the clocks. The fixture starts the game on a
 * bare stage, puts a canvas named Page in it, and lets each test add the controls it needs at
 * known rectangles. Script lines go through Run, which turns a DriveError into its words, so an
 * empty string means success. Buttons made by AddButton write their names into clicks, which shows
 * what control a tap really reached. Restart replaces the driver, the canvas and the clicks, so a
 * test must build its nodes again after it.
 */
#include <fmt/format.h>

#include <sstream>
#include <thread>

#include "engine/base/Random.h"
#include "engine/graphics/Sprites.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Files.h"
#include "engine/platform/SharedClock.h"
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
#include "tests/support/SharedClockFile.h"
#include "tests/support/Tables.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/ScreenReport.h"
#include "tools/drive/Script.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what the application tells its components.
class HookLog : public Component {
public:
    // Grows in the order of the calls, each word followed by a space except quit, so one
    // comparison checks order and number together.
    std::string calls;

protected:
    void OnApplicationPause(bool paused) override { calls += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { calls += focused ? "focus " : "blur "; }
    void OnApplicationQuit() override { calls += "quit"; }
};

class DriveTest : public testing::Test {
protected:
    DriveTest() { Restart(); }

    // The folder stays the same and is not emptied, so files written by one game are still there
    // for the next. Without an argument the path of the shared clock is empty.
    void Restart(const std::string& sharedClockPath = {}) {
        // The old game ends before the template is defined, and the template is defined before the
        // new game starts, because the new game names it as its first scene.
        driver.reset();
        Templates::Define("Stage", "<Node/>");
        // The seed is fixed, so each game started here draws the same random values; the test of
        // the clock relies on that.
        driver.emplace(StartOptions{.dataFolder = folder.Path(), .seed = 7, .firstScene = "Stage"},
                       DEFAULT_DISPLAY_SIZE, sharedClockPath);
        // Scripts and reports name nodes by their path from here, which is why their paths begin
        // with Page, or with Canvas where a script goes by class.
        canvas = &Node::Create("Page")->AddComponent<Canvas>()->GetNode();
        clicks.clear();
    }

    /// The rectangle counts from the parent's bottom left corner.
    template <class T>
    T* Add(std::string name, Rect rect, Node* parent = nullptr) {
        // Without a parent the node becomes the last child of the canvas, in front of those added
        // before it; tests with covers depend on that order.
        Node* node = Node::Create(std::move(name), parent ? parent : canvas);
        // With both anchors at zero the offsets are plain distances from the parent's corner and
        // do not stretch with it: {250, 0, 300, 100} gives the offsets 250,0 and 550,100.
        RectTransform::Of(*node).SetAnchors({}, {});
        RectTransform::Of(*node).SetOffsets(rect.Min(), rect.Max());
        return node->AddComponent<T>();
    }

    // The label fills the whole button, so a tap on the label's centre is a tap on the button's
    // centre as well.
    Node* AddButton(std::string name, Rect rect, Node* parent = nullptr) {
        Button* button = Add<Button>(name, rect, parent);
        // The name is captured by value because the handler outlives this call. The space after it
        // keeps the names apart in clicks.
        button->SetOnClick(button, [this, name] { clicks += name + " "; });
        // The markup is there on purpose: scripts and reports must see the words as a player reads
        // them, "Go on", without the tags.
        Add<Text>("label", {0, 0, rect.width, rect.height}, &button->GetNode())->SetText("<b>Go</b> on");
        return &button->GetNode();
    }

    /// Dark, as the words over a cover are written to stand out from it.
    void AddCover(Rect rect) {
        // Being a hit target, the cover takes the taps meant for what was added before it.
        // Controls added after it lie in front and stay in reach.
        Image* cover = Add<Image>("cover", rect);
        cover->SetHitTarget(true);
        cover->SetColor(Color::Black());
    }

    /// The failure, or nothing.
    std::string Run(const std::string& text) {
        // Errors other than DriveError are not caught and fail the test. The name given to
        // RunScript stands at the front of a failure, as in "test:2: ".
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
        // A new monkey is made for each call, so two calls begin with the same seed, but they play
        // on in the same running game with whatever the first one left behind.
        try {
            Monkey(*driver, MONKEY_SEED).Play(turns);
            return "";
        } catch (const DriveError& error) {
            return error.what();
        }
    }

    static constexpr uint64_t MONKEY_SEED = 5;

    // Declared before the driver and so destroyed after it: the data folder outlives the game that
    // was started on it.
    TemporaryFolder folder;
    // Optional, so that Restart can end one game before it starts the next.
    std::optional<Driver> driver;
    Node* canvas = nullptr;
    // The names of the buttons clicked since the last Restart, oldest first.
    std::string clicks;
};

TEST_F(DriveTest, TapsByClassNameIndexAndLabel) {
    AddButton("behind", {0, 0, 300, 100});
    AddCover({0, 0, 300, 100});
    AddButton("first", {0, 200, 300, 100});
    AddButton("second", {0, 400, 300, 100});

    // The three buttons share one label, and the tap by text must pass over the covered one and
    // land on first. Indices count from zero: Button[0] is behind, Button[1] is first, Button[2]
    // is second.
    EXPECT_EQ(Run("reach Page/second 1\ntap Canvas/second\n\n# A comment\ntap text=Go on\ntap "
                  "Page/Button[2]/label\nexpect "
                  "Page/first Go on"),
              "");
    // Three names for three taps: reach waits until a node could be tapped but does not tap it.
    EXPECT_EQ(clicks, "second first second ");
}

TEST_F(DriveTest, ATextByIdTakesItsValuesATextByIdAmongThemAndAStarForAnyWords) {
    // The ids in the script are looked up among the shipped texts, so these must be loaded first.
    LoadShippedTexts();
    Add<Text>("note", {0, 0, 900, 100})->SetText("<b>VIP 4</b> lowers the fee by 1,500%.");

    // The first line names the first value by an id of its own, the second accepts any words for
    // it, and the third accepts any words for both values.
    EXPECT_EQ(Run("expect Page/note lmk=15842|lmk=952013|1,500\nexpect Page/note lmk=15842|*|1,500\n"
                  "until \"lmk=15842|*|*\" 1"),
              "");
    // In turn: a wrong first value, a second value that is merely the beginning of 1,500, no
    // values at all, and one value too few. Each must fail, so a star stands for one value and not
    // for the rest of them.
    for (const char* other : {"lmk=15842|VIP 3|1,500", "lmk=15842|*|15", "lmk=15842", "lmk=15842|*"}) {
        EXPECT_NE(Run(std::string("expect Page/note ") + other), "") << other;
    }
}

TEST_F(DriveTest, ShowsATemplateOnTopAndTypesIntoItsField) {
    // Covers the whole screen, so the typing can succeed just because show puts the form in front
    // of it.
    AddCover({0, 0, 1080, 1920});
    Templates::Define("Form", R"(<Column anchor="center" width="800"><TextField name="nickname"/></Column>)");

    // What follows the path is typed as it stands, with its spaces and its letters beyond ASCII.
    EXPECT_EQ(Run("show Form\ntype Form/nickname 마왕 the Red\nexpect Form/nickname 마왕 the Red\n"
                  "type Form/nickname Ashling\nexpect Form/nickname Ashling"),
              "")
        << "what the field held goes, as when a player empties it first";
}

TEST_F(DriveTest, AHoldLastsLongerThanAButtonWaitsBeforeItTakesAPressForAHold) {
    // Starts afresh for each script, so neither the count of holds nor the clicks carry over from
    // the one before.
    const auto holdsAfter = [this](const std::string& script) {
        Restart();
        UIButton* slot = AddButton("slot", {0, 0, 300, 100})->AddComponent<UIButton>();
        slot->HoldingOnce = true;
        // The scripts are measured against this: a hold of 0.3 seconds ends too early, while the
        // hold without a number must last longer than 0.6.
        slot->StartHoldTime = 0.6f;
        int holds = 0;
        slot->OnHolding.Subscribe([&holds] { ++holds; });
        EXPECT_EQ(Run(script), "");
        return holds;
    };

    EXPECT_EQ(holdsAfter("tap Page/slot"), 0);
    EXPECT_EQ(holdsAfter("hold Page/slot"), 1);
    EXPECT_EQ(holdsAfter("hold Page/slot 0.3"), 0) << "too short for a hold";
    // Holds the click of the last script alone, the hold of 0.3 seconds, since each call of
    // holdsAfter empties the clicks.
    EXPECT_EQ(clicks, "slot ") << "a hold lifts the finger over the button, as a player's does";
    EXPECT_THAT(Run("hold Page/slot -1"), HasSubstr("number"));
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
        // A list begins at its top, so a script that moves nothing returns 1.
        float last = 1;
        list->GetComponentInChildren<ScrollView>()->changed.Subscribe([&last](Vector2 at) { last = at.y; });
        EXPECT_EQ(Run(script), "");
        return last;
    };

    // A drag of 300 out of 2000 units takes the position from 1 to 0.85 by itself. To come out
    // lower, the list has to coast on during the wait.
    EXPECT_LT(lastPositionAfter("drag Page/view 0 300\nwait 3"), 0.85)
        << "the move, and the coasting after it";
    // The button fills the whole content, so the drag begins on it, and letting go must still not
    // count as a click.
    EXPECT_EQ(clicks, "");
    // Far more than the list has left, so the position must stop at the end and not run past it.
    EXPECT_NEAR(lastPositionAfter("scroll Page/view -100"), 0, 0.001);
    // From the foot, two steps back up move the list by about a tenth of its way, some 200 units;
    // anything from 0.05 to 0.15 passes.
    EXPECT_NEAR(lastPositionAfter("scroll Page/view -100\nscroll Page/view 2"), 0.1, 0.05);

    EXPECT_THAT(Run("drag Page/view 0"), HasSubstr("missing"));
    EXPECT_THAT(Run("scroll Page/view up"), HasSubstr("a number"));
}

TEST_F(DriveTest, AFailureNamesItsLineAndItsCause) {
    // Each pair holds a script line and words that its failure must contain. A node that is there
    // but out of reach has to be told apart by its cause: covered, switched off, beyond the screen
    // or cut away by a mask.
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
    // The cover comes right after this button and before the others, and no other button lies
    // within its rectangle.
    AddButton("covered", {0, 0, 300, 100});
    AddCover({0, 0, 300, 100});
    AddButton("hidden", {0, 200, 300, 100})->SetActive(false);
    // The screen is 1080 wide, so a button that begins at 2000 lies wholly beyond it.
    AddButton("outside", {2000, 0, 300, 100});
    // The mask is 100 high and the button begins 200 above the mask's foot. It is therefore on the
    // screen, at a height of 600 to 700, yet wholly outside the part that the mask shows.
    AddButton("scrolled", {0, 200, 300, 100}, &Add<Mask>("list", {0, 400, 300, 100})->GetNode());
    AddButton("open", {0, 800, 300, 100});

    // The wait in front moves the line under test to the second place, so the number in the
    // failure is checked as well and cannot be a constant 1.
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT(Run(std::string("wait 0.1\n") + line),
                    testing::AllOf(HasSubstr("test:2: "), HasSubstr(cause)));
    }

    // The lock is put on after the table, since it would change the cause of the failing taps
    // there. The quit comes last because commands after it fail.
    Input::Lock();
    EXPECT_THAT(Run("tap Page/open"), HasSubstr("locked"));
    EXPECT_THAT(Run("quit\nwait 1"), HasSubstr("has quit"));
}

TEST_F(DriveTest, WritesEverySaveRecordOfThePlayerUnderItsCloudPathAndLoadsItBack) {
    const std::string path = folder.Path() + "/state.json";
    // Without a player there is nothing to write, and the command must say so.
    EXPECT_THAT(Run("state " + path), HasSubstr("no player"));

    // A new player has level 1, so 42 can be recognised when it comes back.
    Node::Create("Player")->AddComponent<UserInfoManager>()->Records().userStatInfo.Level = 42;
    ASSERT_EQ(Run("state " + path), "");
    const std::string state = Files::Read(path);
    // The line break and the two spaces show that a record stands on a line of its own under its
    // cloud path, which is spelled as the cloud spells it and not in capitals.
    EXPECT_THAT(state, HasSubstr("\n  \"item\": {"));
    EXPECT_THAT(state, HasSubstr("\n  \"bossDollSlot_Upgrade_log\": "));
    EXPECT_THAT(state, testing::Not(HasSubstr("\"ITEM\"")));
    // One line for each type of save, plus one for the opening brace and one for the closing
    // brace: three types would give five line breaks.
    EXPECT_EQ(std::ranges::count(state, '\n'), std::ssize(SaveNames::AllTypes()) + 2);

    // Every record that the state holds is one that a save may hold, so a save taken mid-game reads again.
    Restart();
    UserInfoManager* user = Node::Create("Player")->AddComponent<UserInfoManager>();
    // Makes sure that the new player really starts without the old level; otherwise the check at
    // the end would prove nothing about the loading.
    ASSERT_EQ(user->Records().userStatInfo.Level, 1);
    // Feeds the records back one at a time, each under the path it was written to, and names the
    // path of a record that is refused.
    for (const auto& [cloudPath, record] : Json::Parse<JsonObject>(state)) {
        EXPECT_TRUE(user->DatabaseTool_LoadUserDataAllFromJson(cloudPath, Json::Write(record))) << cloudPath;
    }
    EXPECT_EQ(user->Records().userStatInfo.Level, 42);
}

TEST_F(DriveTest, AnErrorInTheGameEndsTheRun) {
    Button* button = Add<Button>("broken", {0, 0, 300, 100});
    // The error is raised inside a click handler, in the game's own code and not in the script's.
    button->SetOnClick(button, [] { Sprites::Get("no_such_sprite"); });

    EXPECT_THAT(Run("tap Page/broken\nwait 1"), testing::ContainsRegex("test:1: .*no_such_sprite"));
}

TEST_F(DriveTest, ReportsLayoutFaultsButNotButtonsOnACardOrBehindAPopup) {
    AddButton("left", {0, 0, 300, 100});
    // Begins at 250 while left ends at 300, so the two share a strip 50 units wide.
    AddButton("right", {250, 0, 300, 100});
    // Begins at 550, exactly where right ends. Edges that merely touch must not be reported.
    AddButton("neighbour", {550, 0, 300, 100});
    // Runs from 1000 to 1300 on a screen 1080 wide.
    Add<Button>("edge", {1000, 200, 300, 100});
    AddButton("card", {0, 400, 800, 300});
    // Lies wholly inside the card, which is how a button on a card is told from two buttons that
    // collide.
    AddButton("onCard", {20, 420, 300, 100});
    Add<Text>("cramped", {0, 800, 60, 30})->SetText("Far too many words");
    AddButton("behind", {0, 1000, 300, 100});
    AddCover({0, 1000, 1080, 500});
    // Overlaps the button behind, but the cover lies between them and hides that one entirely, so
    // no player can confuse the two.
    AddButton("inPopup", {100, 1000, 300, 100}, &Add<Mask>("popup", {0, 0, 1080, 1920})->GetNode());
    // Gives the game a frame with the new nodes before the screen is examined.
    driver->Step();

    // The whole list is compared, so the neighbour, the card and the popup are checked too, by
    // their absence.
    EXPECT_THAT(FindLayoutFaults(),
                ElementsAre("text cut off: Page/cramped \"Far too many words\"",
                            "overlapping: Page/left and Page/right", "off the screen: Page/edge"));
    // Children are indented by two more spaces. Positions count from the corner of the screen and
    // not from the parent: the label sits at 0,0 in its button but is listed at 250,0.
    EXPECT_THAT(
        DescribeTree(),
        HasSubstr(
            "  right (Button) at 250,0 size 300x100\n    label (Text) at 250,0 size 300x100 \"Go on\"\n"));
}

/// The faults that a player sees and the old rectangle checks missed, each in the least layout that shows it,
/// beside the deliberate overlaps that look alike. Canvas units, from the bottom left; the screen is 1080
/// wide.
TEST_F(DriveTest, ShotSeesWhatAPlayerSees) {
    struct Case {
        // Printed when the case fails, to tell the layouts apart.
        const char* what;
        const char* layout;
        // A fault that must be among those found, or an empty string where the layout must yield
        // none.
        const char* fault;
    };
    // Many faulty layouts stand beside a harmless one that resembles them, so a check made
    // stricter or looser tends to break one of the two. The sizes are chosen to cross a limit
    // clearly. A popup 600 wide with a padding of 20 leaves 560 for its row, while two pictures of
    // 300 with a gap of 10 need 610, so the right one sticks out. In the popup that fits, the box
    // is 200 high where 260 are free.
    const Case cases[] = {
        {"the last of a row of tabs, cut to its first letters by the row's mask",
         R"(<Rect name="tabs" anchor="bottom-left" x="100" y="900" size="40 80"><Mask/>
              <Text name="label" anchor="bottom-left" size="300 80" wrap="false" literal="Shield"/></Rect>)",
         "text cut off by Page/tabs: Page/tabs/label \"Shield\""},
        {"a row that a list cuts at its foot, as it scrolls by",
         R"(<Scroll name="list" anchor="bottom-left" x="100" y="900" size="600 100">
              <Text name="row" height="300" valign="bottom" literal="Ashen Wood 5"/></Scroll>)",
         ""},
        {"a damage number cut at the left edge of the screen",
         R"(<Text name="damage" anchor="bottom-left" x="-90" y="900" size="400 80" wrap="false" literal="1A 816"/>)",
         "text cut off by the screen's edge: Page/damage \"1A 816\""},
        {"a lock's words over the locked row's name",
         R"(<Rect name="row" anchor="bottom-left" x="100" y="900" size="800 100">
              <Text name="name" anchor="fill" literal="Castle Gold"/>
              <Rect name="lock" anchor="fill"><Text name="condition" anchor="fill" literal="Opens when Crowkeep falls"/></Rect>
            </Rect>)",
         "text over text: Page/row/lock/condition \"Opens when Crowkeep falls\" over Page/row/name \"Castle "
         "Gold\""},
        {"a banner's words across a button's picture",
         R"(<Rect name="hud" anchor="bottom-left" x="100" y="900" size="800 200">
              <Image name="mapButton" anchor="bottom-left" size="120 120"/>
              <Rect name="banner" anchor="fill"><Text name="stage" anchor="fill" fontSize="72" literal="Ashen Wood 1"/></Rect>
            </Rect>)",
         "text over a picture: Page/hud/banner/stage \"Ashen Wood 1\" over Page/hud/mapButton"},
        {"a label on its own plate, and a count on its slot's icon",
         R"(<Rect name="slot" anchor="bottom-left" x="100" y="900" size="200 200">
              <Image name="plate" anchor="fill"/><Rect anchor="fill"><Text anchor="center" size="120 40" literal="Go"/></Rect>
              <Image name="icon" anchor="center" size="150 150" color="#302840"/>
              <Text anchor="bottom-right" size="60 40" literal="x5"/>
            </Rect>)",
         ""},
        {"a box over a button that is still there to be tapped",
         R"(<Rect name="hud" anchor="bottom-left" x="100" y="900" size="800 200">
              <SmallButton name="giveUp" anchor="bottom-left" text="Give up"/>
              <Rect name="challenge" anchor="fill"><Image name="box" anchor="bottom-left" x="60" size="300 100"/></Rect>
            </Rect>)",
         "control covered in part: Page/hud/giveUp under Page/hud/challenge/box"},
        {"a guide's finger that a button holds, reaching over the next row",
         R"(<Rect name="list" anchor="bottom-left" x="100" y="700" size="800 400">
              <Button name="summon" anchor="top-left" size="200 100"><Image name="finger" anchor="bottom" y="-80" size="100 120">
                <Overlay over="screen"/></Image></Button>
              <Image name="nextRow" anchor="bottom-left" size="800 200"/></Rect>)",
         ""},
        {"a dimmed lock that says it lies over its row, whose name still shows through its words",
         R"(<Rect name="row" anchor="bottom-left" x="100" y="900" size="800 100">
              <Text name="name" anchor="fill" literal="Eternal Sap"/>
              <Rect name="lock" anchor="fill"><Overlay/><Image anchor="fill" color="#000000c0"/>
                <Text name="condition" anchor="fill" literal="Both mills must be higher."/></Rect>
            </Rect>)",
         "text over text: Page/row/lock/condition \"Both mills must be higher.\" over Page/row/name "
         "\"Eternal "
         "Sap\""},
        {"a gold place on the first place's yellow badge",
         R"(<Rect name="badge" anchor="bottom-left" x="100" y="900" size="120 120">
              <Image anchor="fill" color="#f2cb61"/>
              <Text name="place" anchor="fill" fontSize="48" color="#f3d083" literal="#1"/></Rect>)",
         "text hard to read on what lies below it: Page/badge/place \"#1\""},
        {"a gold place on a plain grey badge",
         R"(<Rect name="badge" anchor="bottom-left" x="100" y="900" size="120 120">
              <Image anchor="fill" color="#bdbdbd"/>
              <Text name="place" anchor="fill" fontSize="48" color="#f3d083" literal="#4"/></Rect>)",
         "text hard to read on what lies below it: Page/badge/place \"#4\""},
        {"the same place, outlined",
         R"(<Rect name="badge" anchor="bottom-left" x="100" y="900" size="120 120">
              <Image anchor="fill" color="#f2cb61"/>
              <Text anchor="fill" fontSize="48" color="#f3d083" outline="3" outlineColor="#140a0a"
                    literal="#1"/></Rect>)",
         ""},
        {"a time left broken over two lines under its icon",
         R"(<Rect name="icon" anchor="bottom-left" x="100" y="900" size="76 120">
              <Text name="time" anchor="fill" fontSize="22" literal="67d 20h"/></Rect>)",
         "figure wrapped: Page/icon/time \"67d 20h\""},
        {"a sentence that wraps as sentences do",
         R"(<Rect name="note" anchor="bottom-left" x="100" y="900" size="200 200">
              <Text anchor="fill" fontSize="22" literal="Both lumber mills must be higher."/></Rect>)",
         ""},
        {"a Chinese sentence, written without spaces, that wraps",
         R"(<Rect name="note" anchor="bottom-left" x="100" y="900" size="200 200">
              <Text anchor="fill" fontSize="22" literal="欢迎你，恶魔！收下这些金币，踏上前方的旅程吧。"/></Rect>)",
         ""},
        {"a Chinese sentence with a figure in it, that wraps",
         R"(<Rect name="note" anchor="bottom-left" x="100" y="900" size="200 200">
              <Text anchor="fill" fontSize="22" literal="每次強化裝備時消耗一個。+4 之前不會失敗。"/></Rect>)",
         ""},
        {"a Chinese time left broken over two lines under its icon",
         R"(<Rect name="icon" anchor="bottom-left" x="100" y="900" size="60 120">
              <Text name="time" anchor="fill" fontSize="22" literal="67天20小时"/></Rect>)",
         "figure wrapped: Page/icon/time \"67天20小时\""},
        {"a popup whose content runs below its frame",
         R"(<Column name="popup" class="UIManagedPanel" panelType="Popup" anchor="center" size="600 300"
                    background="#302840" padding="20"><Image name="box" size="400 400" color="#101018"/></Column>)",
         "outside its frame: Page/popup/box beyond Page/popup"},
        {"a popup whose row of buttons is too wide for it and runs over its border",
         R"(<Column name="popup" class="UIManagedPanel" panelType="Popup" anchor="center" size="600 300"
                    background="#302840" padding="20"><Row gap="10">
              <Image name="left" size="300 100" color="#101018"/><Image name="right" size="300 100" color="#101018"/>
            </Row></Column>)",
         "outside its frame: Page/popup/Row/right beyond Page/popup"},
        {"a popup whose content fits, a close button on its border and a seal that says it hangs over its "
         "edge",
         R"(<Column name="popup" class="UIManagedPanel" panelType="Popup" anchor="center" size="600 300"
                    background="#302840" padding="20"><Image name="box" size="400 200" color="#101018"/>
              <Image name="close" anchor="top-right" x="-4" y="-4" size="40 40" color="#101018"/>
              <Image name="seal" anchor="top" y="60" size="100 100" color="#101018"><Overlay/></Image></Column>)",
         ""},
        {"numbers of a fight, one over the other",
         R"(<Rect name="fight" anchor="fill"><Overlay/>
              <Text anchor="bottom-left" x="100" y="900" size="300 80" literal="816"/>
              <Text anchor="bottom-left" x="130" y="920" size="300 80" literal="1A 816"/></Rect>)",
         ""},
    };
    for (const Case& each : cases) {
        // Clears away the layout of the case before, whose faults would otherwise be found again
        // in this one.
        Restart();
        Templates::Define("Layout", each.layout);
        Templates::Instantiate("Layout", canvas, Spawn::ACTIVE);
        driver->Step();

        const std::vector<std::string> faults = FindLayoutFaults();
        // Looks at the first character, which is the closing zero when the string is empty.
        if (*each.fault) {
            // Further faults may appear beside the expected one, whereas a layout without an
            // expected fault must come out with none at all.
            EXPECT_THAT(faults, testing::Contains(each.fault)) << each.what;
        } else {
            EXPECT_THAT(faults, testing::IsEmpty()) << each.what;
        }
    }
}

TEST_F(DriveTest, APopupsCrestOverAnotherLayersTitleIsAFaultButThePopupItselfIsNot) {
    Templates::Define("Title",
                      R"(<Rect anchor="fill"><Text name="gameName" anchor="top-edge" y="-300" height="200"
        fontSize="160" align="center" literal="Emberhorn"/><Text name="version" anchor="bottom-right" size="200 60"
        literal="0.1.0"/></Rect>)");
    // The dim picture lies over both texts of the title and the frame is meant to hide what is
    // below it. The crest sticks out above the frame, where it hides part of the game's name as if
    // by accident.
    Templates::Define("Dialog", R"(<Rect anchor="fill"><Image name="dim" anchor="fill" color="#00000099"/>
        <Image name="frame" anchor="center" size="900 1000"><Image name="crest" anchor="top" y="240" size="360 120"/>
        </Image></Rect>)");
    Templates::Instantiate("Title", canvas, Spawn::ACTIVE);
    Templates::Instantiate("Dialog", canvas, Spawn::ACTIVE);
    driver->Step();

    // Exactly one fault: neither the dimming nor the version text below it may be reported.
    EXPECT_THAT(
        FindLayoutFaults(),
        ElementsAre("text covered in part: Page/Title/gameName \"Emberhorn\" under Page/Dialog/frame/crest"));
}

// The bar over a window lies in a layer of its own, in front of the window's header. Where one of its
// counters covers part of a header button, a tap aimed at what shows of the button may land on the counter.
TEST_F(DriveTest, ABarInFrontThatCoversPartOfAButtonStillInReachIsAFault) {
    Templates::Define("Window", R"(<Rect anchor="fill">
        <HelpButton name="help" anchor="top-right" x="-120" y="-20"/></Rect>)");
    // Both hang from the top right corner, the counter 30 units further to the left, so a strip
    // along the right side of the button stays uncovered.
    Templates::Define("Bar", R"(<Rect anchor="fill">
        <Image name="counter" anchor="top-right" x="-150" y="-24" size="150 56" color="#302840"/></Rect>)");
    // The order matters: what is instantiated later lies in front, so the bar has to come second.
    Templates::Instantiate("Window", canvas, Spawn::ACTIVE);
    Templates::Instantiate("Bar", canvas, Spawn::ACTIVE);
    driver->Step();

    EXPECT_THAT(FindLayoutFaults(),
                ElementsAre("control covered in part: Page/Window/help under Page/Bar/counter"));
}

TEST_F(DriveTest, ScenariosFailOnAnUntidyShot) {
    const std::string picture = folder.Path() + "/cramped.png";
    for (const bool tidies : {false, true}) {
        Restart();
        // Has to follow Restart, which replaces the driver and with it this setting.
        driver->SetTidiesShots(tidies);
        Add<Text>("cramped", {0, 800, 60, 30})->SetText("Far too many words");

        const std::string failure = Run("shot " + picture);
        // Checks both directions at once: the fault must be named when shots are tidied and must
        // be absent when they are not.
        EXPECT_EQ(failure.find("text cut off: Page/cramped") != std::string::npos, tidies) << failure;
    }
}

TEST_F(DriveTest, TheClockWaitsForWorkersAndGoesOnInTheNextRun) {
    const DateTime start = Clock::UtcNow();
    const float firstDraw = Random::Value();
    // The game begins at the virtual clock's own start and not at the time of the machine; less
    // than a second of it has passed so far.
    EXPECT_LT(start - VirtualClock::DefaultStart(), TimeSpan::FromSeconds(1));

    // Sleeps in real time, which the virtual clock knows nothing of. The work can be done after a
    // single step just because the step waits for it.
    const Task<> work = Worker::Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    driver->Step();
    EXPECT_TRUE(work.IsDone());

    EXPECT_EQ(Run("wait 30\naway 90"), "");
    Restart();
    // 30 seconds of waiting and 90 minutes away make 90.5 minutes. They are still there after
    // Restart, so the new game took up the clock where the old one left it.
    EXPECT_NEAR((Clock::UtcNow() - start).TotalMinutes(), 90.5, 0.01);
    // Unlike the clock, the random values begin again, as the new game has the same seed.
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(DriveTest, AGameMovesTheSharedClockOnWithItsOwnFramesAndJumps) {
    const std::string clockPath = folder.PathOf("backend-clock");
    const DateTime backendStart{2026, 4, 27, 3, 0, 0, DateTimeKind::Utc};
    // The file must hold its time before the game that shares it is started.
    WriteSharedClock(clockPath, backendStart);
    Restart(clockPath);
    // A second reader of the same file, which sees what the game has written just as another
    // process would.
    const SharedClock backend(clockPath);
    // The game may already have moved the shared clock while it started, so that part is measured
    // here and taken off below.
    const TimeSpan sharedBefore = backend.UtcNow() - backendStart;
    const DateTime gameBefore = Clock::UtcNow();

    EXPECT_EQ(Run("wait 30\naway 90"), "");
    const TimeSpan gameSpan = Clock::UtcNow() - gameBefore;
    EXPECT_NEAR(gameSpan.TotalMinutes(), 90.5, 0.01);
    // Compared without a tolerance: the shared clock must move by precisely the span that the
    // game's own clock did, or the two would drift apart.
    EXPECT_EQ(backend.UtcNow() - backendStart - sharedBefore, gameSpan);
}

TEST_F(DriveTest, WindowEventsReachTheHooksAndClosingTakesTheQuitPath) {
    const HookLog* log = canvas->AddComponent<HookLog>();

    using enum DisplayEvent::Type;
    // The first Restored comes while nothing is paused and must call no hook. The other five give
    // blur, pause, resume, focus and quit, in that order.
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

    // The buttons do nothing but note their names, so the screen is the same for both runs and the
    // seed alone decides what is pressed.
    const MonkeyTally tally = Monkey(*driver, MONKEY_SEED).Play(200);
    // Keeps the clicks of the first run and empties the log, so that the second run is recorded by
    // itself.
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
    // Static because the handler below captures nothing, and set to zero here because a static
    // keeps its value when the test is repeated in one process.
    forbiddenCalls = 0;
    // The three buttons take separate quarters of a screen of 1080 by 1920, so none is passed over
    // merely because another covers it.
    Node* logOut = AddButton("logOut", {0, 0, 540, 960});
    Component* settings = Node::Create("Settings")->AddComponent<UIAccountSettingPopup>();
    // This binding is the button's one link to the settings popup, which sits on a node elsewhere
    // in the scene.
    logOut->GetComponent<Button>()->clicked.Bound().push_back(
        {.target = settings,
         .method = {.name = "OnClickLogOut",
                    .call = [](Component&, AnyMethod, const void*, std::string_view) { ++forbiddenCalls; }}});
    Node* lastQuestion = Node::Create("lastQuestion", canvas);
    lastQuestion->AddComponent<UIAccountDeleteConfirmPopup>();
    // Its own click handler is an ordinary one; what sets it apart is the popup on the node above
    // it.
    AddButton("confirm", {540, 960, 540, 960}, lastQuestion);
    AddButton("keep", {0, 960, 540, 960});

    EXPECT_TRUE(IsForbiddenControl(*logOut));
    const std::vector<Node*> pressable = PressableControls();
    // Asserted and not merely expected, since the next line reads the first element.
    ASSERT_EQ(pressable.size(), 1u);
    EXPECT_EQ(pressable.front()->Name(), "keep");

    // With one button left to press, 300 turns would soon hit a forbidden one if the monkey did
    // not leave those out.
    EXPECT_EQ(PlayMonkey(300), "");
    EXPECT_EQ(forbiddenCalls, 0);
    EXPECT_THAT(clicks, testing::Not(testing::ContainsRegex("logOut|confirm")));
}

TEST_F(DriveTest, TheMonkeyFailsOnALockLeftOnOrACountBelowZero) {
    // Fills the whole screen, so wherever the monkey taps, it puts the lock on.
    Button* locker = Add<Button>("locker", {0, 0, 1080, 1920});
    locker->SetOnClick(locker, [] { Input::Lock(); });
    EXPECT_THAT(PlayMonkey(20), HasSubstr("still locked"));
    // Takes off the lock left by the first run, so that the second can fail for another reason.
    Input::Unlock();

    auto* user = Node::Create("Player")->AddComponent<UserInfoManager>();
    user->Records().itemMap[10001].Count = Decimal(-3);
    // The locker can still be pressed, yet the failure must name the item and its count.
    EXPECT_THAT(PlayMonkey(100), HasSubstr("item 10001: -3"));
}

TEST_F(DriveTest, CountsWhatTheGameHoldsALineAtATime) {
    Node::Create("Player")->AddComponent<UserInfoManager>();
    const std::string path = folder.Path() + "/stats.txt";

    // Writes to one file twice: the second command must add its line and leave the first in place.
    ASSERT_EQ(Run(fmt::format("stats {}\nstats {}", path, path)), "");
    // The counts of nodes and the memory sizes must not be zero, while tasks and subscriptions may
    // be, as a quiet game can have none.
    EXPECT_THAT(Files::Read(path),
                testing::ContainsRegex("^nodes=[1-9][0-9]* tasks=[0-9]+ subscriptions=[0-9]+ "
                                       "resident_kb=[1-9][0-9]* peak_kb=[1-9][0-9]* heap_kb=[1-9][0-9]* "
                                       "date=[-0-9]+ "
                                       "day_reset=[0-9]+\n.*\n$"));
}

}  // namespace
}  // namespace ember
