/*
 * Checks the texts, colours and pictures shown to the player by comparing the helpers' results
 * with exact values. Many cases are small tables of inputs and expected wordings run through one
 * loop. Where a helper reads table rows, localized texts, shared data or saved preferences, the
 * test plants them first and asks afterwards. A few tests walk whole tables or enums instead and
 * check a rule that must hold for whatever rows they find. Helpers that write to a widget get the
 * Text and Image built by the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/SecuredPrefs.h"
#include "core/states/StateChanges.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Sprites.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ElementType.h"
#include "tables/types/PromotionType.h"
#include "tables/types/RuneEquipType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DescriptionTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/EventTimeLeft.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/GuildNumbers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/MissionTexts.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "tables/wording/StatTitles.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/Tables.h"

namespace ember {

namespace {

using namespace CommonUI;

class WordingTest : public PlayerTest {
protected:
    Ref<Text> text = Build("<Text/>")->GetComponent<Text>();
    Ref<Image> image = Build("<Image/>")->GetComponent<Image>();
};

TEST_F(WordingTest, CostsSwitchToUnitsAboveTenThousand) {
    // Exactly 10,000 is still written in digits. One more switches to units, where 10A 001 reads
    // as ten thousands and one.
    EXPECT_EQ(GetCostText(Decimal(10'000)), "10,000");
    EXPECT_EQ(GetCostText(Decimal(10'001)), "10A 001");
    EXPECT_EQ(GetCostText(Decimal(-1234)), "-1,234");
    // A cost this large reads the same as a damage number, so the two helpers must agree there.
    EXPECT_EQ(GetCostText(1e40), GetDamageText(1e40));
}

TEST_F(WordingTest, DurationsShowTheirLargestUnits) {
    // Three numbers in a TimeSpan are hours, minutes and seconds; four begin with days. The
    // wordings are the full text, the simple text and the single unit. A zero second unit is
    // dropped and the next one does not move up: 1d 0h 30m is "1d", not "1d 30m". Below zero the
    // first two stop at "0s", while the single unit keeps its sign.
    const std::tuple<TimeSpan, const char*, const char*, const char*> cases[] = {
        {TimeSpan(1, 0, 30, 0), "1d", "1d", "1d"},
        {TimeSpan(1, 2, 30, 0), "1d 2h", "1d 2h", "1d"},
        {TimeSpan(23, 59, 0), "23h 59m", "23h 59m", "23h"},
        {TimeSpan(2, 0, 59), "2h", "2h", "2h"},
        {TimeSpan(0, 5, 30), "5m 30s", "5m", "5m"},
        {TimeSpan::FromSeconds(0.25), "0.25s", "0.25s", "0s"},
        {TimeSpan(0, 0, -5), "0s", "0s", "-5s"},
    };
    for (const auto& [time, full, simple, oneUnit] : cases) {
        EXPECT_EQ(GetRemainTimeText(time), full);
        EXPECT_EQ(GetRemainTimeSimpleText(time), simple);
        EXPECT_EQ(GetTimeSpanStringSimple(time), oneUnit);
    }

    // The hour is dropped, not turned into 60 more minutes, so 1:02:03 reads 02:03.
    EXPECT_EQ(TimeToStringMMSS(TimeSpan(1, 2, 3)), "02:03");
    EXPECT_EQ(TimeToStringMMSS(TimeSpan(0, 0, -5)), "00:00");
}

// A time in one unit rounds down, so that it never reads as a whole of its unit: 59m 59s is 59m, not 60m.
TEST_F(WordingTest, ATimeInOneUnitStaysBelowTheWholeOfItsUnit) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(0, 0, 59), "59s"},     {TimeSpan(0, 1, 0), "1m"},     {TimeSpan(0, 59, 59), "59m"},
        {TimeSpan(1, 0, 0), "1h"},       {TimeSpan(23, 59, 59), "23h"}, {TimeSpan(24, 0, 0), "1d"},
        {TimeSpan(1, 23, 59, 59), "1d"},
    };
    // The local text hides the fixture's widget of the same name inside this loop.
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(GetTimeSpanStringSimple(time), text) << time.TotalSeconds();
    }
}

TEST_F(WordingTest, ADayIsWrittenWithEveryDigitOfItsMonthAndDay) {
    // Single digits are padded with a zero, and the time of day plays no part, even a second
    // before midnight.
    EXPECT_EQ(GetDayText(DateTime(2026, 1, 2)), "2026-01-02");
    EXPECT_EQ(GetDayText(DateTime(2026, 11, 23, 23, 59, 59)), "2026-11-23");
}

TEST_F(WordingTest, ClockTimesPastADayTakeTheDaysAsEveryOtherTimeLeft) {
    // From 24 hours on, both forms change to days and hours: 58 hours are 2 * 24 + 10, hence "2d
    // 10h". Below that they differ in that the countdown leaves out an hour of zero.
    const std::tuple<TimeSpan, const char*, const char*> cases[] = {
        {TimeSpan(0, 5, 7), "00:05:07", "05:07"},
        {TimeSpan(23, 59, 59), "23:59:59", "23:59:59"},
        {TimeSpan(26, 5, 7), "1d 2h", "1d 2h"},
        {TimeSpan(58, 50, 45), "2d 10h", "2d 10h"},
        {TimeSpan(145, 16, 44), "6d 1h", "6d 1h"},
        // A countdown asked once more after its end, before the server has said so.
        {TimeSpan(0, 0, -5), "00:00:00", "00:00"},
        {TimeSpan(-2, -3, -5), "00:00:00", "00:00"},
    };
    for (const auto& [time, clock, countdown] : cases) {
        EXPECT_EQ(TimeToStringHHMMSS(time), clock);
        EXPECT_EQ(TimeToStringCountdown(time), countdown);
    }
}

TEST_F(WordingTest, AnEventsMinutesLeftRoundUpAndCarryIntoTheHoursAndDays) {
    // Rounding up has to happen before the split into units: 59m 30s becomes 60 minutes and so 1h
    // 0m, not "0h 60m". A fraction of a second does not count. The last case adds 5,000,000 ticks,
    // half a second, to 59 minutes and stays at 59m.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(0, 59, 30), "0d 1h 0m left"},
        {TimeSpan(23, 59, 30), "1d 0h 0m left"},
        {TimeSpan(6, 10, 59, 30), "6d 11h 0m left"},
        {TimeSpan(0, 2, 1), "0d 0h 3m left"},
        {TimeSpan(0, 2, 0), "0d 0h 2m left"},
        {TimeSpan::Zero(), "0d 0h 0m left"},
        {TimeSpan(0, 0, 59), "0d 0h 1m left"},
        {TimeSpan(0, 59, 0) + TimeSpan(5'000'000), "0d 0h 59m left"},
    };
    for (const auto& [left, shown] : cases) {
        EXPECT_EQ(GetEventTimeLeftText(left), shown) << left.TotalSeconds();
    }
}

TEST_F(WordingTest, StatLinesCarryTheirUnit) {
    EXPECT_EQ(GetStatTitleText(StatType::MOD_POWER), "Attack (%)");
    // Decimals are cut, not rounded; rounding would give 12.35.
    EXPECT_EQ(GetStatValueText(StatType::MOD_POWER, 12.3456), "Attack +12.34%");
    // A second value equal to the first adds no arrow.
    EXPECT_EQ(GetStatValueText(StatType::ADD_HP, 2, 2), "HP +2");
    EXPECT_EQ(GetStatValueText(StatType::ADD_HP, 15500), "HP +15,500");
    EXPECT_EQ(GetStatValueText(StatType::MOD_POWER, 1234.5), "Attack +1,234.5%");
    // Both values print as 1, yet the arrow appears, because the values themselves are compared
    // and not their texts.
    EXPECT_EQ(GetStatValueText(StatType::ADD_HP, 1.001, 1.004), "HP +1 " + Highlighted("▶ +1"));
    EXPECT_EQ(GetStatValueTextWithBonusStat(StatType::ADD_HP, 100, 20), "HP 120(100+20)");
    // A stat of zero gets no line, and a line that is written ends in a line break, the last one
    // too.
    EXPECT_EQ(GetStatString(std::map<StatType, double>{{StatType::ADD_STR, 0}, {StatType::ADD_HP, 5}}),
              "HP +5\n");
}

TEST_F(WordingTest, StrokesNameTheirMultiplier) {
    EXPECT_EQ(GetStatTitleTextExcludePercent(StatType::STROKE_OF_HATE_CHANCE_X64),
              "Hatred Strike x64 Chance");
    // A number without a title must give an empty result, so that callers can test for it.
    EXPECT_FALSE(FindStatTitle(static_cast<StatType>(6305)));
    EXPECT_FALSE(FindStatTitle(static_cast<StatType>(6400)));
}

TEST_F(WordingTest, EveryNamedPictureExists) {
    for (const StatType type : EnumValues<StatType>()) {
        // A stat may have no icon at all, so an empty name is passed over; a name that is given
        // must lead to a sprite.
        if (const std::string name = GetStatIconResName(type); !name.empty()) {
            EXPECT_TRUE(Sprites::Get(name)) << name;
        }
    }
    // This loop and the next two expect nothing themselves; they run the setters over the enum's
    // values, so a setter that throws fails the test.
    for (const ElementType type : EnumValues<ElementType>()) {
        SetElementIconImage(image, type);
    }
    for (const ItemType type : EnumValues<ItemType>()) {
        SetDefaultEquipmentIcon(image, type);
    }
    for (const RuneEquipType type : EnumValues<RuneEquipType>()) {
        SetDefaultRuneIcon(image, type);
    }
    for (const int64_t id : TableManager::PromotionInfoTable().Keys()) {
        EXPECT_TRUE(Sprites::Get(GetPromotionIcon(id)));
    }
}

TEST_F(WordingTest, EveryShippedRowCanBeDescribed) {
    Make<UserInfoManager>();

    for (const int64_t id : TableManager::ItemInfoTable().Keys()) {
        // A brace left in the text means that a placeholder of the wording was not filled in.
        EXPECT_FALSE(Contains(GetItemDesc(id) + GetEquipmentSkillStatDesc(id), "{")) << id;
    }
    for (const auto& [id, mission] : TableManager::TrainingMissionInfoTable()) {
        const std::string title = GetTrainingMissionDescString(id);
        // Comparing the two conditions checks both directions: COMPLETE missions have no title,
        // and the others must have one.
        EXPECT_EQ(title.empty(), mission.MissionType == TrainingMissionType::COMPLETE) << id;
        EXPECT_FALSE(Contains(title, "{")) << title;
    }
}

TEST_F(WordingTest, StageNamesLoseTheirDifficultyAndUnknownOnesLeaveALine) {
    constexpr TextId name{999001};
    // The name has brackets at both ends, to show that the leading difficulty goes while the
    // closing "(2)" stays.
    LocalizationReader::AddLocalizationData(name, "(Hard) Crypt (2)");
    PutRows(TableManager::StageInfoTable(), {{.Id = 7, .Name = name}});

    EXPECT_EQ(GetStageNameWithoutDifficulty(7), "Crypt (2)");
    // Stage 8 has no row, so its line stays empty and the name of stage 7 keeps its place on the
    // second line.
    EXPECT_EQ(GetStageNameString({8, 7}), "\n(Hard) Crypt (2)");
    EXPECT_EQ(ToRoman(1994), "MCMXCIV");
}

TEST_F(WordingTest, ThemesAreTitledWithTheDifficultyOfTheirStages) {
    constexpr TextId themeName{999002};
    constexpr TextId hardStage{999003};
    constexpr TextId floorStage{999004};
    LocalizationReader::AddLocalizationData(themeName, "Crypt");
    LocalizationReader::AddLocalizationData(hardStage, "(Hard) Crypt 2");
    LocalizationReader::AddLocalizationData(floorStage, "Crypt 1F");
    PutRows(TableManager::ThemeInfoTable(), {{.Id = 990001, .Name = themeName},
                                             {.Id = 990002, .Name = themeName},
                                             {.Id = 990003, .Name = themeName}});
    PutRows(TableManager::StageInfoTable(), {{.Id = 990010, .ThemeId = 990001, .Name = hardStage},
                                             {.Id = 990020, .ThemeId = 990002, .Name = floorStage}});
    // The cache is made after the rows are in place, so that it can take in the themes and stages
    // planted here.
    TableManager::MakeCacheTable();

    EXPECT_EQ(GetThemeTitle(990001), "(Hard) Crypt");
    EXPECT_EQ(GetThemeTitle(990002), "Crypt");  // a stage without a difficulty
    EXPECT_EQ(GetThemeTitle(990003), "Crypt");  // no stage at all
    // Theme 990004 is unknown and leaves an empty line between its neighbours.
    EXPECT_EQ(GetThemeTitleString({990001, 990004, 990002}), "(Hard) Crypt\n\nCrypt");
}

TEST_F(WordingTest, EveryPlaceThatDropsAShippedMaterialIsNamedOnce) {
    TableManager::MakeCacheTable();
    // With an empty map the loop below would pass without checking anything.
    ASSERT_GT(TableManager::CachedMaterialThemeListMap().Count(), 0);

    for (const auto& [item, themes] : TableManager::CachedMaterialThemeListMap()) {
        std::vector<std::string> places = Split(GetMaterialDropThemeNames(item), '\n');
        // Sorting brings equal names together, so comparing neighbours is enough to find a repeat.
        std::ranges::sort(places);
        EXPECT_EQ(std::ranges::adjacent_find(places), places.end()) << GetMaterialDropThemeNames(item);
    }
}

TEST_F(WordingTest, TheExperienceGaugeFillsAndEndsAtTheLastLevel) {
    PutRows(TableManager::LevelInfoTable(), {{.Level = 3, .LevelUpExp = 800}});

    // 300 of the 800 needed is 0.375, shown as 37.5%.
    SetUserExpUI(3, 300, text, image);
    EXPECT_EQ(text->GetText(), "37.5%");
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.375f);

    // Level -1 has no row to fill towards, so the gauge is full whatever the experience.
    SetUserExpUI(-1, 300, text, image);
    EXPECT_EQ(text->GetText(), "MAX");
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(WordingTest, GradeColorsFollowThePlayerAndSurviveDamage) {
    SecuredPrefs::Init();
    const Color mythic = Color::FromBytes(255, 100, 100);
    EXPECT_EQ(GetDifficultyColor(9), mythic);
    EXPECT_EQ(GetGradeColor(0), GetGradeColor(1));
    // A grade without a colour is transparent, but still takes the alpha that was asked for.
    EXPECT_EQ(GetGradeColor(8, 0.5f), Color::Clear().WithAlpha(0.5f));

    CustomGradeColor colors = GetDefaultGradeColor();
    // The custom colours are indexed one below the grade: index 6 is read back as grade 7.
    colors.SetColor(6, Color::Cyan());
    const uint64_t drawnAt = StateChanges::Count();
    SaveCustomGradeColor(colors);
    EXPECT_GT(StateChanges::Count(), drawnAt) << "the screens in view show the old colours";
    EXPECT_EQ(GetGradeColor(7), Color::Cyan());
    EXPECT_EQ(LoadCustomGradeColor().GetColor(6), Color::Cyan());

    // A readable record with colours left out gives white for them, whereas text that cannot be
    // parsed brings back the defaults.
    SecuredPrefs::SetString(GradeColorSaveKey, R"({"Grade1Color":{"r":1,"g":0,"b":0}})");
    EXPECT_EQ(LoadCustomGradeColor().GetColor(3), Color::White());
    SecuredPrefs::SetString(GradeColorSaveKey, "{broken");
    EXPECT_EQ(LoadCustomGradeColor().GetColor(6), mythic);
}

TEST_F(WordingTest, GuildsLevelUpToTheLastRow) {
    shared.Load(
        "guildLevelData",
        R"([{"level":1,"needExpForNextLevel":100}, {"level":2,"needExpForNextLevel":300}, {"level":3}])");
    shared.Load("guildDungeonLevelData", R"([{"hp":1000},{"hp":4000}])");

    // The level changes exactly at the needed amount: 99 is level 1 and 100 is level 2. The last
    // row names no amount, so level 3 goes on showing the 300 of the row before.
    const std::tuple<float, int, int> cases[] = {{99, 1, 100}, {100, 2, 300}, {9000, 3, 300}};
    for (const auto& [exp, level, needExp] : cases) {
        EXPECT_EQ(GetGuildLevel(exp).level, level);
        EXPECT_EQ(GetGuildLevel(exp).needExp, needExp);
    }
    // Rows are counted from one: 0 has no boss and so no health, and 2 takes the second row's
    // 4000.
    EXPECT_EQ(GetGuildBossHp(0, 25), 0);
    EXPECT_EQ(GetGuildBossHp(2, 25), 4000);
}

}  // namespace

}  // namespace ember
