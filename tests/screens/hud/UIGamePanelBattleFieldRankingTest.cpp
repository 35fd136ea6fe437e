/*
 * Checks the live ranking that a battle field fight shows in the HUD. A test puts a board of
 * entries into the current monster's cache with Fight, hands the panel a running score, and reads
 * the rows back as text. The panel merges the score into the board, picks the window of rows
 * around the own entry and reveals them over time when the own place has changed. That last place
 * is held in the static BattleField::LastRanking, outside the panel, so it has to be reset
 * wherever a test expects a fresh reveal. Later tests drive a single row directly for its badge,
 * marks, highlights and tap handler.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/options/OptionManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/account/AccountRules.h"
#include "screens/battle_field/UIRankingBattleFieldRankingSlot.h"
#include "screens/battle_field/ViewBattleFieldBattleRankingList.h"
#include "screens/hud/UIGamePanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/GradeColors.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;
using enum ThemeContentsType;

// The character's and the troop's numbers differ, and neither is among the ids 1 to 5 of the other
// players, so a match shows which of the two was compared.
constexpr int OWN_CHARACTER = 7;
constexpr int OWN_TROOP = 40;
constexpr int64_t FOREST = 1;
constexpr int64_t FOREST_STAGE = 101;
constexpr int ROWS = 5;

// The data's constructor takes the score first and the id third, the reverse of this helper's
// order. A troop of -1 matches no troop used here.
vantel::BattleFieldRankingData Entry(int characterId, int score, int troop = -1) {
    vantel::BattleFieldRankingData entry(score, 0, characterId, "player " + std::to_string(characterId));
    entry.shockTroopId = troop;
    return entry;
}

/// Five other players with 90, 80, 70, 60 and 50 points.
std::vector<vantel::BattleFieldRankingData> FivePlayers() {
    return {Entry(1, 90), Entry(2, 80), Entry(3, 70), Entry(4, 60), Entry(5, 50)};
}

/// What a row shows, read from the screen.
struct RowText {
    std::string rank;
    std::string score;
    bool own = false;

    // Compares rank, score and own mark together, so that whole lists of rows can be checked with
    // one EXPECT_EQ.
    bool operator==(const RowText&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RowText; without it a failure would print the row's raw bytes.
void PrintTo(const RowText& row, std::ostream* out) {
    *out << row.rank << " " << row.score << (row.own ? " (own)" : "");
}

/// The HUD of a battle field fight, with the player's character and troop and the monster fought.
class UIGamePanelBattleFieldRankingTest : public UITest {
protected:
    UIGamePanelBattleFieldRankingTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // Both tables are emptied before their rows are put in, so the forest and its one stage
        // are all that the panel can look up.
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(TableManager::ThemeInfoTable(), {{.Id = FOREST, .ThemeContentsType = ADVENTURE}});
        ReplaceRows(TableManager::StageInfoTable(), {});
        PutRows(TableManager::StageInfoTable(), {{.Id = FOREST_STAGE, .ThemeId = FOREST, .StageNo = 1}});
        Make<UserInfoManager>()->Account().SetUserName("Ember");
        // The stage's rank would ask a server.
        OptionManager::SetOption(OptionType::SHOW_RANKING, 0);
        QXVantelManager& session = *Make<QXVantelManager>();
        session.SetCharacterId(OWN_CHARACTER);
        session.Of<ShockTroopCalls>().SetShockTroopId(OWN_TROOP);
        Show(R"(<UIGamePanel name="panel"/>)");
        panel = &UIGamePanel::Instance();
        // Places count from 0, so -1 is none of them and the first score of a test counts as a
        // change of place. The value is static and would otherwise carry over from the test
        // before.
        BattleField::LastRanking = -1;
    }

    // Puts a new monster with this board in place of the current one. It leaves the panel and
    // LastRanking alone, so a second call in a test acts as the next fight on the same HUD.
    void Fight(std::vector<vantel::BattleFieldRankingData> rankings, bool isBoss = false) {
        vantel::BattleFieldMonsterData data;
        data.grade = isBoss ? vantel::BattleFieldMonsterDto::BOSS_GRADE : 1;
        auto monster = std::make_shared<BattleField::BattleFieldMonsterCache>(
            data, vantel::BattleFieldMonsterDto{}, vantel::BattleFieldMonsterAttribute{},
            vantel::BattleFieldMonsterDeleteTimeData{}, std::nullopt);
        // The ranking is optional and has to be created before it can be filled; an absent ranking
        // is a case of its own, tested further down.
        monster->rankingData.emplace();
        monster->rankingData->rankings = std::move(rankings);
        BattleField::CurrentMonsterCache = monster;
    }

    const std::vector<Ref<UIRankingBattleFieldRankingSlot>>& Slots() const {
        return panel->ViewBattleFieldBattleRanking().UIRankingBattleFieldRankingSlots();
    }

    /// Every row, shown or not, as it reads.
    std::vector<RowText> Rows() const {
        std::vector<RowText> rows;
        for (const Ref<UIRankingBattleFieldRankingSlot>& slot : Slots()) {
            // The words are read from the row's node whether or not it is switched on, so a window
            // can be checked right after the score is set, before the reveal has run.
            const Node& node = slot->GetNode();
            rows.push_back({WordsOf("RankingText", &node), WordsOf("ValueText", &node), slot->IsMyRanking()});
        }
        return rows;
    }

    // Counts the rows' own switches, whatever the state of the list above them.
    int ShownRows() const {
        int shown = 0;
        for (const Ref<UIRankingBattleFieldRankingSlot>& slot : Slots()) {
            shown += slot->GetNode().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Undoes a reveal by hand, so that a test can tell whether a later score plays it again.
    void HideRows() const {
        for (const Ref<UIRankingBattleFieldRankingSlot>& slot : Slots()) {
            slot->GetNode().SetActive(false);
        }
    }

    UIGamePanel* panel = nullptr;
};

// Scores are cut to whole numbers and the window starts two places above the own entry, or at the
// top. With 65.9 the order is 90, 80, 70, 65, 60, 50: the own index is 3, so the rows run from
// index 1, which reads #2, to #6. With 100 the own index is 0, and the sixth entry, 50, falls
// outside the five rows.
TEST_F(UIGamePanelBattleFieldRankingTest, TheWindowIsTheOwnEntryWithTwoAboveItAndThoseBelow) {
    const RowText blank{"", "", false};
    struct Case {
        const char* name;
        double score;
        std::vector<RowText> rows;
        int position;
    };
    const std::vector<Case> cases = {
        {"middle", 65.9, {{"#2", "80"}, {"#3", "70"}, {"#4", "65", true}, {"#5", "60"}, {"#6", "50"}}, 3},
        {"top, cut to the rows",
         100,
         {{"#1", "100", true}, {"#2", "90"}, {"#3", "80"}, {"#4", "70"}, {"#5", "60"}},
         0},
        {"second", 85, {{"#1", "90"}, {"#2", "85", true}, {"#3", "80"}, {"#4", "70"}, {"#5", "60"}}, 1},
        {"a tie goes below the server's entry",
         70,
         {{"#2", "80"}, {"#3", "70"}, {"#4", "70", true}, {"#5", "60"}, {"#6", "50"}},
         3},
        {"bottom leaves the other rows as they were",
         10,
         {{"#4", "60"}, {"#5", "50"}, {"#6", "10", true}, blank, blank},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panel for each case: rows beyond a short window keep their words, so the blank
        // rows of the last case hold only on a panel that has shown nothing yet.
        Show(R"(<UIGamePanel name="panel"/>)");
        panel = &UIGamePanel::Instance();
        BattleField::LastRanking = -1;
        Fight(FivePlayers());
        panel->SetBattleFieldRanking(c.score);
        EXPECT_EQ(Rows(), c.rows);
        // The kept place counts from 0 while the row's text counts from 1: #4 is position 3.
        EXPECT_EQ(*BattleField::LastRanking, c.position);
    }
}

// The board already holds the player's best: the running fight stands in its place, at the better of the two,
// as the server will keep it.
TEST_F(UIGamePanelBattleFieldRankingTest, TheFightTakesThePlaceOfThePlayersEarlierEntry) {
    struct Case {
        const char* name;
        double score;
        std::vector<RowText> rows;
    };
    const RowText blank{"", "", false};
    // The own 80 is dropped from the board in both cases, leaving three entries. A running 75
    // loses to it, so 80 stays at #2; a running 95 beats it and moves above the 90 to #1.
    const std::vector<Case> cases = {
        {"below the earlier best", 75, {{"#1", "90"}, {"#2", "80", true}, {"#3", "70"}, blank, blank}},
        {"above it", 95, {{"#1", "95", true}, {"#2", "90"}, {"#3", "70"}, blank, blank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(R"(<UIGamePanel name="panel"/>)");
        panel = &UIGamePanel::Instance();
        BattleField::LastRanking = -1;
        Fight({Entry(1, 90), Entry(OWN_CHARACTER, 80), Entry(3, 70)});
        panel->SetBattleFieldRanking(c.score);
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(UIGamePanelBattleFieldRankingTest, TheWorldBattleFieldsFightTakesThePlaceOfThePlayersEarlierEntry) {
    auto monster = std::make_shared<WorldBattleField::WorldBattleFieldMonsterCache>(
        vantel::BattleFieldMonsterData{}, vantel::WorldBattleFieldMonsterDto{},
        vantel::BattleFieldMonsterAttribute{}, vantel::BattleFieldMonsterDeleteTimeData{}, std::nullopt);
    monster->rankingData.emplace();
    monster->rankingData->rankings = {
        {90, 0, 1, "one"}, {80, 0, OWN_CHARACTER, "Ember"}, {70, 0, 3, "three"}};
    WorldBattleField::CurrentMonsterCache = monster;
    // The flag decides which monster's board is ranked against, and the score goes in through
    // SetScoreTextValue, the call that also writes the score block. The running 75 is below the
    // earlier 80, so the own row keeps 80.
    WorldBattleField::IsWorldBattleField = true;
    panel->SetScoreTextValue(75);
    EXPECT_EQ(Rows(), (std::vector<RowText>{
                          {"#1", "90"}, {"#2", "80", true}, {"#3", "70"}, {"", "", false}, {"", "", false}}));
}

TEST_F(UIGamePanelBattleFieldRankingTest, AMonsterWhoseRankingHasNotComeShowsTheFightAlone) {
    // The ranking is taken away altogether, which is not the same as an empty list: reading it
    // without a check would fail here.
    Fight({});
    (*BattleField::CurrentMonsterCache)->rankingData.reset();
    panel->SetBattleFieldRanking(40);
    EXPECT_EQ(Rows()[0], (RowText{"#1", "40", true}));
    EXPECT_EQ(Rows()[1], (RowText{"", "", false}));
}

/// The next fight opens with the player last, under two entries: the rows below are not the last fight's.
TEST_F(UIGamePanelBattleFieldRankingTest, RowsBeyondAShorterWindowShowNothingOfTheFightBefore) {
    Fight(FivePlayers());
    panel->SetBattleFieldRanking(100);
    StepSeconds(1);
    ASSERT_EQ(ShownRows(), ROWS);

    // The second score, 40, comes sixth behind 60 and 50, so the window starts at index 3 and
    // holds three entries. The two rows left from the first fight have to be switched off.
    Fight(FivePlayers());
    panel->SetBattleFieldRanking(40);
    StepSeconds(1);
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(Rows()[2], (RowText{"#6", "40", true}));
}

// Against a boss the score is added to the troop's earlier total: 100 + 30.7 gives 130.7, cut to
// 130. That lifts the troop over the 120, and its old 100 is no longer listed. The entry with 500
// carries the own character's id but troop 99, so it counts as another's.
TEST_F(UIGamePanelBattleFieldRankingTest, AgainstABossTheTroopsEntryTakesTheFightsScoreAndTheOldOneGoes) {
    Fight({Entry(41, 120, 41), Entry(OWN_TROOP, 100, OWN_TROOP), Entry(OWN_CHARACTER, 500, 99)}, true);
    panel->SetBattleFieldRanking(30.7);
    const std::vector<RowText> rows = Rows();
    // The player's own character is no entry of a troop ranking.
    EXPECT_EQ(rows[0], (RowText{"#1", "500"}));
    EXPECT_EQ(rows[1], (RowText{"#2", "130", true}));
    EXPECT_EQ(*BattleField::LastRanking, 1);
    EXPECT_EQ(rows[2], (RowText{"#3", "120"}));
    EXPECT_EQ(rows[3], (RowText{"", "", false}));
}

// With no total to add to, the troop's sum is the 30 of this fight, which places it under the 120.
TEST_F(UIGamePanelBattleFieldRankingTest, ATroopWithoutAnEarlierEntryStartsFromTheFightsScore) {
    Fight({Entry(41, 120, 41)}, true);
    panel->SetBattleFieldRanking(30);
    EXPECT_EQ(Rows()[0], (RowText{"#1", "120"}));
    EXPECT_EQ(Rows()[1], (RowText{"#2", "30", true}));
}

TEST_F(UIGamePanelBattleFieldRankingTest, TheRowsAreRevealedOnlyWhenTheOwnPlaceChanges) {
    Fight(FivePlayers());
    panel->SetBattleFieldRanking(65);
    // The first row comes up within the call itself and the rest follow as time passes.
    EXPECT_EQ(ShownRows(), 1);
    StepSeconds(1);
    EXPECT_EQ(ShownRows(), ROWS);

    HideRows();
    // 66 still lies between 70 and 60, so the place stays 3: the text is rewritten, but the hidden
    // rows are not brought back.
    panel->SetBattleFieldRanking(66);
    StepSeconds(1);
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_EQ(Rows()[2], (RowText{"#4", "66", true}));

    // 75 passes the 70 and the place goes from 3 to 2, which starts the reveal again.
    panel->SetBattleFieldRanking(75);
    StepSeconds(1);
    EXPECT_EQ(ShownRows(), ROWS);
    EXPECT_EQ(*BattleField::LastRanking, 2);
}

TEST_F(UIGamePanelBattleFieldRankingTest, APlaceKeptFromAnEarlierFightDoesNotReplayTheReveal) {
    // 65 against the five players also gives place 3, so nothing has changed and the rows stay
    // hidden as they began.
    BattleField::LastRanking = 3;
    Fight(FivePlayers());
    panel->SetBattleFieldRanking(65);
    StepSeconds(1);
    EXPECT_EQ(ShownRows(), 0);
}

TEST_F(UIGamePanelBattleFieldRankingTest, TheRevealRunsWhileTheFightIsPaused) {
    Fight(FivePlayers());
    // Scaled time stands still from here on, so the reveal has to run on time that ignores the
    // scale.
    Time::SetTimeScale(0);
    panel->SetBattleFieldRanking(65);
    StepSeconds(1);
    EXPECT_EQ(ShownRows(), ROWS);
}

// The score is brought into the range of an int before it is ranked. Not-a-number becomes 0 and
// infinity becomes 2,147,483,647, which takes #1. Negative infinity becomes -2,147,483,648, and
// like 0 it reads a dash instead of a rank.
TEST_F(UIGamePanelBattleFieldRankingTest, AScoreThatIsNotFiniteNeverLeavesTheRangeOfARankingScore) {
    struct Case {
        double score;
        RowText own;
    };
    const std::vector<Case> cases = {
        {std::nan(""), {"-", "0", true}},
        {std::numeric_limits<double>::infinity(), {"#1", "2,147,483,647", true}},
        {-std::numeric_limits<double>::infinity(), {"-", "-2,147,483,648", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        BattleField::LastRanking = -1;
        Fight(FivePlayers());
        panel->SetBattleFieldRanking(c.score);
        const std::vector<RowText> rows = Rows();
        // The own row is searched for rather than indexed, because it stands first for infinity
        // and third for the other two.
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.own), rows.end());
    }
    // The sum must not wrap: the troop's total is 5 short of the largest int and 100 is added, so
    // the result stops at 2,147,483,647. The entry has character id 41 and is found by its troop.
    Fight({Entry(41, std::numeric_limits<int>::max() - 5, OWN_TROOP)}, true);
    panel->SetBattleFieldRanking(100);
    EXPECT_EQ(Rows()[0], (RowText{"#1", "2,147,483,647", true}));
}

TEST_F(UIGamePanelBattleFieldRankingTest, TheScoreBlockShowsTheScoreAndRanksIt) {
    Fight(FivePlayers());
    panel->SetActiveRaidDamageText(true);
    // One call feeds both displays: the block keeps the fraction, 65.5, while the ranked row is
    // cut to 65.
    panel->SetScoreTextValue(65.5);
    EXPECT_EQ(WordsOf("RaidDamageTitleText"), "Score");
    EXPECT_EQ(WordsOf("RaidDamageText"), "65.5");
    EXPECT_EQ(Rows()[2], (RowText{"#4", "65", true}));
}

TEST_F(UIGamePanelBattleFieldRankingTest, EveryStageSetUpHidesTheRankingList) {
    // The base fixture makes no game manager, so this test makes its own before it sets up a
    // stage.
    Make<GameManager>();
    // The list is switched on and checked first, since otherwise its being hidden at the end would
    // prove nothing.
    panel->SetActiveBattleFieldRanking(true);
    EXPECT_TRUE(panel->ViewBattleFieldBattleRanking().GetNode().ActiveSelf());
    panel->SetUI(FOREST_STAGE);
    panel->ShowBattleUI();
    EXPECT_FALSE(panel->ViewBattleFieldBattleRanking().GetNode().ActiveSelf());
}

TEST_F(UIGamePanelBattleFieldRankingTest, ARowsRankReadsDashForNoScoreAndAWordBeyondTheTenth) {
    struct Case {
        int rank;
        int score;
        const char* text;
        int ranking;
        bool crown;
        int grade;
    };
    // A score of 0 or a rank of 0 reads as a dash and stores ranking 0, without crown or place
    // colour, even at rank 1. A score of 1 is enough to be ranked. Rank 11 changes only the text
    // to a word; Ranking() still gives 11.
    const std::vector<Case> cases = {
        {1, 10, "#1", 1, true, 5},  {2, 10, "#2", 2, false, 4},    {3, 10, "#3", 3, false, 3},
        {4, 10, "#4", 4, false, 1}, {10, 10, "#10", 10, false, 1}, {11, 10, "Others", 11, false, 1},
        {1, 0, "-", 0, false, 1},   {0, 10, "-", 0, false, 1},     {2, 1, "#2", 2, false, 4},
    };
    // The same row is used for all cases, so it also has to take back what an earlier case put on,
    // such as the crown after rank 1.
    UIRankingBattleFieldRankingSlot& slot = *Slots()[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        slot.SetUI(c.rank, Entry(1, c.score), false);
        EXPECT_EQ(WordsOf("RankingText", &slot.GetNode()), c.text);
        EXPECT_EQ(slot.Ranking(), c.ranking);
        EXPECT_EQ(slot.GetNode().FindDescendant("CrownObj")->ActiveSelf(), c.crown);
        const Image& badge = *slot.GetNode().FindDescendant("GradeImage")->GetComponent<Image>();
        // The badge's own alpha is passed in, so that the comparison is about the place's colour
        // and not about its transparency.
        EXPECT_EQ(badge.GetColor(), CommonUI::GetGradeColor(c.grade, badge.Alpha()));
    }
}

// The figure lies over the fight inside its ring, so it is drawn bright and outlined, not in a muted grey.
TEST_F(UIGamePanelBattleFieldRankingTest, ARowsRankIsDrawnBrightAndOutlinedOnItsRing) {
    UIRankingBattleFieldRankingSlot& slot = *Slots()[0];
    for (const int rank : {1, 2, 3, 4, 10}) {
        slot.SetUI(rank, Entry(1, 10), false);
        const Text& figure = *slot.GetNode().FindDescendant("RankingText")->GetComponent<Text>();
        EXPECT_EQ(figure.GetColor(), *Theme::FindColor("text")) << rank;
        EXPECT_GT(figure.Style().outlineWidth, 0) << rank;
    }
}

TEST_F(UIGamePanelBattleFieldRankingTest, TheOwnRowIsTheTroopsAgainstABossAndTheCharactersOtherwise) {
    UIRankingBattleFieldRankingSlot& slot = *Slots()[0];
    const Node& mark = *slot.GetNode().FindDescendant("_goMyBackground");
    // The last argument says that the fight is against a boss. With it the row compares the
    // entry's character id with the own troop's number, without it with the own character's. The
    // troop field is left at -1 in these entries, so it cannot be what matches.
    slot.SetUI(1, Entry(OWN_TROOP, 10), true);
    EXPECT_TRUE(slot.IsMyRanking());
    EXPECT_TRUE(mark.ActiveSelf());
    slot.SetUI(1, Entry(OWN_TROOP, 10), false);
    EXPECT_FALSE(slot.IsMyRanking());
    EXPECT_FALSE(mark.ActiveSelf());
    slot.SetUI(1, Entry(OWN_CHARACTER, 10), false);
    EXPECT_TRUE(slot.IsMyRanking());
}

TEST_F(UIGamePanelBattleFieldRankingTest, TheFourthPlaceHasItsOwnHighlightOverTheOwnMark) {
    UIRankingBattleFieldRankingSlot& slot = *Slots()[0];
    slot.GetNode().SetActive(true);
    slot.SetUI(4, Entry(OWN_CHARACTER, 10), false);
    slot.ShowFx();
    const Node& mark = *slot.GetNode().FindDescendant("_goMyBackground");
    const UIFxRectangle* effect = mark.GetComponentInChildren<UIFxRectangle>();
    ASSERT_NE(effect, nullptr);
    // The highlight takes the colour of grade 2, although the badge of a fourth place has that of
    // grade 1.
    EXPECT_EQ(effect->TargetImage->GetColor(), CommonUI::GetGradeColor(2));

    // Any other place puts its highlight on the row itself, so here the search under the own mark
    // must find none.
    UIRankingBattleFieldRankingSlot& other = *Slots()[1];
    other.GetNode().SetActive(true);
    other.SetUI(1, Entry(1, 10), false);
    other.ShowFx();
    EXPECT_NE(other.GetNode().GetComponentInChildren<UIFxRectangle>(), nullptr);
    EXPECT_EQ(other.GetNode().FindDescendant("_goMyBackground")->GetComponentInChildren<UIFxRectangle>(),
              nullptr);
}

/// The colours of the highlights that a row shows, on it or on its own mark; their alpha fades.
std::vector<Color> ShownHighlights(const UIRankingBattleFieldRankingSlot& slot) {
    std::vector<Color> colors;
    // Highlights that are switched off, by themselves or by a parent, are left out by the check
    // below, so the size of the result tells how many show at once.
    for (const UIFxRectangle* effect : slot.GetNode().GetComponentsInChildren<UIFxRectangle>()) {
        if (effect->GetNode().ActiveInHierarchy()) {
            const Color color = effect->TargetImage->GetColor();
            // The alpha is set to 1, because it changes while the highlight fades and would spoil
            // a comparison of colours.
            colors.push_back(Color{color.r, color.g, color.b, 1});
        }
    }
    return colors;
}

/// A reveal after the place changed replaces the highlights of the last one while they still show.
TEST_F(UIGamePanelBattleFieldRankingTest, EachRevealLeavesEachRowOneHighlightInItsNewPlacesColour) {
    panel->SetActiveBattleFieldRanking(true);
    Fight(FivePlayers());
    panel->SetBattleFieldRanking(65);
    StepSeconds(1);
    // The first reveal gave the rows #2 to #6; with 100 the window moves up to #1 to #5. Row 0 so
    // turns from second to first place and row 3 from fifth to fourth, and each needs its new
    // colour with no old highlight left beside it.
    panel->SetBattleFieldRanking(100);
    StepSeconds(1);
    ASSERT_EQ(Rows()[0], (RowText{"#1", "100", true}));
    EXPECT_EQ(ShownHighlights(*Slots()[0]), std::vector<Color>{CommonUI::GetGradeColor(5)});
    EXPECT_EQ(ShownHighlights(*Slots()[3]), std::vector<Color>{CommonUI::GetGradeColor(2)});
    for (const Ref<UIRankingBattleFieldRankingSlot>& slot : Slots()) {
        EXPECT_EQ(ShownHighlights(*slot).size(), 1U);
    }
}

/// The reveal lights each row for a moment, as a wave down the list; it does not stay on.
TEST_F(UIGamePanelBattleFieldRankingTest, TheRevealsHighlightsPassAfterAMoment) {
    // Half a second is enough for the first row's highlight to be up; two seconds more and it has
    // gone from all rows.
    constexpr double PAST_THE_REVEAL_SECONDS = 0.5;
    constexpr double PAST_THE_FLASH_SECONDS = 2;
    panel->SetActiveBattleFieldRanking(true);
    Fight(FivePlayers());
    panel->SetBattleFieldRanking(65);
    StepSeconds(PAST_THE_REVEAL_SECONDS);
    ASSERT_EQ(ShownHighlights(*Slots()[0]).size(), 1U);
    StepSeconds(PAST_THE_FLASH_SECONDS);
    for (const Ref<UIRankingBattleFieldRankingSlot>& slot : Slots()) {
        EXPECT_TRUE(ShownHighlights(*slot).empty());
    }
}

/// The first place's crown leaves its rank readable, and the own mark rings the badge it marks.
TEST_F(UIGamePanelBattleFieldRankingTest, TheCrownAndTheOwnRingSitBesideAndAroundTheBadge) {
    panel->SetActiveBattleFieldRanking(true);
    UIRankingBattleFieldRankingSlot& slot = *Slots()[0];
    slot.GetNode().SetActive(true);
    slot.SetUI(1, Entry(OWN_CHARACTER, 10), false);
    // Lays the row out with its new text and crown before the rectangles are read.
    Step();
    const auto rectOf = [&slot](std::string_view name) {
        return Ref(slot.GetNode().FindDescendant(name))->GetComponent<RectTransform>()->WorldRect();
    };
    const Rect badge = rectOf("GradeImage");
    EXPECT_FALSE(rectOf("CrownObj").Overlaps(rectOf("RankingText")));
    EXPECT_EQ(rectOf("_imageMyGrade").Center(), badge.Center());
}

TEST_F(UIGamePanelBattleFieldRankingTest, TheDetailButtonRunsOnlyTheLastHandler) {
    UIRankingBattleFieldRankingSlot& slot = *Slots()[0];
    slot.GetNode().SetActive(true);
    panel->SetActiveBattleFieldRanking(true);
    std::vector<int> taps;
    slot.OnClickDetail([&] { taps.push_back(1); });
    // Setting a handler replaces the one before it; were it added instead, the tap would note both
    // 1 and 2.
    slot.OnClickDetail([&] { taps.push_back(2); });
    slot.GetNode().GetComponent<Button>()->clicked.Emit();
    EXPECT_EQ(taps, std::vector<int>{2});
}

}  // namespace
}  // namespace ember
