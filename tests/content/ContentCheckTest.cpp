/*
 * Runs the content checks on two kinds of input. The shipped content must come back without
 * faults, apart from a short list of red dots that are known to have no screen. Small handwritten
 * Contents then pin down what each check reports, in which order, and what it lets pass. Those
 * need no assets, since a check takes its texts from the Content it is given, and they mix faulty
 * entries with sound ones so that a check that reports too much fails as well.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "player/UserInfoManager.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/quick_menu/UIQuickMenuView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/content/RedDotCheck.h"
#include "tests/content/TableCheck.h"
#include "tests/content/TextCheck.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "ui/red_dots/ReddotTree.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using ContentCheck = EngineTest;

// Prints the faults one to a line, so a single run lists them all. The expectation does not end
// the test, so faults in the tables do not keep the texts from being checked.
void ExpectNone(const Faults& faults) {
    EXPECT_TRUE(faults.empty()) << Join("\n", faults);
}

// Builds one row of the sheet: the id, then five pairs of a text and its origin, the first Korean
// and the other four English. Id 7 with "Gold" from texts.tsv:1 starts as 7, 골드, texts.tsv:1,
// Gold, texts.tsv:1.
std::string SheetLine(int id, std::string_view origin, std::string_view english, std::string_view korean) {
    return Format("{0}\t{3}\t{1}\t{2}\t{1}\t{2}\t{1}\t{2}\t{1}\t{2}\t{1}\n", id, origin, english, korean);
}

TEST_F(ContentCheck, TheShippedContentHasNoFaults) {
    const Content content = Content::Shipped();

    ExpectNone(CheckTables(content, ShippedReferences()));
    ExpectNone(CheckTexts(content));
    ExpectNone(CheckRedDots(content));
    ExpectNone(AnimationLibrary::Shared().MissingSprites());
}

TEST_F(ContentCheck, EveryRedDotThatTheGameLightsHasAScreenThatShowsIt) {
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    Make<UIReddotManager>();
    Make<UserInfoManager>()->Reddots().BuildReddotTree();

    const UIReddotManager& manager = UIReddotManager::Instance();
    const LitRedDots dots{
        .tree = manager.Tree(), .lit = manager.ConditionTypes(), .givenByCode = QuickMenuReddots()};
    using enum ReddotType;
    const ReddotType knownUnshown[] = {
        // Switched by their screens' own reckoning, without a typed dot: the look popup marks each new or
        // upgradable look on its card, the new-user guide event each day tab that has a reward to take.
        NEW_APPEARANCE,
        NEW_USER_GUIDE_EVENT,
        // Lit for no dot on screen: the ego dungeon's reward popup shows the rewards left on its own button,
        // and
        // the community link that would carry the server event notice never joins the menu.
        EGO_DUNGEON_REWARD,
        SERVER_EVENT_NOTICE,
    };
    Faults faults = CheckUnshownRedDots(Content::Shipped(), dots);
    // Faults are plain strings, so the known ones are matched by how their message begins. If that
    // wording changes, nothing is erased and the test fails. The space after the name keeps a type
    // from also excusing a longer one that starts with the same letters.
    std::erase_if(faults, [&](const std::string& fault) {
        return std::ranges::any_of(knownUnshown, [&](ReddotType known) {
            return fault.starts_with(Format("red dot {0} ", EnumName(known)));
        });
    });
    ExpectNone(faults);
}

TEST_F(ContentCheck, FindsRedDotsThatTheManagerNeverSwitchesOn) {
    const Content content{.templates = {{"Tabs.xml",
                                         "<Tabs>\n"
                                         "<RedDot name=\"custom\" type=\"CUSTOM\" active=\"false\"/>\n"
                                         "<RedDot name=\"byNode\" active=\"false\"/>\n"
                                         "<RedDot name=\"shown\" type=\"CAN_RECEIVE_MAIL\"/>\n"
                                         "<RedDot name=\"off\" active=\"false\" type=\"CAN_RECEIVE_MAIL\"/>\n"
                                         "</Tabs>"}}};

    EXPECT_THAT(CheckRedDots(content),
                ElementsAre(StartsWith("Tabs.xml:5: red dot of type CAN_RECEIVE_MAIL")));
}

TEST_F(ContentCheck, FindsRedDotsThatTheGameLightsAndNoScreenShows) {
    ReddotTree tree;
    tree.AddChildNode(ReddotType::MAIN_VIEW_ITEM_NODE,
                      {ReddotType::GET_NEW_ITEM, ReddotType::CAN_MANUFACTURE_ITEM});
    tree.AddChildNode(ReddotType::MAIN_VIEW_QUICK_MENU_NODE, {ReddotType::QUICK_MENU_MISSION_NODE});
    tree.AddChildNode(ReddotType::QUICK_MENU_MISSION_NODE, {ReddotType::CAN_ACQUIRE_DAY_MISSION_REWARD});
    const LitRedDots dots{.tree = tree,
                          .lit = {ReddotType::GET_NEW_ITEM, ReddotType::CAN_MANUFACTURE_ITEM,
                                  ReddotType::CAN_ACQUIRE_DAY_MISSION_REWARD, ReddotType::CAN_RECEIVE_MAIL,
                                  ReddotType::NEW_ARTICLE}};
    const Content content{
        .templates = {{"Items.xml", "<Tab><RedDot type=\"GET_NEW_ITEM\"/></Tab>"},
                      {"Menu.xml", "<Tab><RedDot type=\"MAIN_VIEW_QUICK_MENU_NODE\"/></Tab>"},
                      {"Mail.xml", "<Tab><RedDot type=\"CAN_RECEIVE_MAIL\" active=\"false\"/></Tab>"}}};
    // A dot counts as shown when a template names it or a node above it: the day mission reward
    // passes through QUICK_MENU_MISSION_NODE up to MAIN_VIEW_QUICK_MENU_NODE in Menu.xml. A shown
    // sibling does not help, so CAN_MANUFACTURE_ITEM is reported beside GET_NEW_ITEM. The mail dot
    // passes although it is inactive, as that is for CheckRedDots to judge.
    EXPECT_THAT(CheckUnshownRedDots(content, dots),
                ElementsAre(StartsWith("red dot CAN_MANUFACTURE_ITEM "), StartsWith("red dot NEW_ARTICLE ")));

    LitRedDots givenByCode = dots;
    givenByCode.givenByCode = {ReddotType::NEW_ARTICLE};
    // A type that code gives to a dot needs no template, so NEW_ARTICLE drops out and the other
    // fault stays.
    EXPECT_THAT(CheckUnshownRedDots(content, givenByCode),
                ElementsAre(StartsWith("red dot CAN_MANUFACTURE_ITEM ")));
}

TEST_F(ContentCheck, NamesTheFileAndLineOfEachBadRow) {
    Content content{.sheet = SheetLine(7, "texts.tsv:1", "Gold", "골드")};
    content.holders["ItemInfoTable"] =
        "#source items.tsv\n"
        "Id\tName\tType\tColour\n"
        "# Currencies\n"
        "100\t7\tCOST\n"
        "101\tseven\n"
        "102\t8\t55\n"
        "103\t\t\t\textra\n"
        "#source more.tsv\n"
        "Type\tId\n"
        "WEAPON\t1E2\n";

    // Lines are counted from the one after each #source, comments included, which puts row 100 at
    // items.tsv:3. Each source has its own header and column order, yet ids are shared by the
    // whole table: 1E2 reads as 100 and clashes with that row. Short rows and empty cells are no
    // fault in themselves, but a fifth cell under four columns is.
    EXPECT_THAT(CheckTables(content, {}),
                ElementsAre("items.tsv:1: unknown column \"Colour\"", StartsWith("items.tsv:4: Name: "),
                            "items.tsv:5: row 102, Name: there is no text 8",
                            "items.tsv:5: row 102, Type: there is no enumeration value 55",
                            "items.tsv:6: the row has more cells than the header",
                            "more.tsv:2: id 100 is already used in items.tsv:3"));
}

TEST_F(ContentCheck, FollowsTheListedReferences) {
    Content content;
    content.holders["MonsterInfoTable"] = "Id\n1\n";
    content.holders["StageInfoTable"] =
        "#source stages.tsv\n"
        "Id\tMonsterIds\tBossId\tStageElementType\tTileResName\n"
        "10\t1:2\t0\tFIRE\tlava\n"
        "11\t1\t3\tWATER\tice\n";
    // One reference may name several columns, split by a bar, and When limits it to the rows whose
    // column has the given value.
    const std::vector<Reference> references{
        {"StageInfoTable", "MonsterIds|BossId", RowOf("MonsterInfoTable")},
        Reference{"StageInfoTable", "TileResName", AnyTemplate()}.When("StageElementType", "1"),
        Reference{"StageInfoTable", "ThemeId", RowOf("ThemeInfoTable")}.When("Id", "11").Required(),
    };

    // The list 1:2 is checked item by item, so only 2 is reported. BossId 0 means no reference,
    // and passes. Required lifts that exemption: ThemeId has no column here, reads as 0 and is
    // reported, but for row 11 alone. The tile of row 11 is not looked up, because WATER does not
    // meet the condition that FIRE does.
    EXPECT_THAT(CheckTables(content, references),
                ElementsAre("stages.tsv:2: row 10, MonsterIds: there is no MonsterInfoTable row with Id 2",
                            "stages.tsv:2: row 10, TileResName: there is no template lava",
                            "stages.tsv:3: row 11, BossId: there is no MonsterInfoTable row with Id 3",
                            "stages.tsv:3: row 11, ThemeId: there is no ThemeInfoTable row with Id 0"));
    // A reference to a column that the table does not know throws instead of adding a fault, so a
    // misspelt name cannot quietly check nothing. ThemeId above was merely absent from the header,
    // which is allowed.
    EXPECT_THROW(CheckTables(content, {{"StageInfoTable", "Boss", AnyText()}}), KeyNotFoundError);
}

TEST_F(ContentCheck, FindsConflictingMismatchedAndMissingTexts) {
    const Content content{
        .sheet = SheetLine(1, "a.tsv:1", "{0} of {1:N0}", "{1} 중 {0}") +
                 SheetLine(1, "b.tsv:4", "OK", "OK") + SheetLine(2, "a.tsv:2", "Buy {0}", "{{0}} 구매") +
                 SheetLine(4, "a.tsv:3", "Use {0} key(s)", "{0}개 사용") +
                 SheetLine(5, "a.tsv:4", "Use {0} {0:key|keys}", "{0}개 사용"),
        .code = {{"Shop.cpp",
                  "constexpr TextId OK_TEXT{1};\nconstexpr TextId LOST_TEXT{3};\n// TextId X{5}"}},
        .templates = {{"Shop.xml", R"(<Popup title="400" width="600"><Text text="10"/></Popup>)"}},
    };

    // Placeholders are compared by number, not by order, format or how often they occur, so texts
    // 1 and 5 pass. In text 2 the doubled braces are literal, which leaves the Korean without a
    // placeholder. The plural form in text 5 is accepted where "(s)" is not. In the template only
    // the title is reported, though the sheet has no text 600 or 10 either. Faults of the sheet
    // come first, then those of code and templates.
    EXPECT_THAT(CheckTexts(content),
                ElementsAre("b.tsv:4: text 1 has other words in a.tsv:1",
                            "a.tsv:2: text 2 has other placeholders in Korean than in English",
                            "a.tsv:3: text 4 hedges a count with (s) in English",
                            "Shop.cpp:2: there is no text 3", "Shop.xml:1: there is no text 400"));
}

}  // namespace
}  // namespace ember
