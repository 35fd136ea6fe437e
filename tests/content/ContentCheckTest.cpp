#include <gmock/gmock.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "tests/content/RedDotCheck.h"
#include "tests/content/TableCheck.h"
#include "tests/content/TextCheck.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using ContentCheck = EngineTest;

void ExpectNone(const Faults& faults) {
    EXPECT_TRUE(faults.empty()) << Join("\n", faults);
}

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
    const std::vector<Reference> references{
        {"StageInfoTable", "MonsterIds|BossId", RowOf("MonsterInfoTable")},
        Reference{"StageInfoTable", "TileResName", AnyTemplate()}.When("StageElementType", "1"),
        Reference{"StageInfoTable", "ThemeId", RowOf("ThemeInfoTable")}.When("Id", "11").Required(),
    };

    EXPECT_THAT(CheckTables(content, references),
                ElementsAre("stages.tsv:2: row 10, MonsterIds: there is no MonsterInfoTable row with Id 2",
                            "stages.tsv:2: row 10, TileResName: there is no template lava",
                            "stages.tsv:3: row 11, BossId: there is no MonsterInfoTable row with Id 3",
                            "stages.tsv:3: row 11, ThemeId: there is no ThemeInfoTable row with Id 0"));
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

    EXPECT_THAT(CheckTexts(content),
                ElementsAre("b.tsv:4: text 1 has other words in a.tsv:1",
                            "a.tsv:2: text 2 has other placeholders in Korean than in English",
                            "a.tsv:3: text 4 hedges a count with (s) in English",
                            "Shop.cpp:2: there is no text 3", "Shop.xml:1: there is no text 400"));
}

}  // namespace
}  // namespace ember
