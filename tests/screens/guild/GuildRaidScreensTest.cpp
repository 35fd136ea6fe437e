/*
 * Checks four guild screens, namely the raid's result popup, its reward boxes, the raid tab and
 * the donation popup, plus a refused ranking. The result tests pass rewards straight in, while the
 * others load a guild through GuildCalls from a scripted server and then open the screen. The
 * screens share that session state, so a test changes it either with a new answer and a reload or
 * by setting a value directly, and then looks at the nodes, the player's items and the requests
 * sent. Where one test runs several cases, the state of one case carries over to the next.
 */
#include <gmock/gmock.h>

#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/guild/UIGuildBossRaidPanel.h"
#include "screens/guild/UIGuildBossRaidResultPopup.h"
#include "screens/guild/UIGuildDonationPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/UIGuildRaidRankingInfoPopup.h"
#include "screens/guild/UIGuildRaidRewardPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/GuildRows.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr int64_t COIN = 20001;
constexpr int64_t GOLD = 100;
constexpr int64_t FARMING_STAGE = 10030050;

// Works without a server: the popup gets its score and rewards as arguments, and a listener
// gathers the stages it asks to enter in `selected`.
class GuildRaidResultPopupTest : public UITest {
protected:
    GuildRaidResultPopupTest() {
        shared = UseShippedTables();
        user->Stages().SetPrevAdventureStageId(FARMING_STAGE);
        UIEventManager::Register(
            UIEventType::EVENT_STAGE_SELECT, user.Get(),
            [this](const StageSelectEventData& data) { selected.push_back(data.StageId); });
    }

    Ref<UIGuildBossRaidResultPopup> Show(double score, std::vector<vantel::GuildRaidRewardUnitDto> rewards,
                                         float timeLimit = 60) {
        Edit(shared->guildConstData, [&](auto& guild) { guild.guildBossResultTimeLimit = timeLimit; });
        Ref<UIGuildBossRaidResultPopup> popup = UIManagedPanel::Get<UIGuildBossRaidResultPopup>();
        popup->GetNode().SetActive(true);
        popup->SetUI(GameVariables::GuildBossRaidStageId1, score, std::move(rewards));
        return popup;
    }

    int ShownSlots(const UIGuildBossRaidResultPopup& popup) const {
        int shown = 0;
        for (const Node* slot : popup.GetNode().FindDescendant("TrsUIItemSlotHolder")->Children()) {
            shown += slot->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    std::vector<int64_t> selected;
};

TEST_F(GuildRaidResultPopupTest, TheWholeScoreIsKeptShownAndSetBesideTheBest) {
    Ref<UIGuildBossRaidResultPopup> popup = Show(87.9, {});
    StepSeconds(3);
    // 87.9 is shown and stored as 87: the fraction is cut off, since rounding would give 88.
    EXPECT_EQ(WordsOf("ScoreText", &popup->GetNode()), "87");
    EXPECT_DOUBLE_EQ(user->BossRaids().GetBestBossRaidScore(BossRaidType::GUILD_RAID_1), 87);
    EXPECT_EQ(WordsOf("BestScoreText", &popup->GetNode()), "87") << "the best includes this fight";

    // A lower score in the same popup: the best stays 87 and is not replaced by 40.
    Show(40, {});
    StepSeconds(3);
    EXPECT_EQ(WordsOf("BestScoreText", &popup->GetNode()), "87");
}

TEST_F(GuildRaidResultPopupTest, ALateGameScoreStaysWithinItsLines) {
    // The damage of a fight against the last levels' bosses, whose hit points reach 1e29.
    Ref<UIGuildBossRaidResultPopup> popup = Show(1.58e29, {});
    StepSeconds(3);
    for (const char* line : {"ScoreText", "BestScoreText"}) {
        const Text& text = *popup->GetNode().FindDescendant(line)->GetComponent<Text>();
        EXPECT_FALSE(text.IsCutOff()) << line << " reads " << text.PlainText();
    }
}

TEST_F(GuildRaidResultPopupTest, TheRewardsAreGrantedAndShownInAsManySlotsAsThereAreRewards) {
    const std::vector<vantel::GuildRaidRewardUnitDto> five(5, {.currencyKey = COIN, .currencyValue = 10});
    Ref<UIGuildBossRaidResultPopup> popup = Show(1, five);
    // Five rewards of the same item keep five slots of their own, while the item count adds them
    // up: 5 times 10 makes 50.
    EXPECT_EQ(ShownSlots(*popup), 5);
    EXPECT_EQ(user->Items().GetItemCount(COIN), Decimal(50));

    Show(1, {{.currencyKey = COIN, .currencyValue = 1}, {.currencyKey = GOLD, .currencyValue = 7}});
    EXPECT_EQ(ShownSlots(*popup), 2) << "slots beyond the rewards hide";
    EXPECT_EQ(user->Items().GetItemCount(GOLD), Decimal(7));
}

TEST_F(GuildRaidResultPopupTest, TheCountdownOrTheConfirmLeavesForTheAdventureOnce) {
    Ref<UIGuildBossRaidResultPopup> popup = Show(1, {}, 0.1f);
    // With a limit of 0.1 the popup is still open at 3.1 seconds and has left by 3.4, so the count
    // begins only after about three seconds.
    StepSeconds(3.1);
    EXPECT_TRUE(selected.empty());
    StepSeconds(0.3);
    EXPECT_THAT(selected, testing::ElementsAre(FARMING_STAGE));
    EXPECT_FALSE(popup->ActiveInHierarchy());

    selected.clear();
    popup = Show(1, {}, 1);
    // The tap comes at 3.2 seconds, and the limit of 1 would run out near 4. The two seconds after
    // the tap go past that point, so a countdown still running would add a second entry to
    // `selected`.
    StepSeconds(3.2);
    Tap("ConfirmBtn", &popup->GetNode());
    StepSeconds(2);
    EXPECT_THAT(selected, testing::ElementsAre(FARMING_STAGE)) << "no second leave when the count would end";
}

constexpr const char* REWARD_URL = "/guild/7/raidReward?";
constexpr const char* RECEIVE_URL = "/guild/7/raidReward/receive/";
constexpr const char* PLAY_URL = "/guild/7/playRaid/";
constexpr const char* MY_GUILD_URL = "/guild/7/";
constexpr const char* RANKING_URL = "/guild/7/rank/raid?";
constexpr const char* REFUSED_TEXT = "That did not go through. Please try again.";
constexpr double NOTICE_GONE_SECONDS = 5;
// The reset time lies in 2999, so no test meets a passed reset unless it sets a time of its own.
constexpr const char* MY_GUILD = R"({"info":{"id":3,"guildUuid":"g"},"remainRaidTryCount":2,
    "nextRaidCountResetTime":"2999-01-01T00:00:00Z",
    "currentRewardStatus":[{"rewardId":101,"totalCount":4,"maxCount":10}]})";

/// The raid's reward boxes over a scripted server, for a member of guild 3.
class GuildRaidRewardPopupTest : public PanelSessionTest<UIGuildRaidRewardPopup> {
protected:
    // The base class sets up the session and `user` exists before this body runs, so the guild is
    // known before any popup opens.
    GuildRaidRewardPopupTest() {
        network->Answer(MY_GUILD_URL, MY_GUILD);
        Await(Guild().AsyncGetMyGuildInfo());
    }

    static GuildCalls& Guild() { return QXVantelManager::Instance().Of<GuildCalls>(); }

    void Open(const std::string& boxes) {
        // The answer has to be in place before the push, because the popup asks for its boxes as
        // it opens; the half second lets them arrive.
        network->Answer(REWARD_URL, boxes);
        PushPanel<UIGuildRaidRewardPopup>();
        StepSeconds(0.5);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(GuildRaidRewardPopupTest, EachKindShowsWhatWaitsAndTheGuildsCountOfTheDay) {
    Open(R"({"receivableRaidRewards":[{"rewardId":101,"count":1},{"rewardId":101,"count":3}]})");
    // Id 101 comes twice, with 1 and then 3. The later count replaces the earlier one; adding them
    // would show 4.
    EXPECT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textAmount"), "3 to open")
        << "the later entry counts";
    EXPECT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textTodayCount"), "Guild today: 4/10");
    EXPECT_EQ(TextOf("_viewUncommonGuildRaidRewardBoxSlot/_textAmount"), "None to open");
    // The guild's status list has an entry for 101 only, so the other kind falls back to 0 of 0.
    EXPECT_EQ(TextOf("_viewUncommonGuildRaidRewardBoxSlot/_textTodayCount"), "Guild today: 0/0");
    EXPECT_TRUE(Guild().HasReceivableRaidBox());

    Node* row = Popup().GetNode().FindDescendant("_viewUncommonGuildRaidRewardBoxSlot");
    // A tap on the button rather than a call to its handler. With nothing waiting it ends in a
    // notice, and no request to receive is sent.
    Input::InjectTap(RectTransform::Of(*row->FindDescendant("UIButtonReward")).WorldRect().Center());
    Step();
    EXPECT_TRUE(UITest::IsTextShown("There is nothing to claim."));
    EXPECT_TRUE(network->Sent(RECEIVE_URL).empty());
}

TEST_F(GuildRaidRewardPopupTest, TheOpenPopupFollowsTheBoxesThatTheServerGives) {
    Open(R"({"receivableRaidRewards":[{"rewardId":101,"count":3}]})");
    ASSERT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textAmount"), "3 to open");

    network->Answer(REWARD_URL, R"({"receivableRaidRewards":[{"rewardId":101,"count":5}]})");
    // Asks through the session and not through the popup, so the new count can reach the text only
    // if the open popup follows that state.
    Await(Guild().AsyncGetRaidReward(3));
    Step();

    EXPECT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textAmount"), "5 to open");
}

TEST_F(GuildRaidRewardPopupTest, ARefusedLookAtTheBoxesSaysSoAndKeepsThoseLastHeard) {
    Open(R"({"receivableRaidRewards":[{"rewardId":101,"count":3}]})");
    network->Answer(REWARD_URL, R"({"successCode":1000})");
    (void)Popup().AsyncRefreshUI();
    StepSeconds(0.5);

    EXPECT_TRUE(UITest::IsTextShown("That did not go through. Please try again."));
    // A refused reload leaves the last good list alone, in the popup as well as in GuildCalls.
    // This differs from a refused first load, which has no earlier list to fall back on.
    EXPECT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textAmount"), "3 to open");
    EXPECT_TRUE(Guild().HasReceivableRaidBox());
}

TEST_F(GuildRaidRewardPopupTest, HeapsOfBoxesAreGrouped) {
    network->Answer(MY_GUILD_URL, R"({"info":{"id":3,"guildUuid":"g"},"remainRaidTryCount":2,
        "nextRaidCountResetTime":"2999-01-01T00:00:00Z",
        "currentRewardStatus":[{"rewardId":101,"totalCount":1500,"maxCount":2000}]})");
    // The constructor already loaded a guild with 4 of 10, so the larger numbers need a load of
    // their own before the popup opens.
    Await(Guild().AsyncGetMyGuildInfo());
    Open(R"({"receivableRaidRewards":[{"rewardId":101,"count":2500}]})");
    EXPECT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textAmount"), "2,500 to open");
    EXPECT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textTodayCount"), "Guild today: 1,500/2,000");
}

TEST_F(GuildRaidRewardPopupTest, OpeningAKindSumsWhatItsBoxesHeldByItem) {
    Open(R"({"receivableRaidRewards":[{"rewardId":102,"count":3}]})");
    network->Answer(RECEIVE_URL, R"({"receivedRewards":[{"rewardId":102,"count":3,"rewardCurrencies":[
        {"currencyKey":20001,"currencyValue":100},{"currencyKey":100,"currencyValue":50},
        {"currencyKey":20001,"currencyValue":100}]}]})");
    // Set before the claim, so that the next look at the boxes finds none left.
    network->Answer(REWARD_URL, R"({"receivableRaidRewards":[]})");
    Popup().OnClickReceive(vantel::GuildRaidBoxType::UncommonBox);
    StepSeconds(1);
    // The boxes held item 20001 twice with 100 each, which makes 200, and item 100 once with 50.
    EXPECT_EQ(user->Items().GetItemCount(COIN), Decimal(200));
    EXPECT_EQ(user->Items().GetItemCount(GOLD), Decimal(50));
    EXPECT_FALSE(Guild().HasReceivableRaidBox());
    EXPECT_EQ(TextOf("_viewUncommonGuildRaidRewardBoxSlot/_textAmount"), "None to open");
}

TEST_F(GuildRaidRewardPopupTest, ARefusedOpeningShowsANoticeAndNoEmptyResult) {
    Open(R"({"receivableRaidRewards":[{"rewardId":102,"count":3}]})");
    network->Answer(RECEIVE_URL, R"({"successCode":1000})");
    Popup().OnClickReceive(vantel::GuildRaidBoxType::UncommonBox);
    StepSeconds(1);
    EXPECT_TRUE(UITest::IsTextShown("That did not go through. Please try again."));
    const Ref<UIBulkUpgradeResultPopup> grid = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    EXPECT_FALSE(grid && grid->GetNode().ActiveInHierarchy());
    EXPECT_EQ(TextOf("_viewUncommonGuildRaidRewardBoxSlot/_textAmount"), "3 to open");
}

TEST_F(GuildRaidRewardPopupTest, ARefusedReloadShowsNoBoxes) {
    // The refused answer also carries three boxes, and they must not be taken over: the success
    // code decides.
    Open(R"({"successCode":1000,"receivableRaidRewards":[{"rewardId":101,"count":3}]})");
    EXPECT_EQ(TextOf("_viewNormalGuildRaidRewardBoxSlot/_textAmount"), "None to open");
    EXPECT_FALSE(Guild().HasReceivableRaidBox());
}

// An opening refused has nothing to show: it says so and closes, as the boss raids' rankings do.
TEST_F(GuildRaidRewardPopupTest, ARefusedFirstLookAtTheRewardsOrTheRankingSaysSoAndCloses) {
    Open(R"({"successCode":1000})");
    EXPECT_EQ(LastNotice(), REFUSED_TEXT);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    // Waits until the first notice has gone. Otherwise the check after the ranking could be met by
    // the old notice, as both have the same words.
    StepSeconds(NOTICE_GONE_SECONDS);
    ASSERT_EQ(LastNotice(), "");

    network->Answer(RANKING_URL, R"({"successCode":1000})");
    UIGuildRaidRankingInfoPopup& ranking = *UIManagedPanel::Get<UIGuildRaidRankingInfoPopup>();
    // The popup is told which raid it is for before it is pushed, since its request goes out on
    // opening.
    ranking.InitBeforeOpenPanel(BossRaidType::GUILD_RAID_1);
    PushPanel(ranking);
    StepSeconds(0.5);
    ASSERT_FALSE(network->Sent(RANKING_URL).empty());
    EXPECT_EQ(LastNotice(), REFUSED_TEXT);
    EXPECT_FALSE(ranking.ActiveInHierarchy());
}

/// The raid tab of the guild window, for a member of guild 3 with two tries.
class GuildBossRaidPanelTest : public GuildRaidRewardPopupTest {
protected:
    GuildBossRaidPanelTest() {
        Templates::Instantiate("UIModeling");
        network->Answer(REWARD_URL, R"({"receivableRaidRewards":[]})");
        // The tab is built below the stack's node and is not pushed, so tests open and close it
        // themselves and the stack's contents do not include it.
        panel = Templates::Instantiate<UIGuildBossRaidPanel>("UIGuildBossRaidPanel",
                                                             &UIPanelStackManager::Instance().GetNode());
    }

    void Open(int tries) {
        // Sets the tries directly, over the 2 that the base class loaded, before the tab reads
        // them. This Open hides the base class's Open for a box list.
        Guild().SetRemainRaidTryCount(tries);
        panel->Open();
        StepSeconds(0.5);
    }

    static bool IsShownIn(const Node& root, std::string_view name) {
        const Node* node = root.FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    /// How often the guild itself was asked for; its path begins every other guild path.
    size_t GuildLoads() const {
        // "/guild/7/playRaid/" contains the guild path as well but does not end with it, so only
        // the guild's own loads remain.
        return std::ranges::count_if(network->Sent(MY_GUILD_URL), [](const HttpRequest& request) {
            return request.url.ends_with(MY_GUILD_URL);
        });
    }

    Ref<UIGuildBossRaidPanel> panel;
};

TEST_F(GuildBossRaidPanelTest, WithNoTryLeftNeitherWayInSendsAnything) {
    user->BossRaids().SetGuildBossBestLevel(9);
    Open(0);
    panel->OnEnterBtnClick();
    EXPECT_TRUE(UITest::IsTextShown(Localization::Dev(TextId{9659})));
    panel->OnAutoClearBtnClick();
    EXPECT_TRUE(network->Sent(PLAY_URL).empty());
    EXPECT_EQ(panel->GetNode().FindDescendant("_textTryCount")->GetComponent<Text>()->PlainText(),
              "Entries left: 0");
}

TEST_F(GuildBossRaidPanelTest, TheLastTryEntersTheRaid) {
    std::vector<int64_t> entered;
    UIEventManager::Register(
        UIEventType::EVENT_STAGE_SELECT, panel.Get(),
        [&entered](const StageSelectEventData& data) { entered.push_back(data.StageId); });
    // One is the smallest number of tries that lets the player in, and entering shows itself as a
    // stage-select event.
    Open(1);
    panel->OnEnterBtnClick();
    EXPECT_EQ(entered, std::vector<int64_t>{GameVariables::GuildBossRaidStageId1});
}

TEST_F(GuildBossRaidPanelTest, TheWaysInLookOnWithATryLeftAndAPassedResetIsAskedForOnce) {
    constexpr double AHEAD_HOURS = 5;
    constexpr double PASSED_HOURS = -1;
    // Half a second, given in hours. It falls inside the 2.5 seconds that each pass steps, so the
    // reset passes while the tab is open.
    constexpr double PASSING_HOURS = 0.5 / 3600;
    user->BossRaids().SetGuildBossBestLevel(9);
    const auto resetIn = [](double hours) {
        // Adds the hours to Korean time and takes off 9, which gives the UTC time of the reset:
        // 12:00 in Korea plus 5 hours, less 9, is 08:00 UTC, or 17:00 in Korea.
        return TimeManager::ServerTimeKstNow().AddHours(hours).AddHours(-9).ToString("o");
    };
    // A reset still ahead causes no reload. One that passed an hour ago and one that passes in
    // view cause exactly one each.
    const struct {
        int tries;
        double storedResetHours;
        bool lookOn;
        size_t reloads;
    } cases[] = {{0, AHEAD_HOURS, false, 0},
                 {1, AHEAD_HOURS, true, 0},
                 {2, PASSED_HOURS, true, 1},
                 {2, PASSING_HOURS, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tries);
        // In each pass the server names a reset five hours ahead, so one reload settles a passed
        // reset and gives no ground for another.
        network->Answer(MY_GUILD_URL, R"({"remainRaidTryCount":)" + std::to_string(c.tries) +
                                          R"(,"nextRaidCountResetTime":")" + resetIn(AHEAD_HOURS) +
                                          R"(","info":{"id":3,"guildUuid":"g"}})");
        // Put in after the answer is scripted and without a load, so that the tab opens on the
        // stored time and not on the server's.
        Guild().SetNextRaidCountResetTime(resetIn(c.storedResetHours));
        // The request log keeps growing through the passes and holds the constructor's load, so
        // only the difference counts.
        const size_t before = GuildLoads();
        Open(c.tries);
        StepSeconds(2);
        for (const char* button : {"EnterBtn", "AutoClearBtn"}) {
            const UIButton& look = *panel->GetNode().FindDescendant(button)->GetComponent<UIButton>();
            EXPECT_EQ(look.TargetImage->GetSprite().Name() != look.TabOffSpriteName, c.lookOn) << button;
        }
        EXPECT_TRUE(IsShownIn(panel->GetNode(), "_textRemainTime")) << "the reset ahead, once known";
        EXPECT_EQ(GuildLoads() - before, c.reloads);
        panel->Close();
    }
}

TEST_F(GuildBossRaidPanelTest, TheAutomaticClearShowsOnlyFromTheGuildsLevel) {
    // Read from the tables so that the boundary is tested at the level they give: one below hides
    // the button, the level itself shows it.
    const int level = SharedData().guildConstData->guildBossAutoClearLevel;
    const struct {
        int best;
        bool shown;
    } cases[] = {{0, false}, {level - 1, false}, {level, true}};
    for (const auto& c : cases) {
        user->BossRaids().SetGuildBossBestLevel(c.best);
        Open(2);
        EXPECT_EQ(IsShownIn(panel->GetNode(), "AutoClearBtn"), c.shown) << "best level " << c.best;
    }
}

TEST_F(GuildBossRaidPanelTest, TheAutomaticClearResendsTheBestAndGrantsWhatTheServerPays) {
    user->BossRaids().SetGuildBossBestLevel(7);
    user->BossRaids().SetBestGuildBossDamagePercent(40);
    user->BossRaids().SetBossRaidScore(BossRaidType::GUILD_RAID_1, 1234, 0);
    Open(2);
    network->Answer(
        PLAY_URL,
        R"({"remainRaidTryCount":1,"challengeRewards":[{"currencyKey":20001,"currencyValue":30}]})");
    // The automatic clear sends the stored level 7, the stored 40 percent and the score handed in.
    // The percentage and the score travel as text with twelve decimals, so 40 becomes
    // "40.000000000000".
    Await(panel->AsyncPlayRaid(GameVariables::GuildBossRaidStageId1, 1234));
    const std::vector<HttpRequest> sent = network->Sent(PLAY_URL);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(sent[0].body.find(R"("bossLevel":7)"), std::string::npos);
    EXPECT_NE(sent[0].body.find(R"("damagePercent":"40.000000000000")"), std::string::npos);
    EXPECT_NE(sent[0].body.find(R"("score":"1234.000000000000")"), std::string::npos);
    EXPECT_EQ(user->Items().GetItemCount(COIN), Decimal(30));
    EXPECT_EQ(Guild().RemainRaidTryCount(), 1);
    EXPECT_DOUBLE_EQ(user->BossRaids().GetBestBossRaidScore(BossRaidType::GUILD_RAID_1), 1234)
        << "no score written";
}

TEST_F(GuildBossRaidPanelTest, TheRewardButtonsDotFollowsTheBoxesThatWait) {
    // The dot is tied to an option, so it is turned on first; the second case then checks that the
    // dot goes out once no box waits.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    const struct {
        const char* boxes;
        bool dot;
    } cases[] = {{R"([{"rewardId":102,"count":1}])", true}, {R"([])", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        network->Answer(REWARD_URL, std::string(R"({"receivableRaidRewards":)") + c.boxes + "}");
        Open(2);
        const Node& dot = *panel->GetNode().FindDescendant("reddot");
        EXPECT_EQ(dot.ActiveInHierarchy() && dot.GetComponent<UIReddot>()->IsRedDotOn(), c.dot);
    }
}

TEST_F(GuildBossRaidPanelTest, AGuildInfoWithoutAGuildClosesTheGuildWindowWithWhatIsOpenOverIt) {
    // An answer with guild id 0 that is not a refusal means the player has no guild. The window
    // and the popup over it both have to leave the stack.
    network->Answer(MY_GUILD_URL, R"({"info":{"id":0,"guildUuid":""}})");
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    PushPanel(*UIManagedPanel::Get<UIGuildPanel>());
    PushPanel<UIGuildRaidRewardPopup>();
    Step();
    ASSERT_EQ(stack.GetLastPanel(), UIManagedPanel::Get<UIGuildRaidRewardPopup>().Get());

    Await(panel->AsyncRefreshUI());
    EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(GuildBossRaidPanelTest, ARefusedGuildInfoSaysSoAndKeepsTheGuildWindow) {
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    const Ref<UIGuildPanel> guild = UIManagedPanel::Get<UIGuildPanel>();
    ASSERT_TRUE(guild);
    PushPanel(*guild);
    Step();
    // This answer has no guild in it either, but it is a refusal: it says nothing about
    // membership, so the window stays.
    network->Answer(MY_GUILD_URL, R"({"successCode":3})");

    Await(panel->AsyncRefreshUI());
    EXPECT_EQ(stack.GetLastPanel(), guild.Get());
    EXPECT_EQ(LastNotice(), REFUSED_TEXT);
}

TEST_F(GuildBossRaidPanelTest, AResetThatPassesOnTheTabIsAskedForOnceThoughRefused) {
    constexpr double PASSING_HOURS = 0.5 / 3600;
    // Since the reload is refused, the stored reset stays in the past. A tab that asked again
    // whenever it saw a passed reset would send request after request during these 5.5 seconds;
    // one is allowed.
    network->Answer(MY_GUILD_URL, R"({"successCode":3})");
    Guild().SetNextRaidCountResetTime(
        TimeManager::ServerTimeKstNow().AddHours(PASSING_HOURS).AddHours(-9).ToString("o"));
    const size_t before = GuildLoads();
    Open(2);
    StepSeconds(5);
    EXPECT_EQ(GuildLoads() - before, 1U);
    EXPECT_TRUE(panel->ActiveInHierarchy());
}

constexpr const char* DONATE_URL = "/guild/7/donate/v2";
constexpr int64_t BLUE_GEM = 101;

/// Three advertised steps, the first made, and blue-gem steps of 100, 200 and 300, none made.
constexpr const char* DONATING_GUILD = R"({"info":{"id":3,"guildUuid":"g"},"currentDonationStatus":[
    {"id":1,"costType":1,"costId":0,"costValue":0,"rewardIds":[20001],"rewardValues":[10],"hasDonated":true},
    {"id":2,"costType":1,"costId":0,"costValue":0,"rewardIds":[20001],"rewardValues":[10],"hasDonated":true},
    {"id":3,"costType":1,"costId":0,"costValue":0,"rewardIds":[20001],"rewardValues":[10],"hasDonated":true},
    {"id":4,"costType":2,"costId":101,"costValue":100,"rewardIds":[20001],"rewardValues":[10]},
    {"id":5,"costType":2,"costId":101,"costValue":200,"rewardIds":[20001,100],"rewardValues":[20,5]},
    {"id":6,"costType":2,"costId":101,"costValue":300,"rewardIds":[20001],"rewardValues":[30]},
    {"id":7,"costType":2,"costId":102,"costValue":50,"rewardIds":[20001,100],"rewardValues":[5]}]})";

class GuildDonationPopupTest : public PanelSessionTest<UIGuildDonationPopup> {
protected:
    GuildDonationPopupTest() {
        network->Answer("/guild/7/", DONATING_GUILD);
        Await(QXVantelManager::Instance().Of<GuildCalls>().AsyncGetMyGuildInfo());
        user->Flags().SetIsGuildDonationBluegemBatch(true);
        PushPanel<UIGuildDonationPopup>();
        Step();
    }

    static vantel::DonationStatusDto FirstBlueGemStep() {
        // The steps are grouped by the id of what they cost. The first under 101 is the step of
        // 100 gems, returned by value.
        return QXVantelManager::Instance().Of<GuildCalls>().CurrentDonationStatusMap()->at(101).front();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(GuildDonationPopupTest, ABatchPricesAndShowsEveryStepLeftAndIsPaidOnlyInFull) {
    // The three steps left cost 100, 200 and 300 and pay 10, 20 and 30 coins, which gives the 600
    // here and the 60 below.
    EXPECT_EQ(TextOf("blueGem/_textPrice"), "600");
    EXPECT_EQ(TextOf("blueGem/_textDonation"), "Donations left 3/3");
    EXPECT_TRUE(IsShown("blueGem/_goCheck"));
    EXPECT_NE(WordsBelow("blueGem/rewards").find("60"), std::string::npos) << "the steps' coins summed";

    // A time ahead of the server's clock silences the confirm question, so the clicks below go
    // straight on to the donation.
    user->Flags().SaveNeedGuildDonationConfirmPopUpTime(BLUE_GEM,
                                                        TimeManager::ServerTimeTick() + 1'000'000'000);
    // One gem short of the batch's 600. No smaller part of the batch, such as the step of 100, may
    // be made instead.
    user->Items().SetItem(BLUE_GEM, 599);
    Popup().OnClickDonation(false, true, FirstBlueGemStep());
    EXPECT_TRUE(network->Sent(DONATE_URL).empty()) << "short of gems";

    user->Items().SetItem(BLUE_GEM, 600);
    network->Answer(DONATE_URL, R"({"rewardIds":[20001,100],"rewardValues":[60,5]})");
    Popup().OnClickDonation(false, true, FirstBlueGemStep());
    StepSeconds(0.5);
    const std::vector<HttpRequest> sent = network->Sent(DONATE_URL);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].body, R"({"costType":2,"costId":101,"isBatch":1})");
    EXPECT_EQ(user->Items().GetItemCount(BLUE_GEM), Decimal(0));
    EXPECT_EQ(user->Items().GetItemCount(COIN), Decimal(60));
}

TEST_F(GuildDonationPopupTest, WithTheBatchOffARowOffersItsNextStepAlone) {
    user->Flags().SetIsGuildDonationBluegemBatch(false);
    Popup().RefreshUI();
    EXPECT_EQ(TextOf("blueGem/_textPrice"), "100");
    EXPECT_FALSE(IsShown("blueGem/_goCheck"));
    EXPECT_TRUE(IsShown("blueGem/rewards/first"));
    EXPECT_FALSE(IsShown("blueGem/rewards/second"));
    EXPECT_EQ(TextOf("redGem/_textPrice"), "50");
    // Step 7 lists the reward ids 20001 and 100 with a single value of 5; ids and values pair up
    // by position.
    EXPECT_FALSE(IsShown("redGem/rewards/second")) << "a reward without its count is not shown";
}

TEST_F(GuildDonationPopupTest, ARefusedDonationSpendsAndGrantsNothing) {
    user->Flags().SaveNeedGuildDonationConfirmPopUpTime(BLUE_GEM,
                                                        TimeManager::ServerTimeTick() + 1'000'000'000);
    user->Items().SetItem(BLUE_GEM, 600);
    // The refusal carries 60 coins as well, and they must not be granted. The 600 gems would cover
    // the batch, so it is the server that stops it.
    network->Answer(DONATE_URL, R"({"successCode":1000,"rewardIds":[20001],"rewardValues":[60]})");
    Popup().OnClickDonation(false, true, FirstBlueGemStep());
    StepSeconds(0.5);
    EXPECT_EQ(user->Items().GetItemCount(BLUE_GEM), Decimal(600));
    EXPECT_EQ(user->Items().GetItemCount(COIN), Decimal(0));
}

TEST_F(GuildDonationPopupTest, ARefusedDonationSaysSo) {
    // The step was made meanwhile on another device, or the day turned under the open popup.
    user->Flags().SaveNeedGuildDonationConfirmPopUpTime(BLUE_GEM,
                                                        TimeManager::ServerTimeTick() + 1'000'000'000);
    user->Items().SetItem(BLUE_GEM, 600);
    network->Answer(DONATE_URL, R"({"successCode":1})");
    Popup().OnClickDonation(false, true, FirstBlueGemStep());
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(DONATE_URL).size(), 1U);
    EXPECT_FALSE(LastNotice().empty()) << "the gems stayed and nothing was said";
}

TEST_F(GuildDonationPopupTest, TheAdvertisedRowWithNoStepLeftRefusesWithoutSending) {
    // All three advertised steps carry hasDonated, which leaves 0 of 3.
    EXPECT_EQ(TextOf("ad/_textDonation"), "Donations left 0/3") << "counted as the other rows are";
    EXPECT_FALSE(IsShown("ad/_goCollective"));
    Node* button = Popup().GetNode().FindDescendant("ad")->FindDescendant("UIButtonDonation");
    // The button still takes a tap with no step left; the popup answers with a notice and sends
    // nothing.
    Input::InjectTap(RectTransform::Of(*button).WorldRect().Center());
    Step();
    EXPECT_TRUE(UITest::IsTextShown("No donations of this kind are left today."));
    EXPECT_TRUE(network->Sent(DONATE_URL).empty());
}

TEST_F(GuildDonationPopupTest, ATickedQuestionIsSilencedForThatCurrencyAlone) {
    user->Items().SetItem(BLUE_GEM, 0);
    Popup().OnClickDonation(false, false, FirstBlueGemStep());
    Step();
    Ref<UIGuildDonationConfirmPopup> question = UIManagedPanel::Get<UIGuildDonationConfirmPopup>();
    ASSERT_TRUE(question && question->ActiveInHierarchy());
    Input::InjectTap(
        RectTransform::Of(*question->GetNode().FindDescendant("_buttonCheck")).WorldRect().Center());
    Step();
    Input::InjectTap(RectTransform::Of(*question->GetNode().FindDescendant("first")).WorldRect().Center());
    Step();
    EXPECT_TRUE(network->Sent(DONATE_URL).empty()) << "short of gems";
    EXPECT_FALSE(user->Flags().GetNeedGuildDonationConfirmPopUp(BLUE_GEM)) << "silenced all the same";
    EXPECT_TRUE(user->Flags().GetNeedGuildDonationConfirmPopUp(102)) << "red gems still ask";
}

TEST_F(GuildDonationPopupTest, TheOpenPopupFollowsTheGuildsDonationsAndTheBatchSwitch) {
    // The constructor has already opened the popup, and the check below opens its own.
    PopPanel();
    std::string madeFirstBlueGemStep = DONATING_GUILD;
    // The pattern ends with a closing brace. The advertised steps have hasDonated after the same
    // value, so the first match is step 4, the first blue-gem step.
    madeFirstBlueGemStep.replace(madeFirstBlueGemStep.find(R"("rewardValues":[10]})"),
                                 std::string_view(R"("rewardValues":[10]})").size(),
                                 R"("rewardValues":[10],"hasDonated":true})");
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the server answers that a step was made elsewhere",
         [&] {
             network->Answer("/guild/7/", madeFirstBlueGemStep);
             Await(QXVantelManager::Instance().Of<GuildCalls>().AsyncGetMyGuildInfo());
         }},
        {"the batch is switched off elsewhere", [&] { user->Flags().SetIsGuildDonationBluegemBatch(false); }},
    };
    // The changes build on each other: when the batch is switched off, step 4 is already made.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIGuildDonationPopup>(); },
                              change.make);
    }
}

}  // namespace
}  // namespace ember
