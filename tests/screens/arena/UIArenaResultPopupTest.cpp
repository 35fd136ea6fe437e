/*
 * Drives the popup that ends an arena fight by handing it server answers and stepping the clock,
 * then reads back its texts, active nodes, granted items and events. The fixture loads the tables
 * first, then builds the managers and shows the popup; each test starts from the answer of
 * Recorded() and alters only the fields it is about. Since the outcome appears over time, tests
 * step after SetUI before they look at slots or buttons. Leaving the popup is observed through
 * EVENT_STAGE_SELECT.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/arena/UIArenaResultPopup.h"
#include "screens/items/UIItemSlot.h"
#include "session/QXVantelManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/Reach.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

// Must match the itemId in the mail bundle row of the fixture, because the granted reward is
// counted under this id.
constexpr int64_t ARENA_MARK = 20159;
constexpr int64_t RED_GEM = 102;
constexpr int64_t FARMED_STAGE = 1042;

/// The end of an arena fight shows and rewards only a fight that the server recorded.
class UIArenaResultPopupTest : public UITest {
protected:
    UIArenaResultPopupTest() {
        // The reward id 1 picks the second bundle row, which gives 20 of item 20159. The time
        // limit of 5 is the countdown in seconds that the last timing test relies on.
        UseShippedTables(
            {.shared = {
                 {"arenaConstData", R"({"challengeRewardMailBundleId": 1, "arenaResultTimeLimit": 5})"},
                 {"mailBundleData", R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
                                   {"id": 1, "isGroup": false,
                                    "bundle": "{\"itemId\": 20159, \"itemCount\": 20}"}])"},
             }});
        // Reads the rows out of SharedData, so it has to come after the tables are set.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Make<ResourceManager>();
        // Asleep, so that it starts no stage of its own.
        Node* game = Node::Create("Game");
        game->SetActive(false);
        game->AddComponent<GameManager>();
        popup = Show(R"(<UIArenaResultPopup name="result"/>)")->GetComponentInChildren<UIArenaResultPopup>();
    }

    bool IsActive(std::string_view name) const { return popup->GetNode().FindDescendant(name)->ActiveSelf(); }

    UIArenaResultPopup& Popup() const { return *popup; }

    // Searches beyond the popup's own node, so a visible item slot elsewhere in the scene would
    // count as well.
    int ShownSlots() {
        int shown = 0;
        for (const UIItemSlot* slot : Node::FindComponents<UIItemSlot>()) {
            shown += slot->GetNode().ActiveInHierarchy();
        }
        return shown;
    }

    // Leaves successCode at its default, which the popup takes as a recorded fight.
    static vantel::ResponseArenaBattleEnd Recorded() {
        vantel::ResponseArenaBattleEnd answer;
        answer.result.myProfile = {.nickName = "Ann", .point = 1020, .pointChange = 20};
        answer.result.opponentProfile = {.nickName = "Bob", .point = 980, .pointChange = -20};
        return answer;
    }

    // Default member initialisers run before the constructor body, so this manager already exists
    // when the tables are set and the popup is shown.
    UserInfoManager& user = *Make<UserInfoManager>();
    UIArenaResultPopup* popup = nullptr;
};

TEST_F(UIArenaResultPopupTest, ARecordedFightShowsBothChangesAndGrantsTheReward) {
    Popup().SetUI(Recorded(), false);
    Step(30);
    // WordsOf gives the text without its colour tags; the raw form is checked in the last test.
    EXPECT_EQ(WordsOf("_textLeftScore"), "1020 (+20)");
    EXPECT_EQ(WordsOf("_textRightScore"), "980 (-20)");
    EXPECT_EQ(WordsOf("_textRightName"), "Bob");
    EXPECT_EQ(ShownSlots(), 1);
    EXPECT_EQ(user.Items().GetItemCount(ARENA_MARK), Decimal(20));
}

// They show who fought and open nothing, so a finger finds no button there.
TEST_F(UIArenaResultPopupTest, TheFightersPortraitsTakeNoPress) {
    Popup().SetUI(Recorded(), false);
    Step(30);
    for (const char* portrait : {"_leftCharacterIcon", "_rightCharacterIcon"}) {
        const Node* icon = popup->GetNode().FindDescendant(portrait);
        EXPECT_NE(PressTaker(icon), icon) << portrait;
    }
}

TEST_F(UIArenaResultPopupTest, ABotOpponentGoesByItsBotsNameAndThePlayerByTheirOwn) {
    vantel::ResponseArenaBattleEnd answer = Recorded();
    answer.result.opponentProfile.isBot = true;
    answer.result.opponentProfile.characterId = 1;
    // Set on the player too, to prove that the flag changes the name on the opponent's side only.
    answer.result.myProfile.isBot = true;
    Make<QXVantelManager>();
    Popup().SetUI(answer, false);
    Step(30);
    EXPECT_EQ(WordsOf("_textRightName"), "Wanderer00001");
    EXPECT_EQ(WordsOf("_textLeftName"), "Ann") << "a player is never named as a bot";
}

TEST_F(UIArenaResultPopupTest, ARefusedEndShowsNoPointsAndGrantsNothing) {
    // Both profiles stay filled, so the empty name below comes from the refusal and not from
    // missing data.
    vantel::ResponseArenaBattleEnd refused = Recorded();
    refused.successCode = 3;
    Popup().SetUI(refused, true);
    Step(30);
    EXPECT_EQ(WordsOf("_textLeftName"), "");
    EXPECT_TRUE(IsTextShown("The arena did not record this fight, so no points moved."));
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_EQ(user.Items().GetItemCount(ARENA_MARK), Decimal(0));
    EXPECT_EQ(user.Items().GetItemCount(RED_GEM), Decimal(0));
}

TEST_F(UIArenaResultPopupTest, TheOutcomeComesBeforeTheButtonAndConfirmLeavesForTheFarmedStage) {
    user.Stages().SetPrevAdventureStageId(FARMED_STAGE);
    std::vector<StageSelectEventData> selected;
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, &user,
                             [&selected](const StageSelectEventData& data) { selected.push_back(data); });
    Popup().SetUI(Recorded(), false);
    // A single step is too early for the outcome; thirty more bring up the result, the reward and
    // the button.
    Step();
    EXPECT_FALSE(IsActive("_goResult"));
    EXPECT_FALSE(IsActive("_goButton"));
    Step(30);
    EXPECT_TRUE(IsActive("_goResult"));
    EXPECT_TRUE(IsActive("_goReward"));
    ASSERT_TRUE(IsActive("_goButton"));

    Popup().OnConfirmBtnClick();
    EXPECT_FALSE(Popup().GetNode().ActiveSelf());
    // Stops the test here if no event came, since the next lines index the first element.
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected[0].StageId, FARMED_STAGE);
    EXPECT_TRUE(selected[0].IsRetry);
}

TEST_F(UIArenaResultPopupTest, TheCountdownLeavesOnceByItselfAndNeverAfterAConfirm) {
    int selected = 0;
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, &user, [&selected] { ++selected; });
    Popup().SetUI(Recorded(), false);
    StepSeconds(1);
    Popup().OnConfirmBtnClick();
    // Eleven seconds have now passed, well beyond the limit of five, yet the count stays at the
    // one event from the confirm.
    StepSeconds(10);
    EXPECT_EQ(selected, 1);

    // Confirming switched the popup's node off, so it must be active again before the second
    // countdown.
    Popup().GetNode().SetActive(true);
    Popup().SetUI(Recorded(), false);
    StepSeconds(4);
    EXPECT_EQ(selected, 1) << "five seconds are given";
    // Four and four make eight seconds, which passes the limit, so the popup leaves without a
    // press.
    StepSeconds(4);
    EXPECT_EQ(selected, 2);
    EXPECT_FALSE(Popup().GetNode().ActiveSelf());
}

TEST_F(UIArenaResultPopupTest, AChangeOfNoPointsReadsAsNoLoss) {
    // Zero takes the plus sign and the colour of a gain. The total stays 1020 in each case because
    // the popup prints the points as sent and does not add the change.
    const struct {
        int change;
        const char* text;
    } cases[] = {{20, "1020 <color=#06EC72>(+20)</color>"},
                 {0, "1020 <color=#06EC72>(+0)</color>"},
                 {-20, "1020 <color=#D55F63>(-20)</color>"}};
    for (const auto& each : cases) {
        vantel::ResponseArenaBattleEnd answer = Recorded();
        answer.result.myProfile.pointChange = each.change;
        Popup().SetUI(answer, false);
        EXPECT_EQ(Popup().GetNode().FindDescendant("_textLeftScore")->GetComponent<Text>()->GetText(),
                  each.text);
    }
}

}  // namespace
}  // namespace ember
