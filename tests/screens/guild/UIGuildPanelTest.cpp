/*
 * Drives the guild window and its popups against scripted server answers, then checks what is
 * shown, which requests went out and what the player paid. A test usually scripts its routes with
 * Answer, opens the panel, acts on it and lets ANSWER_SECONDS pass before it looks. Open, Confirm
 * and a click by path step that second themselves; a click on a node, OnTabBtnClick and calls made
 * straight on a popup do not, which is how a test acts while an answer is still on its way. The
 * popups outlive their closing, so a test may hold a reference to one across PopPanel and a new
 * opening. The two shop fixtures at the end replace a shared product table, so that the server's
 * price differs from the store table's.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/options/OptionManager.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/guild/UIChangeGuildNoticePopup.h"
#include "screens/guild/UICreateGuildPopup.h"
#include "screens/guild/UIGuildBossRaidPanel.h"
#include "screens/guild/UIGuildListPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/UIGuildStoreSlot.h"
#include "screens/guild/UISelectGuildMarkPopup.h"
#include "screens/guild/ViewGuildLIstSlot.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/screens/guild/GuildTest.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SharedTables.h"
#include "ui/effects/UIModeling.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

// The paths here and in GuildTest spell this number out as well, so it cannot be changed alone.
constexpr int ME = 7;  // the character that the session plays
constexpr const char* CREATE = "/guild/7/create/";
constexpr const char* JOIN = "/guild/7/join/try";
constexpr const char* JOIN_CANCEL = "/guild/7/join/cancel";
constexpr const char* RENAME = "/guild/7/change/guildName/";
constexpr const char* MODIFY = "/guild/7/modifyInfo/";
constexpr const char* RAID_BOXES = "/guild/7/raidReward?";
constexpr const char* GUILD_RANKING = "/guild/7/rank/exp?";
// This and COST must match guildMakeCostId and guildMakeCostValue in the guildConstData table that
// GuildTest supplies, or the balances checked below no longer add up.
constexpr int64_t COST_ITEM = 100;
constexpr int COST = 500;

// A search reply with one guild in it. Equal `members` and `maxMembers` make it full, and
// `requested` turns its join button into one that cancels the request.
std::string Found(bool requested, int members, int maxMembers) {
    return R"({"guilds": [{"id": 40, "guildUuid": "g-40", "joinType": 0, "name": "Night Court", "maxMemberCount": )" +
           std::to_string(maxMembers) + R"(, "currentMemberCount": )" + std::to_string(members) +
           R"(, "exp": 120, "hasRequestedJoin": )" + (requested ? "true" : "false") + "}]}";
}

using UIGuildPanelTest = GuildTest;

// Nothing is scripted here because the GuildTest constructor already answers with no guild and an
// empty search. The store is asked for to show that the missing guild outweighs the requested tab.
TEST_F(UIGuildPanelTest, WithoutAGuildTheSearchShowsWhateverTabWasAsked) {
    Open(GuildTabType::STORE);

    EXPECT_EQ(Popup().CurTabType(), GuildTabType::SEARCH);
    EXPECT_TRUE(IsShown("selectPage"));
    EXPECT_FALSE(IsShown("infoPage"));
    EXPECT_FALSE(IsShown("storePage"));
    EXPECT_FALSE(IsShown("raidPanel"));
    EXPECT_FALSE(IsShown("tabs"));
    EXPECT_TRUE(IsShown("selectPage/emptyText"));
    ASSERT_EQ(network->Sent(SEARCH).size(), 1u);
    const std::string body = network->Sent(SEARCH)[0].body;
    // The opening sends this search itself, with an empty name. A search pressed by the player
    // with an empty field is turned down instead, as a later test checks.
    EXPECT_NE(body.find(R"("guildName":"")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("length":10)"), std::string::npos) << body;
    EXPECT_FALSE(QXVantelManager::Instance().HasGuild());
}

// The position picks the row of the ROLES table in GuildTest: 4 may edit mark, name and notice, 3
// may edit the notice alone, and 0 has no edit right.
TEST_F(UIGuildPanelTest, AMemberSeesTheInfoPageWithTheEditsOfItsPosition) {
    const struct {
        int position;
        bool markEdit;
        bool nameEdit;
        bool noticeEdit;
    } cases[] = {{4, true, true, true}, {3, false, false, true}, {0, false, false, false}};
    for (const auto& c : cases) {
        ServeMyGuild({{.characterId = ME, .position = c.position}, {.characterId = 8}});
        Open();
        SCOPED_TRACE(c.position);
        EXPECT_TRUE(IsShown("infoPage"));
        EXPECT_FALSE(IsShown("selectPage"));
        EXPECT_FALSE(IsShown("storePage"));
        EXPECT_TRUE(IsShown("tabs"));
        EXPECT_TRUE(IsShown("helpButton"));
        EXPECT_EQ(TextOf("infoPage/nameText"), "Ashen Pact");
        EXPECT_EQ(TextOf("infoPage/memberText"), "2/20");
        // The 150 points of GuildJson are past the first level's need of 100 but short of the
        // second's 300, hence level 2 and a gauge of 150/300.
        EXPECT_EQ(TextOf("infoPage/levelText"), "Lv.2");
        EXPECT_EQ(TextOf("infoPage/expGauge/label"), "150/300");
        EXPECT_EQ(TextOf("infoPage/noticeText"), "Raid at nine.");
        EXPECT_EQ(IsShown("infoPage/markEditButton"), c.markEdit);
        EXPECT_EQ(IsShown("infoPage/nameEditButton"), c.nameEdit);
        EXPECT_EQ(IsShown("infoPage/noticeEditButton"), c.noticeEdit);
        EXPECT_EQ(QXVantelManager::Instance().GuildId(), GUILD_ID);
        // Closed in each round so that the next Open reads the guild again with the next position.
        PopPanel();
    }
}

// Refused or lost before this opening showed anything, the panel says so and goes back rather than stand
// empty.
TEST_F(UIGuildPanelTest, AFirstReadRefusedOrUnansweredSaysSoAndGoesBack) {
    // Two ways to fail: the server answers with a refusal code, or the request gets no answer.
    // Both must end in the same notice.
    const std::function<void()> failures[] = {
        [this] { Answer(MY_GUILD, R"({"successCode":1000})"); },
        [this] { network->Drop(MY_GUILD); },
    };
    for (size_t each = 0; each < std::size(failures); ++each) {
        SCOPED_TRACE(each);
        failures[each]();
        Open();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        // The panel has to leave the stack by itself, which is why this loop has no PopPanel
        // between its rounds.
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    }
}

TEST_F(UIGuildPanelTest, ARefusedReloadSaysSoAndKeepsTheGuildWithNoMemberList) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Open();
    // Scripted after the opening, so the first read succeeds and the refusal meets the reload that
    // the member button asks for.
    Answer(MY_GUILD, R"({"successCode":1000})");
    Click("infoPage/memberButton");
    StepSeconds(1);

    EXPECT_TRUE(UITest::IsTextShown("That did not go through. Please try again."));
    EXPECT_TRUE(IsShown("infoPage"));
    EXPECT_FALSE(IsShown("selectPage"));
    EXPECT_EQ(TextOf("infoPage/nameText"), "Ashen Pact");
    EXPECT_TRUE(QXVantelManager::Instance().HasGuild());
    const Ref<UIGuildMemberListPopup> members = UIManagedPanel::Get<UIGuildMemberListPopup>();
    // The popup may not exist yet or may exist out of view. Both count as not shown, so the
    // pointer is tested before its node.
    EXPECT_FALSE(members && members->GetNode().ActiveInHierarchy());
}

// The needs are raised to thousands so that the grouping of digits can be seen at all; the usual
// table stops at 300.
TEST_F(UIGuildPanelTest, AGuildAtTheTopLevelShowsItsGaugeFullInGroupedFigures) {
    constexpr int PAST_THE_LAST_NEED = 4200;
    vantel::VantelStaticData::Get().SetShared(SharedTables({{"guildLevelData", R"([
        {"id": 1, "level": 1, "needExpForNextLevel": 1000, "maxGuildMemberCount": 20},
        {"id": 2, "level": 2, "needExpForNextLevel": 3000, "maxGuildMemberCount": 22},
        {"id": 3, "level": 3, "needExpForNextLevel": 3000, "maxGuildMemberCount": 24, "isMaxLevel": true}])"}}));
    // GuildJson is called directly because ServeMyGuild has no parameter for the experience.
    Answer(MY_GUILD, R"({"info": )" + GuildJson({{.characterId = ME}}, 20, PAST_THE_LAST_NEED) + "}");
    Open();
    EXPECT_EQ(TextOf("infoPage/levelText"), "Lv.3");
    // 4,200 points lie beyond the last need of 3,000. At the level marked isMaxLevel the label
    // shows the need on both sides, not 4,200/3,000.
    EXPECT_EQ(TextOf("infoPage/expGauge/label"), "3,000/3,000");
}

TEST_F(UIGuildPanelTest, TheRaidTabOpensTheRaidPanelAndEveryOtherTabClosesIt) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    // The raid tab asks for its boxes when it opens, and a refusal would send the panel back to
    // the tab before, so an empty list is served to keep it there.
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    Open(GuildTabType::DUNGEON);

    EXPECT_EQ(Popup().CurTabType(), GuildTabType::DUNGEON);
    EXPECT_TRUE(IsShown("raidPanel"));
    EXPECT_TRUE(IsShown("tabs"));
    EXPECT_TRUE(IsShown("storeTab"));
    EXPECT_FALSE(IsShown("infoPage"));
    EXPECT_FALSE(IsShown("selectPage"));
    EXPECT_FALSE(IsShown("storePage"));
    EXPECT_FALSE(IsShown("helpButton"));

    // The order matters: the store is chosen from the raid tab and the info page from the store,
    // and the check after the loop relies on the info page coming last.
    for (const GuildTabType tab : {GuildTabType::STORE, GuildTabType::INFO}) {
        Popup().OnTabBtnClick(static_cast<int>(tab));
        StepSeconds(ANSWER_SECONDS);
        EXPECT_FALSE(IsShown("raidPanel")) << static_cast<int>(tab);
    }
    EXPECT_TRUE(IsShown("infoPage"));
}

TEST_F(UIGuildPanelTest, ARaidTabWhoseBoxesTheServerRefusesSaysSoAndGoesBackToTheTabBefore) {
    // Held from the start so that the boss model can be looked at both while the raid tab is up
    // and after the panel has left it.
    const UIModeling& stage = *Templates::Instantiate<UIModeling>("UIModeling");
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    Open();
    // The store is chosen first so that the tab to go back to differs from the one that the panel
    // opened on. A fall back to the info page would then fail the test.
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::STORE));
    StepSeconds(ANSWER_SECONDS);

    Answer(RAID_BOXES, R"({"successCode": 1})");
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::DUNGEON));
    // Checked before time is stepped, while the refusal is still on its way. Without it, the later
    // check that the stage is hidden would also pass if no boss had ever been put there.
    ASSERT_FALSE(stage.GetCharacterList().empty()) << "the raid's first look shows its boss";
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(Popup().CurTabType(), GuildTabType::STORE);
    EXPECT_FALSE(IsShown("raidPanel"));
    EXPECT_TRUE(IsShown("storePage"));
    EXPECT_FALSE(stage.ActiveInHierarchy()) << "the boss goes with the raid's tab";

    // Once the boxes were heard, a later refusal keeps the raid tab.
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::DUNGEON));
    StepSeconds(ANSWER_SECONDS);
    Answer(RAID_BOXES, R"({"successCode": 1})");
    // Draws the raid panel again in place, which asks for the boxes a second time and now meets
    // the refusal.
    Popup().BossRaidPanel()->SetUI();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(Popup().CurTabType(), GuildTabType::DUNGEON);
    EXPECT_TRUE(IsShown("raidPanel"));
}

TEST_F(UIGuildPanelTest, TheManagementMenuGoesWithTheInfoPage) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    Open();
    for (const GuildTabType tab : {GuildTabType::STORE, GuildTabType::DUNGEON}) {
        SCOPED_TRACE(static_cast<int>(tab));
        // The management button sits on the info page, so each round has to return there before it
        // can press it.
        Popup().OnTabBtnClick(static_cast<int>(GuildTabType::INFO));
        Click("infoPage/managementButton");
        ASSERT_TRUE(IsShown("management"));
        Popup().OnTabBtnClick(static_cast<int>(tab));
        StepSeconds(ANSWER_SECONDS);
        EXPECT_FALSE(IsShown("management"));
    }

    // The other way out: the whole window is closed with the menu still open, and the next opening
    // must not bring the menu back.
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::INFO));
    Click("infoPage/managementButton");
    PopPanel();
    Open();
    EXPECT_FALSE(IsShown("management")) << "the window opens afresh";
}

// Either source lights the dot. Two tries with no box do, and so does one box with no try, but an
// entry whose count is 0 does not, so a reward merely being listed is not enough.
TEST_F(UIGuildPanelTest, TheRaidDotShowsATryLeftOrABoxWaiting) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    const struct {
        int tries;
        const char* boxes;
        bool dot;
    } cases[] = {{0, R"([])", false},
                 {2, R"([])", true},
                 {0, R"([{"rewardId": 101, "count": 1}])", true},
                 {0, R"([{"rewardId": 102, "count": 2}])", true},
                 {0, R"([{"rewardId": 101, "count": 0}])", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        // The number of tries stands beside "info" in the reply, not inside it, so the body is put
        // together here and not through ServeMyGuild.
        Answer(MY_GUILD, R"({"remainRaidTryCount": )" + std::to_string(c.tries) + R"(, "info": )" +
                             GuildJson({{.characterId = ME}}) + "}");
        Answer(RAID_BOXES, std::string(R"({"receivableRaidRewards": )") + c.boxes + "}");
        Open();
        // The panel's static answer and the dot component on its node are read separately, since
        // the two have to agree.
        EXPECT_EQ(UIGuildPanel::IsOnRaidRedDot(), c.dot);
        EXPECT_EQ(Below("raidDot")->GetComponent<UIReddot>()->IsRedDotOn(), c.dot);
        PopPanel();
    }
}

// Spends the one remaining try from inside the raid tab and expects the dot on the guild window to
// go out without the window being opened again. One round opens straight on the raid, the other
// reaches it from the info page.
TEST_F(UIGuildPanelTest, TheRaidDotFollowsTheRaidTabsOwnRedraws) {
    constexpr const char* PLAY = "/guild/7/playRaid/";
    constexpr double RESET_IN_SECONDS = 3600;
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    // Raises the best level to the one that the automatic clear asks for, so that the button below
    // may be used.
    user->BossRaids().SetGuildBossBestLevel(SharedData().guildConstData->guildBossAutoClearLevel);
    // A negative argument to Ago gives a time ahead, here an hour from now. A reset that had
    // already passed would make the raid tab ask for the guild again.
    const std::string resetTime = R"("nextRaidCountResetTime": ")" + Ago(-RESET_IN_SECONDS) + R"(")";
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    Answer(PLAY, R"({"remainRaidTryCount": 0, )" + resetTime + R"(, "challengeRewards": []})");
    const UIReddot& dot = *Below("raidDot")->GetComponent<UIReddot>();
    for (const bool opensOnTheRaid : {true, false}) {
        SCOPED_TRACE(opensOnTheRaid);
        // Gives the try back for the second round. Answer then repeats the box and play routes,
        // which would otherwise be hidden by this newer, shorter path.
        Answer(MY_GUILD, R"({"remainRaidTryCount": 1, )" + resetTime + R"(, "info": )" +
                             GuildJson({{.characterId = ME}}) + "}");
        Open(opensOnTheRaid ? GuildTabType::DUNGEON : GuildTabType::INFO);
        Popup().OnTabBtnClick(static_cast<int>(GuildTabType::DUNGEON));
        StepSeconds(ANSWER_SECONDS);
        EXPECT_TRUE(dot.IsRedDotOn()) << "a try is left";

        // The last try spent by the automatic clear, and its result closed.
        Popup().BossRaidPanel()->OnAutoClearBtnClick();
        Confirm();
        // Closes the result of the clear and leaves the guild window up; the PopPanel at the end
        // of the round closes the window itself.
        PopPanel();
        StepSeconds(ANSWER_SECONDS);
        EXPECT_FALSE(dot.IsRedDotOn()) << "no try and no box left";
        PopPanel();
    }
    // One play for each round: pressing the button and confirming must not send the request twice.
    EXPECT_EQ(network->Sent(PLAY).size(), 2u);
}

TEST_F(UIGuildPanelTest, TheRaidTabFollowsAScoreRecordedWhileItIsInView) {
    ServeMyGuild({{.characterId = ME}});
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    constexpr double SCORE = 12345;
    // The three callbacks put the panel up on the raid tab, change the state without touching the
    // panel, and give the server time to answer.
    ember::ExpectFollowsTheState(
        []() -> UIManagedPanel& { return *PushPanel<UIGuildPanel>(GuildTabType::DUNGEON); },
        [this] { user->BossRaids().ClearGuildBossRaid(BossRaidType::GUILD_RAID_1, SCORE); },
        [this] { StepSeconds(ANSWER_SECONDS); });
}

TEST_F(UIGuildPanelTest, ARaidReloadAnsweredAfterTheRaidWasLeftLeavesTheTopBarAsItStands) {
    // The bar has to be created before UITopBar::Instance is used on the next line.
    Templates::Instantiate("UITopBar");
    const Node& bar = *UITopBar::Instance().GetNode().FindDescendant("RootObj");
    ServeMyGuild({{.characterId = ME}});
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    Open();
    // Reads the label anew at each call, so the same lambda serves before and after every change
    // of tab.
    const auto title = [&bar] { return bar.FindDescendant("NameText")->GetComponent<Text>()->GetText(); };
    const std::string guildTitle = title();
    // The reset lies an hour ahead, so this first visit to the raid has no cause to reload the
    // guild and simply shows the raid's own title.
    Answer(MY_GUILD, R"({"nextRaidCountResetTime": ")" + Ago(-3600) + R"(", "info": )" +
                         GuildJson({{.characterId = ME}}) + "}");
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::DUNGEON));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_NE(title(), guildTitle) << "the raid's own bar";
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::INFO));
    // Checked with no time stepped: leaving the raid must put the title back at once, not when
    // some answer arrives.
    EXPECT_EQ(title(), guildTitle);
    // Now the reset lies an hour in the past. The SetUI below loads that into the panel, so the
    // next visit to the raid starts a reload.
    Answer(MY_GUILD, R"({"nextRaidCountResetTime": ")" + Ago(3600) + R"(", "info": )" +
                         GuildJson({{.characterId = ME}}) + "}");
    Popup().SetUI(GuildTabType::INFO);
    StepSeconds(ANSWER_SECONDS);

    // The tries' reset has passed, so the raid tab asks for the guild again; the store is chosen meanwhile.
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::DUNGEON));
    // Follows the raid click with no step between, so the reload's answer arrives when the store
    // is already in view and must not bring back the raid's title.
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::STORE));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(title(), guildTitle);

    // And the window is closed meanwhile.
    Popup().OnTabBtnClick(static_cast<int>(GuildTabType::DUNGEON));
    PopPanel();
    StepSeconds(ANSWER_SECONDS);
    // The late answer finds the window closed. Redrawing the raid then would put the bar up over
    // whatever screen the player has gone to.
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(UIGuildPanelTest, AReloadOfTheClosedWindowAsOtherScreensAskForPutsUpNoTopBar) {
    Templates::Instantiate("UITopBar");
    const Node& bar = *UITopBar::Instance().GetNode().FindDescendant("RootObj");
    ServeMyGuild({{.characterId = ME}});
    Answer(RAID_BOXES, R"({"receivableRaidRewards": []})");
    Open(GuildTabType::DUNGEON);
    PopPanel();

    // As a donation made from the new players' event asks of it.
    Popup().SetUI(GuildTabType::INFO);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(bar.ActiveSelf());
}

// The reply lists rank 2 before rank 1 on purpose: a list that sorted by rank would put Ash Choir
// first and fail the check on the first name.
TEST_F(UIGuildPanelTest, TheManagementMenusGuildListShowsTheRankingInTheServersOrder) {
    ServeMyGuild({{.characterId = ME}});
    Answer(GUILD_RANKING, R"({"rankList": [
        {"guildId": 40, "rank": 2, "guildName": "Night Court", "score": 320, "maxMemberCount": 24,
         "currentMemberCount": 9},
        {"guildId": 41, "rank": 1, "guildName": "Ash Choir", "score": 50, "maxMemberCount": 20,
         "currentMemberCount": 20, "guildMarks": [{"markId": 1, "colorId": 2}, {"markId": 0, "colorId": 0},
         {"markId": 3, "colorId": 1}]}]})");
    Open();
    Click("infoPage/managementButton");
    ASSERT_TRUE(IsShown("management/guildList"));
    Click("management/guildList");

    const Ref<UIGuildListPopup> list = UIManagedPanel::Get<UIGuildListPopup>();
    ASSERT_TRUE(list && list->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(IsShown("management"));
    ASSERT_EQ(list->Guilds().size(), 2u);
    EXPECT_EQ(list->Guilds()[0].guildName, "Night Court");
    // Night Court comes without "guildMarks" in the reply, yet its entry must still hold three
    // marks so that each layer has something to draw.
    EXPECT_EQ(list->Guilds()[0].guildMarks.size(), 3u) << "a guild without marks draws mark 0 on each layer";
    std::vector<std::string> levels;
    for (const ViewGuildLIstSlot* row : list->GetNode().GetComponentsInChildren<ViewGuildLIstSlot>()) {
        // Rows that are not in view are left out, so the levels compared are those that the player
        // sees.
        if (row->GetNode().ActiveInHierarchy()) {
            levels.push_back(row->GetNode().FindDescendant("_textLevel")->GetComponent<Text>()->GetText());
        }
    }
    // The level is worked out from the score by the guild level table: 320 is past the 300 that
    // leads to level 3, while 50 is short of the first 100.
    EXPECT_EQ(levels, (std::vector<std::string>{"Lv.3", "Lv.1"}));
    EXPECT_FALSE(list->GetNode().FindDescendant("_goEmptyGuide")->ActiveSelf());

    // The same popup is opened a second time with an empty ranking. Its two guilds from before
    // have to go and the empty guide has to appear.
    Answer(GUILD_RANKING, R"({"rankList": []})");
    PopPanel();
    // The menu closed when the list opened, so it must be opened again to reach the entry.
    Click("infoPage/managementButton");
    Click("management/guildList");
    EXPECT_TRUE(list->Guilds().empty());
    EXPECT_TRUE(list->GetNode().FindDescendant("_goEmptyGuide")->ActiveSelf());
}

TEST_F(UIGuildPanelTest, ARefusedGuildListSaysSoAndLeavesTheManagementMenuInView) {
    ServeMyGuild({{.characterId = ME}});
    Answer(GUILD_RANKING, R"({"successCode": 1})");
    Open();
    Click("infoPage/managementButton");
    Click("management/guildList");
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    const Ref<UIGuildListPopup> list = UIManagedPanel::Get<UIGuildListPopup>();
    EXPECT_FALSE(list && list->GetNode().ActiveInHierarchy());
    // Unlike a list that arrives, which closes the menu, a refused one leaves it open so that the
    // player can try again from there.
    EXPECT_TRUE(IsShown("management"));
}

// Checks the two places separately, since the info page and the list rows each write their own
// count: 1 of 1,500 on the page and 1,200 of 2,000 in the row.
TEST_F(UIGuildPanelTest, TheMemberCountsOfMyGuildAndOfTheGuildListAreGrouped) {
    ServeMyGuild({{.characterId = ME}}, 1500);
    Answer(GUILD_RANKING,
           R"({"rankList": [{"guildId": 40, "rank": 1, "guildName": "Night Court", "score": 320,
                                            "maxMemberCount": 2000, "currentMemberCount": 1200}]})");
    Open();
    EXPECT_EQ(TextOf("infoPage/memberText"), "1/1,500");
    Click("infoPage/managementButton");
    Click("management/guildList");
    const Ref<UIGuildListPopup> list = UIManagedPanel::Get<UIGuildListPopup>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetNode().FindDescendant("_textMemberCount")->GetComponent<Text>()->GetText(),
              "1,200/2,000");
}

TEST_F(UIGuildPanelTest, ASearchedGuildsMemberCountIsGrouped) {
    // Scripted before Open, because the opening's own search is what lists this guild.
    Answer(SEARCH, Found(false, 1200, 1500));
    Open();
    EXPECT_EQ(TextOf("_textMemberCount"), "1,200/1,500");
}

// Being full is judged from the counts in the search reply, 20 of 20, so the refusal costs no
// request. The second half lists the same guild with a request pending.
TEST_F(UIGuildPanelTest, AFullGuildIsRefusedAtHomeAndAPendingRequestIsCancelledWithoutAsking) {
    Answer(SEARCH, Found(false, 20, 20));
    Answer(JOIN, R"({"successCode": 0})");
    Answer(JOIN_CANCEL, R"({"successCode": 0})");
    Open();
    EXPECT_EQ(TextOf("_textJoinState"), "Joins at once");
    Click("_buttonJoin");
    EXPECT_EQ(LastNotice(), "There is no room for more members.");
    EXPECT_TRUE(network->Sent(JOIN).empty());

    Answer(SEARCH, Found(true, 3, 20));
    // The new reply is seen only after another search, and a search needs a name, so one is typed
    // first.
    TypeSearch("Ash");
    Click("selectPage/searchButton");
    EXPECT_EQ(TextOf("_buttonJoin/label"), "Cancel Request");
    Click("_buttonJoin");
    // Joining asks for confirmation, as the tests below show by calling Confirm. Cancelling sends
    // its request on the first press.
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_EQ(network->Sent(JOIN_CANCEL).size(), 1u);
}

TEST_F(UIGuildPanelTest, ARefusedSearchSaysSoAndKeepsTheGuildsListed) {
    Answer(SEARCH, Found(false, 3, 20));
    Open();
    Answer(SEARCH, R"({"successCode": 1})");
    TypeSearch("Ash");
    Click("selectPage/searchButton");

    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // The empty text belongs to an answer with no guilds in it. After a refusal the row from the
    // opening's search must still be there to press.
    EXPECT_FALSE(IsShown("selectPage/emptyText")) << "a refusal is not a search that found nothing";
    EXPECT_TRUE(IsShown("selectPage/list/_buttonJoin"));
}

TEST_F(UIGuildPanelTest, ASearchWithoutANameAsksForOneAndSendsNothing) {
    Answer(SEARCH, Found(false, 3, 20));
    Open();
    // The opening has already sent a search, so the count is compared with this figure and not
    // with zero.
    const size_t searches = network->Sent(SEARCH).size();
    Click("selectPage/searchButton");
    EXPECT_EQ(LastNotice(), "Please enter a name.");
    EXPECT_EQ(network->Sent(SEARCH).size(), searches);
}

// The row stays listed after each refusal, which lets the loop press the same button again with
// the next code.
TEST_F(UIGuildPanelTest, AJoinRefusalShowsItsNoticeAndAnAcceptedOneShowsTheGuild) {
    const struct {
        int code;
        const char* notice;
    } refusals[] = {
        {2,
         "You cannot join or found a guild yet: leave your guild first, or wait an hour after leaving one."},
        {3, "That guild is full."}};
    Answer(SEARCH, Found(false, 3, 20));
    Open();
    for (const auto& refusal : refusals) {
        Answer(JOIN, R"({"successCode": )" + std::to_string(refusal.code) + "}");
        // The first press brings up the question and Confirm agrees to it; the join request goes
        // out after that.
        Click("_buttonJoin");
        Confirm();
        EXPECT_EQ(LastNotice(), refusal.notice);
        EXPECT_TRUE(IsShown("selectPage"));
    }
    Answer(JOIN, R"({"successCode": 0})");
    // Until here the server says that the player has no guild. The guild is served before the
    // accepted join because the panel reads it again after the answer.
    ServeMyGuild({{.characterId = ME}, {.characterId = 8, .position = 4}});
    Click("_buttonJoin");
    Confirm();
    EXPECT_TRUE(IsShown("infoPage"));
    // The lock on input is shared by all screens, so one left behind by the join would stop the
    // player from pressing anything.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIGuildPanelTest, AJoinThatTheServerRefusesForAnyOtherReasonSaysSo) {
    // Too many requests waiting, or an earlier one rejected: the row stays as it was.
    Answer(SEARCH, Found(false, 3, 20));
    Answer(JOIN, R"({"successCode": 1})");
    Open();
    Click("_buttonJoin");
    Confirm();
    // Code 1 has no wording of its own, unlike 2 and 3 in the test above, so the general notice is
    // shown.
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(IsShown("selectPage"));
}

TEST_F(UIGuildPanelTest, AJoinOrItsCancelFromASearchListsThatSearchAgain) {
    Answer(SEARCH, Found(false, 3, 20));
    Open();
    TypeSearch("Night");
    Click("selectPage/searchButton");
    Answer(JOIN, R"({"successCode": 0})");
    // From here on the search reports the request as pending. The list drawn after the join
    // therefore has a cancel button, and the second press below cancels instead of joining again.
    Answer(SEARCH, Found(true, 3, 20));
    Click("_buttonJoin");
    Confirm();
    Click("_buttonJoin");
    const std::vector<HttpRequest> searches = network->Sent(SEARCH);
    ASSERT_EQ(searches.size(), 4u) << "the opening's, the typed one's, and one after each answer";
    // Starts at 1 because the opening's search carries no name. The later ones must all repeat
    // "Night", or the player would lose the search that was typed.
    for (size_t each = 1; each < searches.size(); ++each) {
        EXPECT_NE(searches[each].body.find(R"("guildName":"Night")"), std::string::npos)
            << searches[each].body;
    }
    EXPECT_EQ(network->Sent(JOIN_CANCEL).size(), 1u);
}

// Adds the steps of founding a guild to the guild fixture: Create plays them through the popup and
// SentName reads back what reached the server.
class UICreateGuildPopupTest : public GuildTest {
protected:
    // Opens the popup for founding, types the name, presses the button and agrees to the price if
    // asked. The popup is left as the outcome leaves it, so a caller that expects a refusal closes
    // it itself.
    void Create(const std::string& name) {
        const Ref<UICreateGuildPopup> popup = PushPanel<UICreateGuildPopup>(UICreateGuildPopup::CREATE);
        popup->GetNode().FindDescendant("nameField")->GetComponent<TextInput>()->SetText(name);
        popup->OnClickCreate();
        StepSeconds(ANSWER_SECONDS);
        // A name or balance turned down at home brings up no question, and Confirm would then fail
        // its own check, so it is called only when there is one.
        if (UIConfirmPopupManager::GetNowConfirmPopup()) {
            Confirm();
        }
    }

    // Gives the whole body of the latest founding request, not just the name in it, or an empty
    // string if none was sent.
    std::string SentName() const {
        const auto sent = network->Sent(CREATE);
        return sent.empty() ? "" : sent.back().body;
    }
};

TEST_F(UICreateGuildPopupTest, ANameIsFilteredThenCheckedBeforeAnythingIsSent) {
    // Holds the full price, so that a case which sends nothing was stopped by its name and not by
    // a lack of funds.
    user->Items().SetItem(COST_ITEM, COST);
    // The server refuses every name that reaches it. The price is then never taken, and each case
    // starts from the same balance.
    Answer(CREATE, R"({"successCode": 4})");
    const struct {
        const char* typed;
        const char* sent;  // null: refused at home with 10098
    } cases[] = {{"A", nullptr},   {"Ab", "Ab"},
                 {"A b", nullptr}, {"Ab\xF0\x9F\x98\x80", "Ab"},
                 {"Ab!", nullptr}, {"A\xF0\x9F\x98\x80", "A"}};
    // An emoji is dropped from the name, so "Ab" followed by one goes out as "Ab". A space or an
    // exclamation mark is not dropped but makes the whole name refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = network->Sent(CREATE).size();
        Create(c.typed);
        if (!c.sent) {
            EXPECT_EQ(network->Sent(CREATE).size(), before);
            EXPECT_EQ(LastNotice(),
                      "This name cannot be used.\nUse letters and numbers only, with no spaces.");
        } else {
            ASSERT_EQ(network->Sent(CREATE).size(), before + 1);
            // The closing quote is part of the text looked for, so a name sent with something
            // still attached to its end does not match.
            EXPECT_NE(SentName().find(std::string(R"("guildName":")") + c.sent + "\""), std::string::npos);
        }
        PopPanel();
    }
}

TEST_F(UICreateGuildPopupTest, ThePlayerAgreesToThePriceBeforeAnythingIsSent) {
    user->Items().SetItem(COST_ITEM, COST);
    const Ref<UICreateGuildPopup> popup = PushPanel<UICreateGuildPopup>(UICreateGuildPopup::CREATE);
    popup->GetNode().FindDescendant("nameField")->GetComponent<TextInput>()->SetText("Embers");
    popup->OnClickCreate();
    StepSeconds(ANSWER_SECONDS);

    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(confirm);
    const Text* question = confirm->GetNode().FindDescendant("MessageText")->GetComponent<Text>();
    // Only the start is compared, up to the name; the price that follows is left to the wording of
    // the message.
    EXPECT_THAT(question->GetText(), testing::StartsWith("Found the guild Embers for "));
    EXPECT_TRUE(network->Sent(CREATE).empty());
}

TEST_F(UICreateGuildPopupTest, TheFoundingIsPaidOnlyWhenTheServerAcceptsIt) {
    // One short of the price, 499 of 500: the attempt must end at home with no request sent.
    user->Items().SetItem(COST_ITEM, COST - 1);
    Create("Embers");
    EXPECT_TRUE(network->Sent(CREATE).empty());

    user->Items().SetItem(COST_ITEM, COST);
    const struct {
        int code;
        const char* notice;
    } refusals[] = {
        {2,
         "You cannot join or found a guild yet: leave your guild first, or wait an hour after leaving one."},
        {4, "That name is already taken."},
        {5,
         "That text is not allowed: a name takes 2 to 12 letters or digits, and no text may hold a forbidden "
         "word."},
        {1, "That did not go through. Please try again."}};
    // For each refusal the balance must still be 500 and the popup still open. A price taken on
    // sending rather than on acceptance would show here.
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.code);
        Answer(CREATE, R"({"successCode": )" + std::to_string(refusal.code) + "}");
        Create("Embers");
        EXPECT_EQ(LastNotice(), refusal.notice);
        EXPECT_EQ(user->Items().GetItemCount(COST_ITEM), COST);
        EXPECT_TRUE(UIManagedPanel::Get<UICreateGuildPopup>()->ActiveInHierarchy());
        PopPanel();
    }

    Answer(CREATE, R"({"successCode": 0})");
    ServeMyGuild({{.characterId = ME, .position = 4}});
    // Puts the guild window beneath the popup, so that when the accepted founding closes the popup
    // the info page is what remains in view.
    Open();
    Create("Embers");
    EXPECT_EQ(user->Items().GetItemCount(COST_ITEM), 0);
    EXPECT_FALSE(UIManagedPanel::Get<UICreateGuildPopup>()->ActiveInHierarchy());
    EXPECT_TRUE(IsShown("infoPage"));
    // The request must also carry a mark and its colours, although the test picked none.
    const std::string body = SentName();
    EXPECT_NE(body.find(R"("markIds":[)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("colorIds":[)"), std::string::npos) << body;
}

TEST_F(UICreateGuildPopupTest, ARandomMarkTakesOnePlaceOfEachLayerAndAColourForEach) {
    // The marks are random, so a single draw could pass by luck; twenty make an index out of range
    // likely to show.
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<int> marks = UICreateGuildPopup::RandomGuildMark();
        const std::vector<int> colors = UICreateGuildPopup::RandomGuildMarkColor();
        ASSERT_EQ(marks.size(), 3u);
        ASSERT_EQ(colors.size(), 3u);
        const GuildMarkMap map = GuildMarkPicture::BuildMarkMap();
        for (int layer = 0; layer < 3; ++layer) {
            // Each mark is an index into the places of its own layer, so it must stay below that
            // layer's size. The colours of all three layers share the one Color list.
            EXPECT_LT(marks[layer],
                      static_cast<int>(map.at(static_cast<vantel::GuildMarkType>(layer)).size()));
            EXPECT_LT(colors[layer], static_cast<int>(map.at(vantel::GuildMarkType::Color).size()));
        }
    }
}

/// The guild store of a second-level guild. The server prices its products in the shared table, here
/// apart from the store table's prices (100, 300 and 1,000), and sells the third from the third level.
class GuildStoreTest : public GuildTest {
protected:
    // Must equal the costKey of the products below, or the purchases would be paid from another
    // item.
    static constexpr int64_t GUILD_COIN = 20001;
    static constexpr const char* PURCHASE = "/guild/7/purchase/shop";

    // The products are handed to GuildTest, whose WithGuildTables adds its role, level and cost
    // tables only under keys not yet taken. The store's table therefore stands beside them.
    GuildStoreTest() : GuildTest({{"guildShopProductData", PRODUCTS}}) {}

    // Gives the rows in view in the order of the panel's children, which the tests take as the
    // order on screen and index into. The pointers belong to the panel.
    static std::vector<const UIGuildStoreSlot*> ShownRows() {
        std::vector<const UIGuildStoreSlot*> rows;
        for (const UIGuildStoreSlot* row : Popup().GetNode().GetComponentsInChildren<UIGuildStoreSlot>()) {
            if (row->GetNode().ActiveInHierarchy()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static std::string PriceOf(const UIGuildStoreSlot& row) {
        return row.GetNode().FindDescendant("CostText")->GetComponent<Text>()->GetText();
    }

    // The sorting orders run against the ids, and the third product has the lowest order but needs
    // level 3. A list in table order, or one sorted without regard to locks, thus gives a
    // different result.
    static constexpr const char* PRODUCTS = R"([
        {"id": 1, "productId": 17010, "costKey": 20001, "costValue": 150, "isService": true, "minGuildLevel": 1,
         "sortingOrder": 2, "maxPurchaseCount": 5, "purchaseResetType": 1},
        {"id": 2, "productId": 17020, "costKey": 20001, "costValue": 350, "isService": true, "minGuildLevel": 1,
         "sortingOrder": 1, "maxPurchaseCount": 3, "purchaseResetType": 2},
        {"id": 3, "productId": 17030, "costKey": 20001, "costValue": 1200, "isService": true, "minGuildLevel": 3,
         "sortingOrder": 0, "maxPurchaseCount": 1, "purchaseResetType": 3}])";
};

TEST_F(GuildStoreTest, RowsShowTheServersPricesInOrderWithWhatTheLevelLocksLast) {
    ServeMyGuild({{.characterId = ME}});
    Open(GuildTabType::STORE);

    EXPECT_TRUE(IsShown("storePage"));
    EXPECT_FALSE(IsShown("infoPage"));
    EXPECT_FALSE(IsShown("selectPage"));
    const std::vector<const UIGuildStoreSlot*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> prices;
    std::vector<bool> locks;
    for (const UIGuildStoreSlot* row : rows) {
        prices.push_back(PriceOf(*row));
        locks.push_back(row->GetNode().FindDescendant("lock")->ActiveSelf());
    }
    // The guild's 150 points make it level 2, so the third product is locked and goes last in
    // spite of its sorting order of 0. The open ones follow theirs: 350 has order 1 and 150 has
    // order 2.
    EXPECT_EQ(prices, (std::vector<std::string>{"350", "150", "1,200"}));
    EXPECT_EQ(locks, (std::vector<bool>{false, false, true}));
}

TEST_F(GuildStoreTest, TheLocksFollowTheGuildsLevelThoughTheInfoPageWasNeverShown) {
    // Exactly the second level's need of 300, which is already enough for level 3.
    constexpr int THIRD_LEVEL_EXP = 300;
    Answer(MY_GUILD, R"({"info": )" + GuildJson({{.characterId = ME}}, 20, THIRD_LEVEL_EXP) + "}");
    // Opens straight on the store, so the level has to come from the guild's data and cannot
    // depend on the info page having been drawn first.
    Open(GuildTabType::STORE);

    const std::vector<const UIGuildStoreSlot*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Popup().GuildLevel(), 3);
    EXPECT_EQ(PriceOf(*rows[0]), "1,200") << "the guild's level sells it, so it is sorted with the rest";
    for (const UIGuildStoreSlot* row : rows) {
        EXPECT_FALSE(row->GetNode().FindDescendant("lock")->ActiveSelf());
    }
}

TEST_F(GuildStoreTest, APurchaseCostsThePriceThatTheRowShows) {
    ServeMyGuild({{.characterId = ME}});
    Answer(PURCHASE, "{}");
    UserInfoManager::Instance().Items().SetItem(GUILD_COIN, 1000);
    Open(GuildTabType::STORE);

    // The second row is the product at 150. This click on a node does not step time, hence the
    // step on the next line.
    Click(ShownRows()[1]->GetNode().FindDescendant("BuyBtn"));
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIStoreConfirmPopup> confirm = UIManagedPanel::Get<UIStoreConfirmPopup>();
    ASSERT_TRUE(confirm && confirm->GetNode().ActiveInHierarchy());
    EXPECT_EQ(confirm->GetNode().FindDescendant("CostText")->GetComponent<Text>()->GetText(), "150");
    Click(confirm->GetNode().FindDescendant("ConfirmBtn"));
    StepSeconds(ANSWER_SECONDS);

    ASSERT_EQ(network->Sent(PURCHASE).size(), 1u);
    // 1,000 less the 150 shown leaves 850. A charge at the store table's 100 would leave 900.
    EXPECT_EQ(UserInfoManager::Instance().Items().GetItemCount(GUILD_COIN), Decimal(850));
}

TEST_F(GuildStoreTest, TheRowsFollowTheCoinsHeldWhileTheStoreIsInView) {
    ServeMyGuild({{.characterId = ME}});
    // `heldBefore` is set before the panel opens and `make` runs while it is in view, so the panel
    // can learn of the change only from the coins themselves.
    struct Change {
        const char* what;
        int heldBefore;
        std::function<void()> make;
    };
    ItemRules& items = UserInfoManager::Instance().Items();
    // Both changes cross the prices of 150 and 350: the first goes from 100 to 1,100 coins, the
    // second from 1,000 to 100. The rows therefore have something to redraw in each direction.
    const std::vector<Change> changes = {
        {"coins drop in the fight behind it", 100,
         [&] { items.AddItemCount(GUILD_COIN, 1000, LogSourceType::item_use); }},
        {"coins are spent elsewhere", 1000, [&] { items.UseItem(GUILD_COIN, 900, LogSourceType::item_use); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        items.SetItem(GUILD_COIN, Decimal(change.heldBefore));
        ember::ExpectFollowsTheState(
            []() -> UIManagedPanel& { return *PushPanel<UIGuildPanel>(GuildTabType::STORE); }, change.make,
            [this] { StepSeconds(ANSWER_SECONDS); });
    }
}

/// The covenant's blood shop, whose server prices its amethysts at 150 where the store table says 200.
class BloodShopTest : public GuildTest {
protected:
    static constexpr int64_t AMETHYSTS = 20010;
    // Must equal the costKey of the product below, as AMETHYSTS must equal its productId.
    static constexpr int64_t BLOOD_ESSENCE = 20003;
    // This path does not lie below the guild's own, so the guild info route does not cover it.
    static constexpr const char* PURCHASE = "/covenant/7/purchase/shop";

    BloodShopTest() : GuildTest({{"bloodShopProductData", PRODUCTS}}) {}

    static constexpr const char* PRODUCTS = R"([
        {"id": 1, "productId": 20010, "costKey": 20003, "costValue": 150, "isService": true, "minGuildLevel": 0,
         "sortingOrder": 1, "maxPurchaseCount": 10, "purchaseResetType": 1, "mailBundleIds": []}])";
};

TEST_F(BloodShopTest, APurchaseShowsAndCostsTheServersPrice) {
    ServeMyGuild({{.characterId = ME}});
    Answer(PURCHASE, "{}");
    UserInfoManager::Instance().Items().SetItem(BLOOD_ESSENCE, 1000);
    Open();
    const Ref<UIStoreConfirmPopup> confirm = PushPanel<UIStoreConfirmPopup>();
    // The popup is given the product directly, without going through a shop screen, so this checks
    // the popup's own choice of price.
    confirm->SetUI(AMETHYSTS);
    EXPECT_EQ(confirm->GetNode().FindDescendant("CostText")->GetComponent<Text>()->GetText(), "150");
    Click(confirm->GetNode().FindDescendant("ConfirmBtn"));
    StepSeconds(ANSWER_SECONDS);

    ASSERT_EQ(network->Sent(PURCHASE).size(), 1u);
    // 1,000 less the server's 150 leaves 850; the store table's 200 would leave 800.
    EXPECT_EQ(UserInfoManager::Instance().Items().GetItemCount(BLOOD_ESSENCE), Decimal(850));
}

TEST_F(UIGuildPanelTest, TheMarkEditorSendsItsPlacesOnceAndLeavesThePanelOpen) {
    constexpr const char* MARK = "/guild/7/change/mark/";
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Answer(MARK, "{}");
    Open();
    Click("infoPage/markEditButton");
    UISelectGuildMarkPopup& editor = *UIManagedPanel::Get<UISelectGuildMarkPopup>();
    ASSERT_TRUE(editor.GetNode().ActiveInHierarchy());
    // Gives layer 1 colour 2. The guild's colours are 2, 0 and 1, so the save must send 2, 2 and 1
    // with the marks unchanged at 1, 0 and 3.
    editor.RefreshColorUI(1, 2);

    // A second tap while the first is on its way.
    editor.OnConfirmBtnClick();
    editor.OnConfirmBtnClick();
    StepSeconds(ANSWER_SECONDS);

    // The second tap must be swallowed while the first save is unanswered. A second request would
    // also bring a second answer, which could close the panel below the editor.
    ASSERT_EQ(network->Sent(MARK).size(), 1u);
    const std::string body = network->Sent(MARK)[0].body;
    EXPECT_NE(body.find(R"("markIds":[1,0,3],"colorIds":[2,2,1])"), std::string::npos) << body;
    EXPECT_FALSE(editor.GetNode().ActiveInHierarchy());
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
}

TEST_F(UIGuildPanelTest, ARefusedMarkSaysSoAndKeepsTheEditorOpenOnTheChoice) {
    constexpr const char* MARK = "/guild/7/change/mark/";
    constexpr int DECO = 1;
    constexpr int NEW_COLOR = 3;
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Answer(MARK, R"({"successCode": 6})");
    Open();
    Click("infoPage/markEditButton");
    UISelectGuildMarkPopup& editor = *UIManagedPanel::Get<UISelectGuildMarkPopup>();
    editor.RefreshColorUI(DECO, NEW_COLOR);
    editor.OnConfirmBtnClick();
    StepSeconds(ANSWER_SECONDS);

    EXPECT_TRUE(UITest::IsTextShown("That did not go through. Please try again."));
    ASSERT_TRUE(editor.GetNode().ActiveInHierarchy());
    // The guild itself still has colour 0 on this layer, so finding 3 shows that the refusal did
    // not reset the editor to the saved mark.
    EXPECT_EQ(editor.ColorIndexs()[DECO], NEW_COLOR);
}

TEST_F(UIGuildPanelTest, AMarkSavesLateAnswerLeavesTheEditorOpenedSinceAlone) {
    constexpr const char* MARK = "/guild/7/change/mark/";
    constexpr int DECO = 1;
    constexpr int NEW_COLOR = 3;
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Answer(MARK, "{}");
    Open();
    Click("infoPage/markEditButton");
    UISelectGuildMarkPopup& editor = *UIManagedPanel::Get<UISelectGuildMarkPopup>();

    // Saved, left and opened again before the answer comes.
    editor.OnConfirmBtnClick();
    PopPanel();
    PushPanel<UISelectGuildMarkPopup>();
    editor.RefreshColorUI(DECO, NEW_COLOR);
    StepSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(editor.GetNode().ActiveInHierarchy()) << "the first save's answer closed the new editor";
    EXPECT_EQ(editor.ColorIndexs()[DECO], NEW_COLOR);

    // The new opening saves its own choice.
    editor.OnConfirmBtnClick();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(MARK).size(), 2u);
    const std::string body = network->Sent(MARK)[1].body;
    // The guild's colours 2, 0 and 1 with the new 3 in the middle: the second request holds the
    // choice made after reopening.
    EXPECT_NE(body.find(R"("colorIds":[2,3,1])"), std::string::npos) << body;
    EXPECT_FALSE(editor.GetNode().ActiveInHierarchy());
}

/// The options of a layer row that wear the selection frame in view.
std::vector<int> FramedOptions(const Node& row) {
    std::vector<int> framed;
    const std::vector<Node*> options = row.FindDescendant("parts")->Children();
    for (size_t each = 0; each < options.size(); ++each) {
        const Node* frame = options[each]->FindDescendant("UI_Fx_Universal_Loop2");
        // An option may have no frame node at all, so the pointer is tested before its state.
        if (frame && frame->ActiveInHierarchy()) {
            framed.push_back(static_cast<int>(each));
        }
    }
    return framed;
}

TEST_F(UIGuildPanelTest, EachOpenLayerRowOfTheMarkEditorFramesItsChoiceAlone) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Open();
    Click("infoPage/markEditButton");
    const Node& editor = UIManagedPanel::Get<UISelectGuildMarkPopup>()->GetNode();
    const Node& background = *editor.FindDescendant("background");
    const Node& deco = *editor.FindDescendant("deco");
    // The background row is open from the start, and its frame is on the guild's first mark, 1.
    EXPECT_EQ(FramedOptions(background), std::vector{1});

    Click(deco.FindDescendant("selectButton"));
    EXPECT_EQ(FramedOptions(deco), std::vector{0}) << "the guild's own decoration";
    Click(deco.FindDescendant("parts")->Children()[2]);
    EXPECT_EQ(FramedOptions(deco), std::vector{2});

    // Opening one row folds up the other. The background still frames its choice of 1, while the
    // decoration row, left on 2, shows no frame.
    Click(background.FindDescendant("selectButton"));
    EXPECT_EQ(FramedOptions(background), std::vector{1});
    EXPECT_TRUE(FramedOptions(deco).empty());
}

TEST_F(UIGuildPanelTest, TheDonationDotComesBackAtTheDayBoundaryWhetherOrNotThePanelIsOpen) {
    constexpr double DAY_CHECK_SECONDS = 6;
    ServeMyGuild({{.characterId = ME}});
    // Sets the server clock explicitly before the timer starts, so that the jump of a day below is
    // measured from a known time.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::Instance().StartInitTimer();
    for (const bool staysOpen : {true, false}) {
        SCOPED_TRACE(staysOpen);
        Open();
        Click("infoPage/donationButton");
        // The flag is true once the donation button has been pressed and false again after the day
        // turns, so false is the state in which the dot is due.
        ASSERT_TRUE(UIGuildPanel::IsOnDonationRedDot);
        PopPanel();
        // The first PopPanel closed what the donation button opened. This one closes the guild
        // window as well, for the round in which the day turns with no panel open.
        if (!staysOpen) {
            PopPanel();
        }
        // A whole day ahead crosses exactly one midnight whatever the hour at which the test runs.
        TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
        StepSeconds(DAY_CHECK_SECONDS);
        EXPECT_FALSE(UIGuildPanel::IsOnDonationRedDot);
        // False in both rounds: in one the test closed the window, in the other the new day must.
        // That is also why no PopPanel ends the round.
        EXPECT_EQ(Popup().GetNode().ActiveInHierarchy(), false)
            << "an open guild window closes for the new day";
    }
}

TEST_F(UIGuildPanelTest, TheNoticeIsDrawnAsItsWriterTypedIt) {
    std::string guild = GuildJson({{.characterId = ME, .position = 4}}, 20);
    // Holds markup that the text widget could take as its own, with one tag left unclosed. It has
    // no quotes or backslashes, so it can go into the JSON unescaped.
    const std::string typed = "<b>Raid</b> at <color=red>nine";
    guild.replace(guild.find("Raid at nine."), std::string_view("Raid at nine.").size(), typed);
    Answer(MY_GUILD, R"({"info": )" + guild + "}");
    Open();

    EXPECT_EQ(Below("infoPage/noticeText")->GetComponent<Text>()->PlainText(), typed);
}

TEST_F(UIGuildPanelTest, ATranslationAnsweredAfterTheWindowWasOpenedAgainLeavesTheNoticeAsWritten) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Answer("/translate/", R"({"successCode": 0, "translatedMessage": "Raid um neun."})");
    Open();
    // Presses the node and steps no time, so the translation is still on its way when the window
    // closes. Its answer arrives in the second that the next Open steps.
    Click(Below("infoPage/translateButton"));
    PopPanel();
    Open();

    EXPECT_EQ(TextOf("infoPage/noticeText"), "Raid at nine.");
    EXPECT_TRUE(IsShown("infoPage/translateButton"));
}

TEST_F(UIGuildPanelTest, ARefusedTranslationSaysSoAndOffersTheButtonAgain) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Answer("/translate/", R"({"successCode": 1})");
    Open();
    Click("infoPage/translateButton");

    EXPECT_EQ(TextOf("infoPage/noticeText"), "Raid at nine.");
    // Asks just that some notice appeared; its wording is not fixed by this test.
    EXPECT_FALSE(LastNotice().empty()) << "the button went and nothing was said";
    EXPECT_TRUE(IsShown("infoPage/translateButton"));
}

TEST_F(UIGuildPanelTest, ARenameAndANoticeKeepTheGuildAndReloadIt) {
    user->Items().SetItem(COST_ITEM, COST);
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Open();
    Answer(RENAME, R"({"successCode": 0})");
    Answer(MODIFY, R"({"successCode": 0})");

    Click("infoPage/nameEditButton");
    // Renaming uses the same popup class as founding and costs the same, so the 500 held at the
    // start must all be gone after the confirmed rename.
    const Ref<UICreateGuildPopup> rename = UIManagedPanel::Get<UICreateGuildPopup>();
    rename->GetNode().FindDescendant("nameField")->GetComponent<TextInput>()->SetText("Cinders");
    rename->OnClickCreate();
    StepSeconds(ANSWER_SECONDS);
    Confirm();
    ASSERT_EQ(network->Sent(RENAME).size(), 1u);
    EXPECT_EQ(user->Items().GetItemCount(COST_ITEM), 0);

    Click("infoPage/noticeEditButton");
    const Ref<UIChangeGuildNoticePopup> notice = UIManagedPanel::Get<UIChangeGuildNoticePopup>();
    // The editor starts from the present notice, not from an empty field.
    EXPECT_EQ(notice->GetNode().FindDescendant("noticeField")->GetComponent<TextInput>()->GetText(),
              "Raid at nine.");
    notice->GetNode().FindDescendant("noticeField")->GetComponent<TextInput>()->SetText("Raid at ten!");
    notice->OnClickModify();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(MODIFY).size(), 1u);
    const std::string body = network->Sent(MODIFY)[0].body;
    // The request carries the join type along with the notice. It must be the guild's own 1, so
    // that editing the text does not change how others join.
    EXPECT_NE(body.find(R"("joinType":1)"), std::string::npos) << body;
    EXPECT_NE(body.find("Raid at ten!"), std::string::npos) << body;
    EXPECT_FALSE(notice->ActiveInHierarchy());
}

TEST_F(UIGuildPanelTest, ANoticeAnsweredAfterItsPopupWasLeftClosesNothingElse) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Open();
    Answer(MODIFY, R"({"successCode": 0})");
    Click("infoPage/noticeEditButton");
    // Saved and left with no step between, so the answer finds the popup gone. Closing whatever is
    // on top at that moment would take the guild window.
    UIManagedPanel::Get<UIChangeGuildNoticePopup>()->OnClickModify();
    PopPanel();
    StepSeconds(ANSWER_SECONDS);

    ASSERT_EQ(network->Sent(MODIFY).size(), 1u);
    EXPECT_TRUE(Popup().ActiveInHierarchy()) << "the guild window stays where the player left the notice";
}

TEST_F(UIGuildPanelTest, ARefusedNoticeKeepsThePopupOpenWithTheTypedText) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Open();
    Click("infoPage/noticeEditButton");
    const Ref<UIChangeGuildNoticePopup> notice = UIManagedPanel::Get<UIChangeGuildNoticePopup>();
    // One reference serves the whole loop because the popup has to stay open through both
    // refusals.
    TextInput& field = *notice->GetNode().FindDescendant("noticeField")->GetComponent<TextInput>();
    const struct {
        const char* answer;
        const char* notice;
    } refusals[] = {{R"({"successCode": 5})",
                     "That text is not allowed: a name takes 2 to 12 letters or digits, and no text may hold "
                     "a forbidden word."},
                    {R"({"successCode": 6})", "That did not go through. Please try again."}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.answer);
        Answer(MODIFY, refusal.answer);
        // Typed again in each round, so the check at the end of the round does not depend on what
        // the round before left behind.
        field.SetText("Raid at ten!");
        notice->OnClickModify();
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), refusal.notice);
        EXPECT_TRUE(notice->ActiveInHierarchy());
        EXPECT_EQ(field.GetText(), "Raid at ten!");
    }
}

// The notice editor reopened before the last save was answered shows the notice that the save stored: saving
// what it showed would put the old notice back.
TEST_F(UIGuildPanelTest, TheNoticeEditorReopenedBeforeASaveIsAnsweredShowsTheSavedNotice) {
    ServeMyGuild({{.characterId = ME, .position = 4}});
    Open();
    Answer(MODIFY, R"({"successCode": 0})");
    Click("infoPage/noticeEditButton");
    const Ref<UIChangeGuildNoticePopup> notice = UIManagedPanel::Get<UIChangeGuildNoticePopup>();
    ASSERT_TRUE(notice);
    Node* fieldNode = notice->GetNode().FindDescendant("noticeField");
    ASSERT_NE(fieldNode, nullptr);
    ASSERT_NE(fieldNode->GetComponent<TextInput>(), nullptr);
    TextInput& field = *fieldNode->GetComponent<TextInput>();
    field.SetText("Raid at ten!");
    // The save is sent here, the popup is left and the editor is opened again, all before any time
    // passes.
    notice->OnClickModify();
    PopPanel();
    Click(Below("infoPage/noticeEditButton"));
    std::string saved = GuildJson({{.characterId = ME, .position = 4}});
    const std::string before = "Raid at nine.";
    // The text must be found: with no match, std::string::replace would be given npos as its
    // position and throw.
    saved.replace(saved.find(before), before.size(), "Raid at ten!");
    // Scripted before time moves, so that the reload which follows the save reads the new notice.
    Answer(MY_GUILD, R"({"info": )" + saved + "}");
    // Two seconds, one for the answer to the save and one for the reload that it starts.
    StepSeconds(ANSWER_SECONDS * 2);

    ASSERT_EQ(TextOf("infoPage/noticeText"), "Raid at ten!");
    // The panel may close the reopened editor or refresh it. Both are accepted; what must not
    // happen is an open editor that still holds the old text.
    if (notice->ActiveInHierarchy()) {
        EXPECT_EQ(field.GetText(), "Raid at ten!");
    }
}

}  // namespace
}  // namespace ember
