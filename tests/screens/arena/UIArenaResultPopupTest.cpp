#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/arena/UIArenaResultPopup.h"
#include "screens/items/UIItemSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t ARENA_MARK = 20159;
constexpr int64_t RED_GEM = 102;

/// The end of an arena fight shows and rewards only a fight that the server recorded.
class UIArenaResultPopupTest : public UITest {
protected:
    UIArenaResultPopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"arenaConstData", R"({"challengeRewardMailBundleId": 1, "arenaResultTimeLimit": 5})"},
            {"mailBundleData", R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
                                   {"id": 1, "isGroup": false,
                                    "bundle": "{\"itemId\": 20159, \"itemCount\": 20}"}])"},
        }));
        LoadShippedTables();
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Make<ResourceManager>();
        // Asleep, so that it starts no stage of its own.
        Node* game = Node::Create("Game");
        game->SetActive(false);
        game->AddComponent<GameManager>();
        Show(R"(<UIArenaResultPopup name="result"/>)");
    }

    static UIArenaResultPopup& Popup() { return *Node::FindComponents<UIArenaResultPopup>().front(); }

    int ShownSlots() {
        int shown = 0;
        for (const UIItemSlot* slot : Node::FindComponents<UIItemSlot>()) {
            shown += slot->GetNode().ActiveInHierarchy();
        }
        return shown;
    }

    static vantel::ResponseArenaBattleEnd Recorded() {
        vantel::ResponseArenaBattleEnd answer;
        answer.result.myProfile = {.nickName = "Ann", .point = 1020, .pointChange = 20};
        answer.result.opponentProfile = {.nickName = "Bob", .point = 980, .pointChange = -20};
        return answer;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIArenaResultPopupTest, ARecordedFightShowsBothChangesAndGrantsTheReward) {
    Popup().SetUI(Recorded(), false);
    Step(30);
    EXPECT_EQ(WordsOf("_textLeftScore"), "1020 (+20)");
    EXPECT_EQ(WordsOf("_textRightScore"), "980 (-20)");
    EXPECT_EQ(WordsOf("_textRightName"), "Bob");
    EXPECT_EQ(ShownSlots(), 1);
    EXPECT_EQ(user.Items().GetItemCount(ARENA_MARK), Decimal(20));
}

TEST_F(UIArenaResultPopupTest, ARefusedEndShowsNoPointsAndGrantsNothing) {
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

}  // namespace
}  // namespace ember
