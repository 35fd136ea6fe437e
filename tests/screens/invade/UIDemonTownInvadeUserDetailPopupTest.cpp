/*
 * Checks the detail popup of another player's town and the haul popup that opens from its rows,
 * from the look of a button to the request it sends. Small tables replace the shipped ones, so
 * thresholds, hauls and times can be worked out by hand. A test builds the town as JSON, opens it
 * through the history or list entry, steps time for the reply, then reads or taps the rows.
 * Starting a raid, or the end of a barrier or raid, loads the town again, so the next answer must
 * be queued before that happens. The player's own mill, guild, passes and raid counts are shared
 * state that also shapes what the popups show.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/resources/ResourceManager.h"
#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/invade/Invade.h"
#include "player/models/invade/InvadeCaches.h"
#include "player/services/PassBuffServices.h"
#include "screens/invade/InvadeScreens.h"
#include "screens/invade/UIDemonTownInvadeInfoPopup.h"
#include "screens/invade/UIDemonTownInvadeStatusPopup.h"
#include "screens/invade/UIDemonTownInvadeUserDetailPopup.h"
#include "session/QXVantelManager.h"
#include "tables/shared/BuffType.h"
#include "tables/shared/PassRows.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

using Detail = UIDemonTownInvadeUserDetailPopup;
using Info = UIDemonTownInvadeInfoPopup;

constexpr int ME = 7;
constexpr int TARGET = 901;
constexpr int RAIDER = 900;
constexpr int RANDOM = 0;
constexpr int TIMBER = 20200;
constexpr int STONE = 20201;
// The first level at which the mill table below lists stone; one level less still gives timber.
constexpr int STONE_LEVEL = 5;
constexpr const char* DETAIL_URL = "/demon-town/7/invade/target/detail";
constexpr const char* START_URL = "/demon-town/7/invade/start";
constexpr const char* STATUS_URL = "/demon-town/7/invade/being-invaded";
constexpr double ANSWER_SECONDS = 1;
// Notices are compared through these text ids and not by wording, so a reworded text does not
// break the checks.
constexpr TextId TOO_LITTLE_TEXT{21612};
constexpr TextId NONE_LEFT_TEXT{21756};
constexpr TextId NO_GUILD_TEXT{12353};
constexpr TextId NO_TROOP_TEXT{15757};

// The mill makes timber from level 1 and stone from level 5; a level's row lists only what it makes.
constexpr const char* MILL_LEVELS = R"([
    {"id": 1, "buildingId": 1, "level": 0},
    {"id": 2, "buildingId": 1, "level": 1, "outputCurrencyIds": [20200], "outputCurrencyAmounts": [3],
     "maxCurrencyAmounts": [200]},
    {"id": 3, "buildingId": 1, "level": 4, "outputCurrencyIds": [20200], "outputCurrencyAmounts": [6],
     "maxCurrencyAmounts": [800]},
    {"id": 4, "buildingId": 1, "level": 5, "outputCurrencyIds": [20200, 20201],
     "outputCurrencyAmounts": [7, 1], "maxCurrencyAmounts": [1000, 200]}])";
// The tests rest on these values: a stock can be raided from a quarter of its cap, 50 of 200; a
// haul is the weight of 100 divided by the currency's weight; and a raid lasts 1800 seconds, 30
// minutes.
constexpr const char* RULES = R"({"invadeCriterionRate": 0.25, "invadeWeight": 100, "invadeSecond": 1800,
    "invadeServerLimitCount": 3, "invadeWorldLimitCount": 1})";
// A haul of timber is 100 / 2.5 = 40 pieces.
constexpr const char* CURRENCIES = R"([{"id": 1, "key": 20200, "weight": 2.5}, {"id": 2, "key": 20201,
    "weight": 5}])";

/// A Korean time as the server writes it, in UTC.
std::string SecondsFromNow(double seconds) {
    return (TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(seconds) - TimeSpan::FromHours(9))
        .ToString("o");
}

// One stock of the target town. An invader of 0 means that nobody is raiding it, an empty end time
// leaves that field out, and the defenders are JSON text, not a list of ids.
struct Stock {
    int currency = TIMBER;
    int amount = 0;
    int cap = 200;
    int invader = 0;
    std::string defenders = "[]";
    std::string invadeEnd;
};

std::string StockJson(const Stock& stock) {
    std::string json = R"({"currencyKey": )" + std::to_string(stock.currency) + R"(, "amount": )" +
                       std::to_string(stock.amount) + R"(, "limitAmount": )" + std::to_string(stock.cap) +
                       R"(, "defenderCharacterIds": )" + stock.defenders;
    // The raid flag and the invader's profile are written together or not at all, so a stock
    // cannot claim a raid without naming its raider.
    if (stock.invader > 0) {
        json += R"(, "isInInvade": true, "invaderCharacterProfile": {"characterId": )" +
                std::to_string(stock.invader) + "}";
    }
    if (!stock.invadeEnd.empty()) {
        json += R"(, "invadeEndTime": ")" + stock.invadeEnd + R"(")";
    }
    return json + "}";
}

// The target's whole detail reply. A guild id of -1 stands for no guild, the troop is -1
// throughout, and a barrier is written just when an end time is given. The fixed character id
// equals the target constant, so the two must change together.
std::string Town(int millLevel, const std::vector<Stock>& stocks, int guildId = -1,
                 const std::string& barrierEnd = "") {
    std::string list;
    for (const Stock& stock : stocks) {
        // The separator depends on the list built so far, so the first stock gets no leading comma
        // and an empty vector gives an empty array.
        list += (list.empty() ? "" : ", ") + StockJson(stock);
    }
    const std::string barrier =
        barrierEnd.empty() ? "" : R"(, "isInBarrier": true, "barrierEndTime": ")" + barrierEnd + R"(")";
    return R"({"characterId": 901, "nickname": "Target", "stage": 321, "guildId": )" +
           std::to_string(guildId) + R"(, "shockTroopId": -1, "buildingLevel": )" +
           std::to_string(millLevel) + barrier + R"(, "productionCurrencies": [)" + list + "]}";
}

class UIDemonTownInvadeUserDetailPopupTest : public SessionTest {
protected:
    UIDemonTownInvadeUserDetailPopupTest() {
        // The tables are replaced before the currency and invasion setup that follows, so that
        // setup runs with these rows in place.
        UseShippedTables({.shared = {{"demonTownBuildingUpgradeData", MILL_LEVELS},
                                     {"demonTownInvadeConstData", RULES},
                                     {"currencyData", CURRENCIES}}});
        Player::Currency::Init();
        MakePopupManagers();
        Make<ResourceManager>();
        Player::Invade::Init();
        // The defaults let a raid go ahead: a mill that makes both currencies and no raids used.
        // Tests that need a refusal or a lock change one of them.
        SetOwnMill(STONE_LEVEL);
        SetInvadesDone(0);
        Step();
    }

    // Replaces the player's whole town with a single mill. It does not announce the change, so a
    // popup already showing follows it after a state note and a step.
    void SetOwnMill(int level) {
        vantel::ServerDataBuilding mill;
        mill.buildingId = 1;
        mill.level = level;
        vantel::ResponseGetMyDemonTown town;
        town.buildings = {mill};
        Player::DemonTown::Init(town);
    }

    // Sets how many raids are used out of three, with 0 of 1 in the second pair of counts; both
    // limits match the rules table. A count of 3 therefore means none are left.
    void SetInvadesDone(int count) {
        (*Player::Invade::LastStatusCache)->UpdateInvadeCount(count, 3, 0, 1, false, "", false, "");
    }

    // Opens by the history route, which ties the detail to no list row. The panel is fetched after
    // the call, and the second of stepping lets the reply fill it.
    void OpenOn(const std::string& town) {
        network->Answer(DETAIL_URL, town);
        OpenInvadeUserDetailFromHistory(RANDOM, TARGET);
        detail = UIManagedPanel::Get<Detail>();
        StepSeconds(ANSWER_SECONDS);
    }

    // Rows are found by position, timber at 0 and stone at 1 in these tests. The index is not
    // checked, so it must be one that the popup has built. Looking the row up each time avoids
    // relying on one kept from before a reload.
    Node& Row(int index) const {
        return *detail->GetNode().FindDescendant("rows")->Children()[static_cast<size_t>(index)];
    }

    // Searches below a given node because the rows repeat the same names; a search from the popup
    // could not say which row it found.
    static bool Shown(const Node& below, std::string_view name) {
        const Node* node = below.FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    // The sprite's name is what tells an enabled look from a disabled one, since a greyed button
    // still takes taps and answers with a notice.
    static std::string Look(const Node& row, std::string_view button) {
        return row.FindDescendant(button)->GetComponent<Image>()->GetSprite().Name();
    }

    // Does not step, so the caller chooses: one step to open a popup, or a second when a request
    // must be answered.
    static void Tap(const Node& below, std::string_view name) {
        below.FindDescendant(name)->GetComponent<Button>()->clicked.Emit();
    }

    std::string TextOf(std::string_view name) const {
        return detail->GetNode().FindDescendant(name)->GetComponent<Text>()->GetText();
    }

    bool InfoOpen() const {
        // The haul popup may not exist until a row is tapped, so a null panel counts as closed.
        const Ref<Info> info = UIManagedPanel::Get<Info>();
        return info && info->ActiveInHierarchy();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<Detail> detail;
};

TEST_F(UIDemonTownInvadeUserDetailPopupTest, TheStocksShareOfItsCapDecidesTheLookAndTheTap) {
    const struct {
        int amount;
        // The limit itself is enough: 50 / 200 is exactly 0.25, while 49 / 200 is 0.245 and falls
        // short. The passing case runs first because it expects no notice, and the failing one
        // leaves a notice behind.
        bool on;
    } cases[] = {{50, true}, {49, false}};
    for (const auto& c : cases) {
        OpenOn(Town(STONE_LEVEL, {{.amount = c.amount}}));
        ASSERT_TRUE(detail->ActiveInHierarchy()) << c.amount;
        EXPECT_EQ(Look(Row(0), "UIButtonInvade"), c.on ? "button_primary" : "button_off") << c.amount;
        Tap(Row(0), "UIButtonInvade");
        Step();
        EXPECT_EQ(InfoOpen(), c.on) << c.amount;
        EXPECT_EQ(LastNotice(), c.on ? "" : Localization::Dev(TOO_LITTLE_TEXT)) << c.amount;
        // Closes the haul popup so that the next case does not find it still open and take it for
        // its own.
        if (InfoOpen()) {
            UIManagedPanel::Get<Info>()->OnBackBtnClick();
            Step();
        }
    }
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, AStockAndItsCapAreGrouped) {
    OpenOn(Town(STONE_LEVEL, {{.amount = 1500, .cap = 2000}}));
    EXPECT_EQ(Row(0).FindDescendant("_textAmount")->GetComponent<Text>()->GetText(), "1,500/2,000");
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, ATargetWithoutGuildOrTroopSaysWhichItLacks) {
    OpenOn(Town(STONE_LEVEL, {{.amount = 100}}));
    EXPECT_EQ(TextOf("_textGuildName"), Localization::Dev(NO_GUILD_TEXT));
    EXPECT_EQ(TextOf("_textShockTroopName"), Localization::Dev(NO_TROOP_TEXT));
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, ACurrencyOpensOnlyWhenBothLumberMillsMakeIt) {
    const struct {
        int own;
        int target;
        bool locked;
    } cases[] = {{STONE_LEVEL, STONE_LEVEL, false},
                 {STONE_LEVEL - 1, STONE_LEVEL, true},
                 {STONE_LEVEL, STONE_LEVEL - 1, true}};
    for (const auto& c : cases) {
        SetOwnMill(c.own);
        OpenOn(Town(c.target, {{.amount = 100}, {.currency = STONE, .amount = 100}}));
        EXPECT_FALSE(Shown(Row(0), "_goLock")) << c.own << " " << c.target;
        EXPECT_EQ(Shown(Row(1), "_goLock"), c.locked) << c.own << " " << c.target;
    }
}

/// The player's own lumber mill raised, and a guild joined, while the town shows: its stone opens and it
/// reads as an ally's, as a fresh opening shows it.
TEST_F(UIDemonTownInvadeUserDetailPopupTest, TheRowsFollowTheOwnLumberMillAndGuild) {
    constexpr int TARGETS_GUILD = 5;
    // Set outside the opening function, so that an opening made after the change keeps the raised
    // mill.
    SetOwnMill(STONE_LEVEL - 1);
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            // The timber is under another player's raid so that joining the target's guild has a
            // visible effect: the row turns from invading to helping.
            OpenOn(Town(STONE_LEVEL, {{.amount = 100, .invader = RAIDER}, {.currency = STONE, .amount = 100}},
                        TARGETS_GUILD));
            return *detail;
        },
        [&] {
            SetOwnMill(STONE_LEVEL);
            QXVantelManager::Instance().SetGuildId(TARGETS_GUILD);
            StateChanges::Note();
        },
        [&] { Step(); });
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, ACurrencyTheTownDoesNotMakeIsLockedWithoutButtons) {
    // Both mills are high enough for stone, but the reply lists timber alone. The missing stock is
    // what locks the second row; the third has no currency and stays inactive.
    OpenOn(Town(STONE_LEVEL, {{.amount = 100}}));
    ASSERT_TRUE(Row(1).ActiveSelf());
    EXPECT_TRUE(Shown(Row(1), "_goLock"));
    EXPECT_TRUE(UITest::IsTextShown("This town does not make it."));
    EXPECT_FALSE(Shown(Row(1), "UIButtonInvade"));
    EXPECT_FALSE(Shown(Row(1), "UIButtonHelp"));
    EXPECT_FALSE(Row(2).ActiveSelf());
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, AnAllyUnderAnotherRaidersInvasionIsHelpedNotInvaded) {
    const int myGuild = 5;
    QXVantelManager::Instance().SetGuildId(myGuild);
    const struct {
        const char* name;
        int guild;
        int invader;
        // Helping needs both conditions, a shared guild and a raider other than the player.
        // Failing either one keeps the invade button, while the thief icon shows in all three
        // cases.
        bool help;
    } cases[] = {
        {"ally raided by another", myGuild, RAIDER, true},
        {"ally raided by me", myGuild, ME, false},
        {"stranger raided by another", -1, RAIDER, false},
    };
    for (const auto& c : cases) {
        OpenOn(Town(STONE_LEVEL, {{.amount = 100, .invader = c.invader}}, c.guild));
        EXPECT_EQ(Shown(Row(0), "UIButtonHelp"), c.help) << c.name;
        EXPECT_EQ(Shown(Row(0), "UIButtonInvade"), !c.help) << c.name;
        EXPECT_TRUE(Shown(Row(0), "_goThiefIcon")) << c.name;
    }
    OpenOn(Town(STONE_LEVEL, {{.amount = 100, .invader = RAIDER}}, myGuild));
    // An empty raid list is enough here, since the check is that the help button asks for the
    // status of this town and not of the player's own.
    network->Answer(STATUS_URL, R"({"hostCharacterNickname": "Target", "invade": []})");
    Tap(Row(0), "UIButtonHelp");
    StepSeconds(ANSWER_SECONDS);
    ASSERT_FALSE(network->Sent(STATUS_URL).empty());
    EXPECT_NE(network->Sent(STATUS_URL).back().url.find("targetCharacterId=901"), std::string::npos);
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, TheHaulAddsStatsAndPassButNeverExceedsTheStock) {
    // The base is 100 / 2.5 = 40. A stock of 1000 leaves it whole, while a stock of 30 cuts the
    // expected haul to 30.
    EXPECT_EQ(Info::HaulOf(2.5f, 1000).base, 40);
    EXPECT_EQ(Info::HaulOf(2.5f, 1000).expected, 40);
    EXPECT_EQ(Info::HaulOf(2.5f, 30).expected, 30);
    OpenOn(Town(STONE_LEVEL, {{.amount = 100}}));
    Tap(Row(0), "UIButtonInvade");
    Step();
    ASSERT_TRUE(InfoOpen());
    // No pass is installed, so nothing is added to the base and the extra amount stays hidden.
    EXPECT_FALSE(Shown(UIManagedPanel::Get<Info>()->GetNode(), "_goAddAmount"));
    EXPECT_TRUE(UITest::IsTextShown("The invasion takes 30 minutes."));
}

/// An invasion pass that shortens the raids by ten minutes and adds half to the haul.
struct InvadePass : PassBuffServices {
    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, vantel::BuffType buff) const override {
        if (pass != vantel::SeasonPassType::invade) {
            return 0;
        }
        constexpr float SHORTER_SECONDS = 600;
        constexpr float MORE_HAUL = 0.5F;
        // Ten minutes off 1800 seconds leaves 1200, or 20 minutes. Half of the 40 timber is 20
        // more, and 60 is still under the 100 in stock, so the cap does not hide the gain.
        return buff == vantel::BuffType::INVADE_TIME_DECREASE ? SHORTER_SECONDS
               : buff == vantel::BuffType::INVADE_REWARD_UP   ? MORE_HAUL
                                                              : 0;
    }
};

/// A pass bought while the haul shows: the raid is shorter and carries more, as a fresh opening shows it.
TEST_F(UIDemonTownInvadeUserDetailPopupTest, TheHaulAndItsTimeFollowThePassBoughtMeanwhile) {
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            OpenOn(Town(STONE_LEVEL, {{.amount = 100}}));
            Tap(Row(0), "UIButtonInvade");
            Step();
            // The panel compared is the haul popup, not the town below it, so each opening has to
            // go through the row's button.
            return *UIManagedPanel::Get<Info>();
        },
        [&] {
            user->Services().Install<PassBuffServices, InvadePass>();
            StateChanges::Note();
        },
        [&] { Step(); });
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, WithNoInvasionsLeftTheStartIsRefusedHereAndTheInfoStays) {
    OpenOn(Town(STONE_LEVEL, {{.amount = 100}}));
    Tap(Row(0), "UIButtonInvade");
    Step();
    // The raids run out after the haul popup has opened, so it is the start button that must
    // notice. It reads the counts at that moment and sends nothing.
    SetInvadesDone(3);
    Tap(UIManagedPanel::Get<Info>()->GetNode(), "_buttonInvade");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), Localization::Dev(NONE_LEFT_TEXT));
    EXPECT_TRUE(network->Sent(START_URL).empty());
    EXPECT_TRUE(InfoOpen());
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, AStartClosesTheInfoAndReloadsTheTown) {
    OpenOn(Town(STONE_LEVEL, {{.amount = 100}}));
    Tap(Row(0), "UIButtonInvade");
    Step();
    network->Answer(START_URL, R"({"invadeUuid": "raid-1"})");
    // Queued before the tap because a successful start loads the town again. This reply names the
    // player as the raider, which turns the button off although 100 of 200 is well above the
    // quarter.
    network->Answer(DETAIL_URL, Town(STONE_LEVEL, {{.amount = 100, .invader = ME}}));
    Tap(UIManagedPanel::Get<Info>()->GetNode(), "_buttonInvade");
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(START_URL).size(), 1u);
    EXPECT_FALSE(InfoOpen());
    EXPECT_TRUE(detail->ActiveInHierarchy());
    EXPECT_TRUE(Shown(Row(0), "_goThiefIcon"));
    EXPECT_EQ(Look(Row(0), "UIButtonInvade"), "button_off");
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, CountsNoListHasToldLeaveTheRefusalToTheServerAndTheTownStays) {
    (*Player::Invade::LastStatusCache)->UpdateInvadeCount(0, 0, 0, 0, false, "", false, "");
    OpenOn(Town(STONE_LEVEL, {{.amount = 100}}));
    Tap(Row(0), "UIButtonInvade");
    Step();
    // With every count and limit at zero the client cannot tell that none are left, so the request
    // goes out. The server's code 201 must then lead to the same notice as the client's own
    // refusal.
    network->Answer(START_URL, R"({"successCode": 201})");
    Tap(UIManagedPanel::Get<Info>()->GetNode(), "_buttonInvade");
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(START_URL).size(), 1u);
    EXPECT_EQ(LastNotice(), Localization::Dev(NONE_LEFT_TEXT));
    EXPECT_TRUE(detail->ActiveInHierarchy());
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, TheBarrierCountsDownAndItsEndReloadsTheTown) {
    constexpr double BARRIER_SECONDS = 90;
    OpenOn(Town(STONE_LEVEL, {{.amount = 100}}, -1, SecondsFromNow(BARRIER_SECONDS)));
    EXPECT_TRUE(Shown(detail->GetNode(), "_goBarrier"));
    const auto& countdown = *detail->GetNode().FindDescendant("_textBarrierEndTime")->GetComponent<Text>();
    // One second of the 90 has gone, so about 00:01:29 shows; the pattern must match the whole
    // text and leaves room for a few seconds more.
    EXPECT_THAT(countdown.PlainText(), testing::MatchesRegex("Barrier 00:01:2[0-9]"));
    const size_t loads = network->Sent(DETAIL_URL).size();
    // The new reply has no barrier, so the reload removes the countdown and gives it no reason to
    // load again. The count must grow by exactly one.
    network->Answer(DETAIL_URL, Town(STONE_LEVEL, {{.amount = 100}}));
    StepSeconds(BARRIER_SECONDS + ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(DETAIL_URL).size(), loads + 1);
    EXPECT_FALSE(Shown(detail->GetNode(), "_goBarrier"));
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, ARaidsTimeLeftCountsDownOnItsRowAndItsEndReloadsTheTown) {
    constexpr double RAID_SECONDS = 60;
    OpenOn(
        Town(STONE_LEVEL, {{.amount = 100, .invader = RAIDER, .invadeEnd = SecondsFromNow(RAID_SECONDS)}}));
    const auto& left = *Row(0).FindDescendant("_textInvadeTime")->GetComponent<Text>();
    EXPECT_TRUE(left.GetNode().ActiveInHierarchy());
    EXPECT_THAT(left.PlainText(), testing::MatchesRegex("00:5[0-9]"));
    const size_t loads = network->Sent(DETAIL_URL).size();
    // The reply after the raid has neither invader nor end time, so both the countdown and the
    // thief icon must go from the row.
    network->Answer(DETAIL_URL, Town(STONE_LEVEL, {{.amount = 40}}));
    StepSeconds(RAID_SECONDS + ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(DETAIL_URL).size(), loads + 1);
    EXPECT_FALSE(Shown(Row(0), "_textInvadeTime"));
    EXPECT_FALSE(Shown(Row(0), "_goThiefIcon"));
}

TEST_F(UIDemonTownInvadeUserDetailPopupTest, TheListsRowTakesTheDetailAndTheHistoryHasNone) {
    // Starts as an empty record, so a nickname or stock found in it later can only have come from
    // the detail reply.
    auto row = std::make_shared<Player::InvadeUserStatusCache>(vantel::DemonTownInvadeUserStatusDto{});
    network->Answer(DETAIL_URL, Town(STONE_LEVEL, {{.amount = 120}}));
    OpenInvadeUserDetailFromList(row, RANDOM, TARGET);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(row->ProductionCurrencies().size(), 1u);
    EXPECT_EQ(row->ProductionCurrencies().front().amount, 120);
    EXPECT_EQ(row->Nickname(), "Target");

    network->Answer(DETAIL_URL, Town(STONE_LEVEL, {{.amount = 150}}));
    OpenInvadeUserDetailFromHistory(RANDOM, TARGET);
    StepSeconds(ANSWER_SECONDS);
    // The second reply says 150, but the history route was given no row to update, so the list's
    // row keeps the 120 from before.
    EXPECT_EQ(row->ProductionCurrencies().front().amount, 120);
}

}  // namespace
}  // namespace ember
