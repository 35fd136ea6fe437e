/*
 * Checks what the battlefield map shows, and what it asks of the server, against a fake network
 * and model state set by hand. The fixture fills the static BattleField caches that the panel
 * reads, so a test changes those first and then makes the map look at them. It does so in one of
 * two ways: Draw pushes the panel and refreshes it straight from the model, while Popup().Open
 * goes through the loads of the opening and needs them answered beforehand. Time moves only as
 * Step and StepSeconds are called, which is how tests reach notices, departures and resets. The
 * derived fixtures swap shared tables to reach rows that are absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/battle_pass/BattlePass.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/ViewBattleFieldWorld.h"
#include "screens/battle_pass/UIBattlePassShopPopup.h"
#include "screens/shock_troop/ViewShockTroopFlag.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/Notices.h"
#include "tests/support/OwnTroop.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;

// These two instants lie far enough from the present that a test's outcome does not depend on the
// day it runs. Times that must fall within a test are reckoned from the server's clock instead.
constexpr const char* LONG_AGO = "2000-01-01T00:00:00Z";
constexpr const char* FAR_AHEAD = "2099-01-01T00:00:00Z";
// The JSON of the tab badges' test writes this grade as a plain 3, so the two change together.
constexpr int BOSS_GRADE = 3;
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};

/// Long enough for a notice to have left the screen.
constexpr double NOTICE_GONE_SECONDS = 5;
/// The pass, the regions' counts, the flags and the region, in the order of the opening.
constexpr const char* OPENING_LOADS[] = {"/battle-pass/7", "/battlefield/7/detail/all",
                                         "/battlefield-flag/7/detail/all", "/battlefield/7/detail?region"};

// The id follows from the position: Monster(1) has id 41 and Monster(-1) has id 39. Tests that
// answer the network with the same monsters rely on this, so a change of the 40 must be carried
// into their ids.
std::shared_ptr<BattleField::BattleFieldMonsterCache> Monster(int position, bool attacked = false,
                                                              const char* leaves = FAR_AHEAD, int grade = 1) {
    vantel::BattleFieldMonsterDto dto;
    dto.id = 40 + position;
    dto.level = 3;
    dto.position = position;
    dto.grade = grade;
    dto.hasAttacked = attacked;
    dto.disappearedTime = leaves;
    return BattleField::BattleFieldMonsterCache::Of(dto, std::nullopt);
}

/// The map drawn from what the model holds: seven attacks a day of which three are left, 400 seconds of
/// which 250 are left, and a region's monsters. Each load of the opening is answered, with nothing in it.
class UIBattleFieldPanelTest : public PanelSessionTest<UIBattleFieldPanel> {
protected:
    // A derived fixture passes rows as JSON by table name, and they reach the base before any test
    // body draws. With none given the shipped tables stay, on which the expected limits and texts
    // rest.
    explicit UIBattleFieldPanelTest(vantel::ShippedSharedTables::JsonByKey sharedTables = {})
        : PanelSessionTest(std::move(sharedTables)) {
        // A test that needs another outcome answers or drops the same path again, and the later
        // call counts.
        for (const char* load : OPENING_LOADS) {
            network->Answer(load, "{}");
        }
        // The cache is a static that outlives a test, so each test starts with an object of its
        // own. Until UpdateStatus is called on it the map has no status to open with.
        BattleField::LastStatusCache = std::make_shared<BattleField::StatusCache>();
        SetStatus({.dailyMaxPlayableCount = 7,
                   .dailyMaxPlayableSeconds = 400,
                   .dailyPlayableCount = 3,
                   .dailyPlayableSeconds = 250});
    }

    // The cache must already be there, since it is dereferenced. Fields that the caller leaves out
    // keep their defaults. The reset far ahead keeps both the settlement and the turn of the day
    // out of tests that are not about them.
    static void SetStatus(vantel::BattleFieldStatusDto day) {
        vantel::ResponseGetBattleFieldStatus status;
        status.userStatus = day;
        status.nextResetTime = FAR_AHEAD;
        (*BattleField::LastStatusCache)->UpdateStatus(status);
    }

    // The list is set before the refresh because RefreshMap draws from it. Open is not called, so
    // a test that draws this way does not go through the opening's loads. It can be called again
    // within a test to draw over what is already there.
    void Draw(BattleField::MonsterList monsters) {
        BattleField::ListBattleFieldMonsters = std::move(monsters);
        PushPanel(Popup());
        Popup().RefreshMap();
        Step();
    }

    // Looks under the fire map only, so a test that turns to another tab has to name that map's
    // nodes itself. The spot must exist, as the result is dereferenced. The reference is to the
    // live component and shows later changes too.
    static ViewBattleFieldMonsterArea& Area(const std::string& name) {
        return *Below("fireMap/" + name)->GetComponent<ViewBattleFieldMonsterArea>();
    }

    // The whole hierarchy is asked, not just the mark's own flag, so a mark under a hidden parent
    // does not count. Tests index the result as the marks' order in the row.
    static std::vector<ViewBattleFieldAttackCount*> ShownMarks() {
        std::vector<ViewBattleFieldAttackCount*> marks;
        for (ViewBattleFieldAttackCount* mark : Node::FindComponents<ViewBattleFieldAttackCount>()) {
            if (mark->GetNode().ActiveInHierarchy()) {
                marks.push_back(mark);
            }
        }
        return marks;
    }
};

// Two limits meet at index 3 here but come from different values: the colour turns where the three
// attacks left end, the badge begins where the shipped daily limit ends. A change to the fixture's
// count moves only the first.
TEST_F(UIBattleFieldPanelTest, TheDaysAttacksShowAsMarksWithThePassBadgeBeyondTheDailyLimit) {
    Draw({});
    const std::vector<ViewBattleFieldAttackCount*> marks = ShownMarks();
    ASSERT_EQ(marks.size(), 7u);
    for (size_t index = 0; index < marks.size(); ++index) {
        const Node& mark = marks[index]->GetNode();
        EXPECT_EQ(mark.FindDescendant("imageAttackCount")->GetComponent<Image>()->GetColor(),
                  index < 3 ? WHITE : BLACK)
            << index;
        // The shipped daily limit is three attacks.
        EXPECT_EQ(mark.FindDescendant("panelBattlePass")->ActiveSelf(), index >= 3) << index;
    }
    // 250 seconds left are 4 minutes and 10 seconds. The bonus is the part of the 400 that the
    // pass adds: 100 seconds, or 01:40, over the 300 that a day has without it.
    EXPECT_EQ(TextOf("_textLeftAttackTime"), "Time left today: 04:10");
    EXPECT_EQ(TextOf("_textLeftAttackBonusTime"), "     Pass +01:40");

    // Seven marks were shown by the first drawing, so finding two proves that a redraw hides the
    // other five. With 300 seconds the day has no more than its plain share, and the bonus line
    // goes.
    SetStatus({.dailyMaxPlayableCount = 2, .dailyMaxPlayableSeconds = 300});
    Draw({});
    EXPECT_EQ(ShownMarks().size(), 2u) << "surplus marks stay hidden";
    EXPECT_FALSE(IsShown("_textLeftAttackBonusTime")) << "no bonus without the pass";
}

TEST_F(UIBattleFieldPanelTest, AHugeDailyCountFromTheServerShowsNoMoreThanTheMostMarks) {
    // Without a cap the panel would put up as many marks as the server names. The expected number
    // is the panel's own constant, so the test follows it when it changes.
    SetStatus({.dailyMaxPlayableCount = 1000, .dailyPlayableCount = 5});
    Draw({});
    EXPECT_EQ(ShownMarks().size(), static_cast<size_t>(UIBattleFieldPanel::MostAttackMarks));
}

TEST_F(UIBattleFieldPanelTest, MonstersStandAtTheirSpotsFramedByWhetherTheyCanStillBeChallenged) {
    // One monster for each outcome: open to challenge, already challenged, departed, at a position
    // without a spot, and at the boss place. Position 9 must neither break the drawing nor land on
    // spot3, which nobody holds.
    Draw({Monster(0), Monster(1, true), Monster(2, false, LONG_AGO), Monster(9), Monster(-1)});
    EXPECT_TRUE(Area("spot0").GetNode().ActiveSelf());
    EXPECT_EQ(Area("spot0").ImageArea->GetColor(), GREEN);
    EXPECT_TRUE(Area("spot1").GetNode().ActiveSelf());
    EXPECT_EQ(Area("spot1").ImageArea->GetColor(), RED) << "already challenged";
    EXPECT_FALSE(Area("spot2").GetNode().ActiveSelf()) << "gone";
    EXPECT_FALSE(Area("spot3").GetNode().ActiveSelf());
    EXPECT_TRUE(Area("boss").GetNode().ActiveSelf()) << "a negative position stands at the boss place";
    // Searching backwards from index 0 can match only at the start, so this checks the prefix and
    // leaves the monster's name open.
    EXPECT_EQ(Area("spot0").TextMonsterName->GetText().rfind("Lv.3 ", 0), 0u);
}

TEST_F(UIBattleFieldPanelTest, TheBossSpotShowsTheFlagsOfTheTroopsFirstOnItsBoardAndNoRankers) {
    vantel::BattleFieldMonsterDto boss;
    boss.position = -1;
    boss.grade = BOSS_GRADE;
    boss.disappearedTime = FAR_AHEAD;
    vantel::BattleFieldRankingDto board;
    // Ranks count from 0. Four troops are one more than the boss place has flags for, so the last
    // must be left out without running past the flags.
    for (int rank = 0; rank < 4; ++rank) {
        vantel::BattleFieldRankingData troop;
        troop.rank = rank;
        troop.shockTroopId = 70 + rank;
        board.rankings.push_back(troop);
    }
    // Each call makes a new cache from the same boss, so no ranking carries over from an earlier
    // drawing. An empty optional gives a boss without a board.
    const auto ranked = [&boss](std::optional<vantel::BattleFieldRankingDto> ranking) {
        std::shared_ptr<BattleField::BattleFieldMonsterCache> cache =
            BattleField::BattleFieldMonsterCache::Of(boss, std::nullopt);
        cache->UpdateRankingData(std::move(ranking));
        return cache;
    };
    const auto flagsShown = [] {
        int shown = 0;
        for (const Ref<ViewShockTroopFlag>& flag : Area("boss").ViewShockTroopFlags) {
            shown += flag->GetNode().ActiveSelf() ? 1 : 0;
        }
        return shown;
    };

    Draw({ranked(board)});
    EXPECT_EQ(flagsShown(), 3) << "as many places as there are flags";
    const Node& second = Area("boss").ViewShockTroopFlags[1]->GetNode();
    // The frame goes with the rank: the second flag belongs to the troop of rank 1, and so takes
    // the frame of 1.
    EXPECT_EQ(second.FindDescendant("ImageFlag")->GetComponent<Image>()->GetSprite().Name(),
              ViewShockTroopFlag::FrameSpriteOf(1));
    for (const Ref<ViewBattleFieldCharacter>& ranker : Area("boss").ViewBattleFieldCharacters) {
        EXPECT_FALSE(ranker->GetNode().ActiveSelf());
    }

    // The same flags are drawn over again, from three down to one and then to none, so each
    // drawing has to hide what the one before it showed.
    board.rankings.resize(1);
    Draw({ranked(board)});
    EXPECT_EQ(flagsShown(), 1) << "the flags of an earlier drawing are hidden";
    Draw({ranked(std::nullopt)});
    EXPECT_EQ(flagsShown(), 0);
}

TEST_F(UIBattleFieldPanelTest, TheMapScrollsToTheNearestShownSpotTheEarlierWinningATie) {
    struct Case {
        std::vector<int> positions;
        float current;
        float target;
    };
    // In the second case 0.5 lies equally far from the ends 0 and 1, and position 0 wins because
    // it is listed first. A lone position is the answer however far off it is: 5 gives 0.5 even
    // from 0. Nothing is drawn, as the result depends on the arguments alone.
    for (const Case& each :
         std::vector<Case>{{{1, 4}, 0.9f, 1}, {{0, 3}, 0.5f, 0}, {{5}, 0, 0.5f}, {{3, 1}, 0.2f, 0}}) {
        EXPECT_FLOAT_EQ(UIBattleFieldPanel::NearestScrollTarget(each.positions, each.current), each.target)
            << each.current;
    }
}

TEST_F(UIBattleFieldPanelTest, TheSettlementClosesTheMapItselfOnceAndLeavesWhatLayUnderIt) {
    // This popup is pushed first and so lies below the map. A close that took whatever is on top,
    // or that ran a second time, would take it away as well.
    const Ref<UIBattleFieldRewardInfoPopup> under = PushPanel<UIBattleFieldRewardInfoPopup>();
    ASSERT_TRUE(under);
    // The day is settled from ten minutes before its reset.
    vantel::ResponseGetBattleFieldStatus status;
    // The server's clock runs on Korean time, nine hours ahead of UTC, so taking nine hours off
    // gives the UTC instant that the status carries. A reset 60 seconds ahead is inside the ten
    // minutes of settling, yet the 3 seconds stepped below do not reach it.
    status.nextResetTime = TimeManager::ServerTimeKstNow().AddHours(-9).AddSeconds(60).ToString("o");
    (*BattleField::LastStatusCache)->UpdateStatus(status);
    Draw({});
    StepSeconds(3);
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    EXPECT_FALSE(stack.Contains(Popup()));
    EXPECT_TRUE(stack.Contains(*under));
}

TEST_F(UIBattleFieldPanelTest, EachHeldRegionShowsItsTroopsFlagAndTheOwnTroopsNamesWhereThePlayerDefends) {
    constexpr int OWN_TROOP = 41;
    constexpr int OTHER_TROOP = 42;
    // The map tells the own troop's flag from another's by this troop's id, so it must be known
    // before the drawing.
    session.Of<ShockTroopCalls>().UpdateShockTroopData(OwnTroop(OWN_TROOP, CHARACTER_ID, 0));
    // The name goes into the JSON as it is, without escaping, so it must not hold a quote or a
    // backslash.
    const auto holder = [](int region, int troopId, const std::string& name) {
        vantel::BattleFieldFlagStatus flag;
        flag.region = region;
        flag.shockTroopInfo = Json::Parse<vantel::BattleFieldFlagShockTroopDto>(
            R"({"shockTroopId": )" + std::to_string(troopId) + R"(, "shockTroopName": ")" + name +
            R"(", "shockTroopMarks": [{"markId": 1}, {"markId": 2}, {"markId": 3}]})");
        return std::make_shared<BattleField::FlagRegionStatusCache>(flag);
    };
    BattleField::MapBattleFieldFlagStatusById->Set(0, holder(0, OTHER_TROOP, "Red Fangs"));
    BattleField::MapBattleFieldFlagStatusById->Set(2, holder(2, OWN_TROOP, "Ashwatch"));
    *BattleField::FlagMyStatusCache =
        std::make_shared<BattleField::FlagUserStatusCache>(Json::Parse<vantel::BattleFieldFlagUserStatusDto>(
            R"({"defenderStatus": {"region": 2, "birthTime": ")" + std::string(LONG_AGO) +
            R"(", "defenderDebuffCount": 2}, "attackerStatus": {"canAttack": true}})"));
    Draw({});

    // Listed by region number from 0 to 3. Regions 0 and 2 were given a holder above, so the first
    // and third flags show and the other two stay hidden.
    const std::vector<bool> shown{IsShown("fireFlag"), IsShown("waterFlag"), IsShown("windFlag"),
                                  IsShown("earthFlag")};
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false})) << "a flag for each held region only";
    EXPECT_EQ(TextOf("fireFlag/_textName"), "<color=#D57C7E>Red Fangs</color>");
    EXPECT_EQ(TextOf("windFlag/_textName"), "<color=#74D362>Ashwatch</color>") << "the own troop in green";
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending the flag of Wind");
    EXPECT_TRUE(IsShown("_goDefenseDebuff"));
    EXPECT_EQ(TextOf("_textDefenseDebuffCount"), "2");
    EXPECT_FALSE(IsShown("_goAttackDebuff")) << "no attacker debuff";

    // The fire region is on view and its flag is held. The map was drawn without the opening's
    // loads, so a request to the flag paths comes from this click.
    Below("_buttonFlag")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_FALSE(network->Sent("/battlefield-flag/").empty()) << "the held region on view opens its flag";
}

TEST_F(UIBattleFieldPanelTest, APassBoughtFromTheMapsShopShowsItsEntriesOnTheMapAtOnce) {
    network->Answer("/battle-pass/7", R"({"passes": [], "purchases": []})");
    Popup().Open(true, false);
    StepSeconds(1);
    // Seven marks are the fixture's day. Holding this first makes the five marks at the end proof
    // of a new status.
    ASSERT_EQ(ShownMarks().size(), 7u);
    Below("_buttonBattlePass")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    const Ref<UIBattlePassShopPopup> shop = UIManagedPanel::Get<UIBattlePassShopPopup>();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*shop));
    // What the shop's purchase leaves: the pass counted as bought, and a day of more entries on the server.
    ++Player::BattlePass::GetBattlePassCache(0).PurchaseCount;
    vantel::ResponseGetBattleFieldStatus withPass;
    withPass.userStatus = vantel::BattleFieldStatusDto{.dailyMaxPlayableCount = 5, .dailyPlayableCount = 5};
    withPass.nextResetTime = FAR_AHEAD;
    network->Answer("/battlefield/7", Json::Write(withPass));
    // The status is answered at the path itself and the paths below it get an empty object, so
    // that the region's loads are not handed a status.
    network->Answer("/battlefield/7/", "{}");
    shop->OnBackBtnClick();
    StepSeconds(1);
    EXPECT_EQ(ShownMarks().size(), 5u) << "as the map opened afresh reads them";
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
}

TEST_F(UIBattleFieldPanelTest, AStatusThatCannotBeHadKeepsTheMapClosedWithANotice) {
    // A new cache holds no status, which makes the opening read one. An answer without a usable
    // status gives the notice of the settlement; a read that is lost gives the general one, as the
    // test of unanswered loads shows.
    BattleField::LastStatusCache = std::make_shared<BattleField::StatusCache>();
    Popup().Open(true, false);
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), "The battlefield is being settled. Come back after the reset.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    // The fragment matches both the regions' counts and the flags, so this shows that the status
    // is settled before either is asked for.
    EXPECT_TRUE(network->Sent("/detail/all").empty()) << "nothing more is asked";
}

TEST_F(UIBattleFieldPanelTest, ALoadThatTheServerRefusesKeepsTheMapClosedAndSaysSo) {
    for (const char* load : OPENING_LOADS) {
        // The wait clears the notice of the round before. With the check that none is left, the
        // notice found below can only be about this round's load.
        StepSeconds(NOTICE_GONE_SECONDS);
        ASSERT_EQ(LastNotice(), "");
        network->Answer(load, R"({"successCode": 1})");
        Popup().Open(true, false);
        StepSeconds(1);
        EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.") << load;
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << load;
        // The load is answered again before the next round, so that exactly one of them fails at a
        // time.
        network->Answer(load, "{}");
    }
    Popup().Open(true, false);
    StepSeconds(1);
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup())) << "once all is answered";
}

// A load lost on the way (no network here), the status read at the settlement among them, is said and
// keeps the map closed as a refused one does.
TEST_F(UIBattleFieldPanelTest, ALoadThatGoesUnansweredKeepsTheMapClosedAndSaysSo) {
    for (const char* load : OPENING_LOADS) {
        StepSeconds(NOTICE_GONE_SECONDS);
        network->Drop(load);
        Popup().Open(true, false);
        StepSeconds(1);
        EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.") << load;
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << load;
        network->Answer(load, "{}");
    }
    StepSeconds(NOTICE_GONE_SECONDS);
    // The loop ran with a status already held. Emptying the cache brings the status read into
    // play, and with the other loads answered again its loss is what closes the map.
    BattleField::LastStatusCache = std::make_shared<BattleField::StatusCache>();
    network->Drop("/battlefield/7");
    Popup().Open(true, false);
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

TEST_F(UIBattleFieldPanelTest, ARegionThatTheServerRefusesSaysSo) {
    // The map is already up here, unlike in the tests of the opening, so the refusal concerns a
    // change of tab and not whether the map opens.
    Draw({});
    network->Answer("/battlefield/7/detail", R"({"successCode": 1})");
    Popup().OnTabBtnClick(1);
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
}

// The monsters held are the region's that loaded last: another tab whose load is refused must not show them
// as its own, on its map and under its attribute.
TEST_F(UIBattleFieldPanelTest, ARegionThatTheServerRefusesDoesNotShowTheLastRegionsMonstersAsItsOwn) {
    Draw({Monster(0), Monster(1)});
    ASSERT_TRUE(Area("spot0").GetNode().ActiveSelf());
    network->Answer("/battlefield/7/detail", R"({"successCode": 1})");
    Popup().OnTabBtnClick(static_cast<int>(BattleFieldType::Water));
    StepSeconds(1);
    // Either way of handling the refusal passes: staying on the fire tab, or moving to water with
    // its spots empty. Only water shown with the fire monsters on it fails. The spots are asked
    // through the hierarchy, since one may keep its own flag under a hidden map.
    const bool showsWater = Popup().CurTabType() == BattleFieldType::Water;
    const bool waterShowsFireMonsters =
        Below("waterMap/spot0")->ActiveInHierarchy() || Below("waterMap/spot1")->ActiveInHierarchy();
    EXPECT_FALSE(showsWater && waterShowsFireMonsters) << "the fire region's monsters under the water tab";
}

// The birth time is long past while the status still says that the defender waits, so the copy
// held is out of date. Draw leaves out the opening's loads, so the request found at the end is not
// one of them.
TEST_F(UIBattleFieldPanelTest, AWaitThatHasPassedWhileTheServerStillHoldsItAsksForTheFlagsAgain) {
    constexpr const char* FLAGS_URL = "/battlefield-flag/7/detail/all";
    *BattleField::FlagMyStatusCache =
        std::make_shared<BattleField::FlagUserStatusCache>(Json::Parse<vantel::BattleFieldFlagUserStatusDto>(
            R"({"defenderStatus": {"region": 0, "birthTime": ")" + std::string(LONG_AGO) +
            R"(", "isWaitRevival": true}})"));
    Draw({});
    EXPECT_FALSE(IsShown("_goDefenseDebuff")) << "no debuff to count";
    StepSeconds(1.5);
    EXPECT_FALSE(network->Sent(FLAGS_URL).empty()) << "the defender's return has passed";
}

TEST_F(UIBattleFieldPanelTest, TheTabsCountTheirMonstersAndCrownABossAndTheTopRankerIsCrowned) {
    // The badges are filled from the regions' counts, which are read by the opening, so this goes
    // through Open and not Draw.
    const auto open = [this](const std::string& regions) {
        network->Answer("/battlefield/7/detail/all", R"({"regions": )" + regions + "}");
        Popup().Open(true, false);
        StepSeconds(1);
    };
    // Puts a crown on region 1 first. The second answer has no monsters there, and the crown must
    // be taken off again and not merely left unset.
    open(R"([{"region": 1, "battlefields": [{"grade": 3}]}])");
    ASSERT_TRUE(Below("badge1/crown")->ActiveSelf());
    // Region 0 has three monsters, one of them a boss, so it counts 3 with a crown. Region 1 is
    // listed but empty and region 3 is not listed at all; both must end without a badge.
    open(R"([{"region": 0, "battlefields": [{"grade": 1}, {"grade": 3}, {"grade": 1}]},
              {"region": 1, "battlefields": []}, {"region": 2, "battlefields": [{"grade": 1}]}])");
    std::shared_ptr<BattleField::BattleFieldMonsterCache> ranked = Monster(0);
    vantel::BattleFieldRankingDto board;
    // Both entries hold the same default values, so the crown checked below has to come from the
    // first place in the list.
    board.rankings.resize(2);
    ranked->UpdateRankingData(board);
    Draw({ranked, Monster(1)});

    EXPECT_TRUE(IsShown("badge0/count"));
    EXPECT_EQ(TextOf("badge0/countText"), "3");
    EXPECT_TRUE(Below("badge0/crown")->ActiveSelf());
    EXPECT_FALSE(IsShown("badge1/count")) << "a region without monsters has no badge";
    EXPECT_FALSE(Below("badge1/crown")->ActiveSelf()) << "nor the crown of a boss that has left it";
    EXPECT_TRUE(IsShown("badge2/count"));
    EXPECT_FALSE(Below("badge2/crown")->ActiveSelf());
    EXPECT_FALSE(IsShown("badge3/count"));

    const std::vector<Ref<ViewBattleFieldCharacter>>& rankers = Area("spot0").ViewBattleFieldCharacters;
    ASSERT_GE(rankers.size(), 2u);
    EXPECT_TRUE(rankers[0]->GetNode().ActiveSelf());
    EXPECT_TRUE(rankers[0]->GetNode().FindDescendant("_goCrown")->ActiveSelf()) << "the first ranker";
    EXPECT_TRUE(rankers[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(rankers[1]->GetNode().FindDescendant("_goCrown")->ActiveSelf());
    for (const Ref<ViewBattleFieldCharacter>& ranker : Area("spot1").ViewBattleFieldCharacters) {
        EXPECT_FALSE(ranker->GetNode().ActiveSelf()) << "an unranked monster shows nobody";
    }
}

TEST_F(UIBattleFieldPanelTest, AMapLeftOpenOverTheDaysResetLoadsTheNewDayInsteadOfStandingStill) {
    vantel::ResponseGetBattleFieldStatus yesterday;
    // The reset lies a minute back, so the status held belongs to a day that is over. The new
    // day's answers are set before the drawing, because the map may ask for them as soon as it
    // runs.
    yesterday.nextResetTime = TimeManager::ServerTimeKstNow().AddHours(-9).AddSeconds(-60).ToString("o");
    (*BattleField::LastStatusCache)->UpdateStatus(yesterday);
    vantel::ResponseGetBattleFieldStatus today;
    today.userStatus = vantel::BattleFieldStatusDto{.dailyMaxPlayableCount = 5, .dailyPlayableCount = 5};
    today.nextResetTime = FAR_AHEAD;
    network->Answer("/battlefield/7", Json::Write(today));
    network->Answer("/battlefield/7/", "{}");
    Draw({});
    StepSeconds(3);
    EXPECT_NE(TextOf("_textWhenChargeAttack"), "--") << "the charge line counts to the new day's reset";
    EXPECT_EQ(ShownMarks().size(), 5u) << "the new day's attacks";
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
}

TEST_F(UIBattleFieldPanelTest, AMonsterThatLeavesWhileTheMapIsShownIsTakenOffItByTheMinutesCheck) {
    // Kept in a named string because Monster takes a plain pointer, which must stay valid through
    // the call.
    const std::string leavesSoon = TimeManager::ServerTimeKstNow().AddHours(-9).AddSeconds(30).ToString("o");
    Draw({Monster(0), Monster(1, false, leavesSoon.c_str())});
    ASSERT_TRUE(Area("spot1").GetNode().ActiveSelf());
    const auto spotsShown = [] {
        std::vector<bool> shown;
        for (const char* spot : {"spot0", "spot1", "spot2", "spot3", "boss"}) {
            shown.push_back(Area(spot).GetNode().ActiveSelf());
        }
        return shown;
    };
    // 65 seconds go past a full minute, so the check has run at least once after the departure at
    // 30.
    StepSeconds(65);
    EXPECT_FALSE(Area("spot1").GetNode().ActiveSelf()) << "the monster that left";
    const std::vector<bool> afterCheck = spotsShown();
    // Drawing afresh gives the reference: if the check had removed more or less than the departed
    // monster, the two lists would differ.
    Popup().RefreshMap();
    EXPECT_EQ(afterCheck, spotsShown()) << "the map shows what the region holds now, as drawn afresh";

    // The monster's detail loads the region again when it leaves: the map still takes it off.
    const std::string leavesLater = TimeManager::ServerTimeKstNow().AddHours(-9).AddSeconds(30).ToString("o");
    Draw({Monster(0), Monster(1, false, leavesLater.c_str()), Monster(2), Monster(3), Monster(9)});
    StepSeconds(31);
    // The monster has left at 30 and the minute's check is yet to come when the list is replaced.
    // It holds five monsters before and after, so neither the number nor a search of the new list
    // for departed ones would reveal that position 1 is still drawn. The check must compare with
    // what is on the map.
    BattleField::ListBattleFieldMonsters =
        BattleField::MonsterList{Monster(0), Monster(2), Monster(3), Monster(9), Monster(10)};
    StepSeconds(35);
    EXPECT_FALSE(Area("spot1").GetNode().ActiveSelf()) << "a monster drawn but gone from the region";
}

// The minute's check goes on after a departure: the next monster to leave is taken off the map too.
TEST_F(UIBattleFieldPanelTest, EveryMonsterThatLeavesWhileTheMapIsShownIsTakenOffItNotOnlyTheFirst) {
    const auto inSeconds = [](double seconds) {
        return TimeManager::ServerTimeKstNow().AddHours(-9).AddSeconds(seconds).ToString("o");
    };
    const std::string firstLeaves = inSeconds(30);
    const std::string nextLeaves = inSeconds(150);
    // Takes the id apart from the position, which Monster does not allow: the newcomer on spot 1
    // needs an id other than 41.
    const auto dto = [](int id, int position, const std::string& leaves) {
        vantel::BattleFieldMonsterDto monster;
        monster.id = id;
        monster.level = 3;
        monster.position = position;
        monster.grade = 1;
        monster.disappearedTime = leaves;
        return monster;
    };
    // What the server lists once the first has left: a newcomer on its spot, the others as they were.
    const std::vector<vantel::BattleFieldMonsterDto> afterFirst = {
        dto(40, 0, FAR_AHEAD), dto(51, 1, FAR_AHEAD), dto(42, 2, nextLeaves), dto(43, 3, FAR_AHEAD),
        dto(39, -1, FAR_AHEAD)};
    network->Answer("/battlefield/7/detail",
                    Json::Write(vantel::ResponseGetBattleFieldRegionDetail{.battlefields = afterFirst}));
    // The ranks name each of the five monsters listed above, so a change to that list belongs here
    // as well.
    network->Answer("/battlefield/7/rank",
                    R"({"details": [{"battlefieldId": 40}, {"battlefieldId": 51}, {"battlefieldId": 42},
                                    {"battlefieldId": 43}, {"battlefieldId": 39}]})");
    Draw({Monster(0), Monster(1, false, firstLeaves.c_str()), Monster(2, false, nextLeaves.c_str()),
          Monster(3), Monster(-1)});
    StepSeconds(65);
    ASSERT_TRUE(Area("spot1").GetNode().ActiveSelf()) << "the newcomer on the first's spot";
    ASSERT_TRUE(Area("spot2").GetNode().ActiveSelf());

    // This brings the time to 65 + 180 = 245 seconds. The second monster leaves at 150, so a full
    // minute's check fits in between, provided that the checks went on after the first departure.
    StepSeconds(180);
    EXPECT_FALSE(Area("spot2").GetNode().ActiveSelf()) << "the second monster left two minutes ago";
}

TEST_F(UIBattleFieldPanelTest, APassChangeRedrawsAnOpenMapButLeavesAClosedOneAndTheDaysVisitAlone) {
    // The closing slash keeps requests to the flag paths out of the count.
    constexpr const char* FIELD_URL = "/battlefield/";
    const auto visited = [this] { return user->Reddots().GetIsDailyBattleFieldReddot(); };
    Popup().Open(true, false);
    StepSeconds(1);
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    // Counted once the opening has finished, so that any growth after the signal is due to the
    // signal.
    const size_t openLoads = network->Sent(FIELD_URL).size();
    Player::BattlePass::OnChange->Emit();
    StepSeconds(1);
    EXPECT_GT(network->Sent(FIELD_URL).size(), openLoads) << "the open map loads the pass's gain";

    Popup().OnBackBtnClick();
    Step();
    // The day turns, and its visit is still to come.
    user->Flags().SetIsDailyBattleFieldReddot(false);
    const size_t closedLoads = network->Sent(FIELD_URL).size();
    Player::BattlePass::OnChange->Emit();
    StepSeconds(1);
    EXPECT_FALSE(visited()) << "a pass taken from the mail is no visit to the map";
    EXPECT_EQ(network->Sent(FIELD_URL).size(), closedLoads) << "nor a load for a map that is not shown";
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

/// One region, whose attribute lies past the end of the attribute table.
class UIBattleFieldPanelShortTablesTest : public UIBattleFieldPanelTest {
protected:
    UIBattleFieldPanelShortTablesTest()
        : UIBattleFieldPanelTest({{"battleFieldRegionData", R"([{"id": 0, "attributeId": 9}])"}}) {}
};

/// The first reward of every monster is an orb that the tables lack, as the server may name.
class UIBattleFieldPanelUnknownOrbTest : public UIBattleFieldPanelTest {
protected:
    UIBattleFieldPanelUnknownOrbTest()
        : UIBattleFieldPanelTest(
              {{"battleFieldRewardGroupData", R"([{"groupId": 0, "rewardIds": [0]}])"},
               {"battleFieldRewardData",
                R"([{"rewardId": 0, "mailBundleId": 0, "shockTroopMailBundleId": -1}])"},
               {"mailBundleData",
                R"([{"id": 0, "bundle": "{\"itemId\": 999, \"itemCount\": 1, \"mailType\": 4}"}])"},
               {"orbData", "[]"}}) {
        // This cache is built from the table rows, so it is filled again here, after the base
        // constructor has put the replaced tables in place. The ids chain from group 0 to reward 0
        // to bundle 0, which names item 999, and the orb table is empty.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Player::Orb::Init({});
    }
};

TEST_F(UIBattleFieldPanelUnknownOrbTest, AnOrbRewardThatTheTablesLackShowsTheMonsterWithoutItsIcon) {
    Draw({Monster(0)});
    EXPECT_TRUE(Area("spot0").GetNode().ActiveSelf());
}

TEST_F(UIBattleFieldPanelShortTablesTest, ARegionOrAttributePastItsTableTakesTheLastRow) {
    // Two fallbacks follow one another. The region table has a single row, so water takes that
    // one; its attribute 9 is past the attribute table, so the last attribute is taken.
    Popup().SetTabType(BattleFieldType::Water, false);
    Draw({});
    const vantel::BattleFieldMonsterAttribute& last = SharedData().battleFieldMonsterAttribute.Rows().back();
    // Compares addresses: the panel must refer to the table's own row, not to an equal copy.
    EXPECT_EQ(&Popup().attributeData(), &last);
    EXPECT_EQ(TextOf("_textDesc"), Localization::Dev(last.lmk, last.param0));
}

TEST_F(UIBattleFieldPanelTest, TheOpenMapFollowsTheDaysAttacksThatTheServerGives) {
    Draw({});
    SetStatus({.dailyMaxPlayableCount = 7,
               .dailyMaxPlayableSeconds = 400,
               .dailyPlayableCount = 1,
               .dailyPlayableSeconds = 100});
    // As reading the server's answer that brings it does.
    StateChanges::Note();
    // A single step and no Draw: the open map has to notice the change by itself. The second mark
    // was white with three attacks left and must be black with one, and 100 seconds read as 01:40.
    Step();

    const std::vector<ViewBattleFieldAttackCount*> marks = ShownMarks();
    ASSERT_EQ(marks.size(), 7u);
    EXPECT_EQ(marks[1]->GetNode().FindDescendant("imageAttackCount")->GetComponent<Image>()->GetColor(),
              BLACK);
    EXPECT_EQ(TextOf("_textLeftAttackTime"), "Time left today: 01:40");
}

}  // namespace
TEST_F(UIBattleFieldPanelTest, TheDetailAfterAFightShowsTheFoughtMonsterAsTheMapReloadedIt) {
    // Stands for the copy held from before the fight, id 41 and not yet attacked. The server's
    // answer has the same id with the attack counted, so the two can be told apart.
    BattleField::CurrentMonsterCache = Monster(1);
    vantel::BattleFieldMonsterDto fought;
    fought.id = 41;
    fought.position = 1;
    fought.grade = 1;
    fought.hasAttacked = true;
    fought.disappearedTime = FAR_AHEAD;
    network->Answer("/battlefield/7/detail",
                    Json::Write(vantel::ResponseGetBattleFieldRegionDetail{.battlefields = {fought}}));
    network->Answer("/battlefield/7/rank?", R"({"details": [{"battlefieldId": 41}]})");
    // The second argument is what brings up the monster's detail after the map; the other tests
    // pass false and get the map alone.
    Popup().Open(true, true);
    StepSeconds(1);
    auto& detail = *UIManagedPanel::Get<UIBattleFieldMonsterDetailPanel>();
    ASSERT_TRUE(detail.Cache());
    // Comparing the shared pointers compares the objects, so an equal copy would fail. Sharing the
    // map's object means that the detail and the map cannot disagree about the monster.
    EXPECT_EQ(detail.Cache(), BattleField::MapBattleFieldMonstersById->At(41)) << "the map's own copy";
    EXPECT_TRUE(detail.Cache()->HasAttacked()) << "the fight just fought counts";
}

}  // namespace ember
