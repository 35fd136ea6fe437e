#include <gmock/gmock.h>

#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/guild/UIGuildBossRaidResultPopup.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/shared/GuildRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

constexpr int64_t COIN = 20001;
constexpr int64_t GOLD = 100;
constexpr int64_t FARMING_STAGE = 10030050;

class GuildRaidResultPopupTest : public UITest {
protected:
    GuildRaidResultPopupTest() {
        shared = SharedTables();
        vantel::VantelStaticData::Get().SetShared(shared);
        LoadShippedTables();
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
    EXPECT_EQ(WordsOf("ScoreText", &popup->GetNode()), "87");
    EXPECT_DOUBLE_EQ(user->BossRaids().GetBestBossRaidScore(BossRaidType::GUILD_RAID_1), 87);
    EXPECT_EQ(WordsOf("BestScoreText", &popup->GetNode()), "87") << "the best includes this fight";

    Show(40, {});
    StepSeconds(3);
    EXPECT_EQ(WordsOf("BestScoreText", &popup->GetNode()), "87");
}

TEST_F(GuildRaidResultPopupTest, TheRewardsAreGrantedAndShownInAsManySlotsAsThereAreRewards) {
    const std::vector<vantel::GuildRaidRewardUnitDto> five(5, {.currencyKey = COIN, .currencyValue = 10});
    Ref<UIGuildBossRaidResultPopup> popup = Show(1, five);
    EXPECT_EQ(ShownSlots(*popup), 5);
    EXPECT_EQ(user->Items().GetItemCount(COIN), Decimal(50));

    Show(1, {{.currencyKey = COIN, .currencyValue = 1}, {.currencyKey = GOLD, .currencyValue = 7}});
    EXPECT_EQ(ShownSlots(*popup), 2) << "slots beyond the rewards hide";
    EXPECT_EQ(user->Items().GetItemCount(GOLD), Decimal(7));
}

TEST_F(GuildRaidResultPopupTest, TheCountdownOrTheConfirmLeavesForTheAdventureOnce) {
    Ref<UIGuildBossRaidResultPopup> popup = Show(1, {}, 0.1f);
    StepSeconds(3.1);
    EXPECT_TRUE(selected.empty());
    StepSeconds(0.3);
    EXPECT_THAT(selected, testing::ElementsAre(FARMING_STAGE));
    EXPECT_FALSE(popup->ActiveInHierarchy());

    selected.clear();
    popup = Show(1, {}, 1);
    StepSeconds(3.2);
    Tap("ConfirmBtn", &popup->GetNode());
    StepSeconds(2);
    EXPECT_THAT(selected, testing::ElementsAre(FARMING_STAGE)) << "no second leave when the count would end";
}

}  // namespace
}  // namespace ember
