/*
 * Shows the result screens with sample gains, for a clear, a defeat, a bulk result and an offline
 * reward. Enabling the window loads the tables, which has to come before the buttons are used.
 * Clear and defeat share one card that is made on first use and kept, while the other screens are
 * pushed as panels. ShowOffline differs from the rest in that it changes the player's state and
 * takes its numbers from the game's rules.
 */
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/offline_reward/UIOfflineRewardPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/results/UIGameResultPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameTables.h"
#include "tables/TableCaches.h"
#include "tables/format/TableFormat.h"
#include "tables/shared/ShippedSharedTables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SAMPLE_STAGE = 10010020;
constexpr int64_t GOLD = 100;
constexpr int64_t BLUE_GEM = 101;
constexpr int64_t DARK_STONE = 108;
constexpr int64_t MONSTER_MEAT = 109;
constexpr int64_t MONSTER_EYE = 110;
constexpr int64_t TICKET = 112;
constexpr int64_t PLAY_TICKS = 1'270'000'000;
// 7 hours and 17 minutes.
constexpr int AWAY_MINUTES = 437;

// Adopts all tables before the caches are made, since a cache built from them would lack whatever
// was adopted later. The shared tables are set last.
void LoadTables() {
    for (const TableFormat* table : TableFormat::All()) {
        GameTables::Adopt(table->Name(), table->LoadHolder()->GetRuntimeDictionaryObject());
    }
    TableCaches::MakeCacheTable();
    vantel::VantelStaticData::Get().SetShared(
        vantel::ShippedSharedTables::Load(vantel::ShippedSharedTables::ReadFiles()));
}

std::vector<DropItemData> Rewards(int count) {
    const int64_t ids[] = {GOLD, BLUE_GEM, DARK_STONE, MONSTER_MEAT, MONSTER_EYE, TICKET};
    std::vector<DropItemData> rewards;
    for (int i = 0; i < count; ++i) {
        // The ids repeat after six, so the 6 has to match the length of the array. Amounts grow by
        // 1250: the first entry is 1,250 gold, and the seventh is gold again with 8,750.
        rewards.emplace_back(ids[i % 6], Decimal(1250 * (i + 1)));
    }
    return rewards;
}

}  // namespace

/// Buttons that fill the result screens with sample gains, to look at them: `show PlayerManagers`, then
/// `open ResultGallery`.
class ResultGallery : public UIManagedPanel {
public:
    void Bind(Bindings& b) override {
        UIManagedPanel::Bind(b);
        b.Handler("ShowClear", &ResultGallery::ShowClear);
        b.Handler("ShowDefeat", &ResultGallery::ShowDefeat);
        b.Handler("ShowFewRewards", &ResultGallery::ShowFewRewards);
        b.Handler("ShowManyRewards", &ResultGallery::ShowManyRewards);
        b.Handler("ShowOffline", &ResultGallery::ShowOffline);
    }

private:
    // Runs each time the window is enabled, so reopening it loads the tables anew.
    void OnEnable() override { LoadTables(); }

    UIGameResultPopup& ResultCard() {
        if (!card) {
            // Needs a UICanvas in the scene, with a node named popupLayer below it, for the card
            // to hang from.
            Node* layer = Node::FindComponent<UICanvas>()->GetNode().FindDescendant("popupLayer");
            card = Templates::Instantiate<UIGameResultPopup>("UIGameResultPopup", layer);
        }
        // The card is kept between calls and may have been hidden since the last one, so it is
        // switched on each time.
        card->GetNode().SetActive(true);
        return *card;
    }

    void ShowClear() {
        std::map<int64_t, Decimal> gains;
        // Six rewards are one of each id. The map keeps a single amount per id, so with seven the
        // later 8,750 gold would replace the first 1,250.
        for (const DropItemData& reward : Rewards(6)) {
            gains[reward.ItemId] = reward.ItemCount;
        }
        ResultCard().SetUI(SAMPLE_STAGE, true, PLAY_TICKS, gains);
    }

    void ShowDefeat() { ResultCard().SetUI(SAMPLE_STAGE, false, PLAY_TICKS, {}); }

    static void ShowGrid(int count) {
        PushPanel<UIBulkUpgradeResultPopup>()->SetItemUI(Rewards(count), "Auto Clear Results",
                                                         "Everything gained from the cleared runs.", 0.1f,
                                                         true, true);
    }

    void ShowFewRewards() { ShowGrid(3); }
    // Twelve entries go through the six ids twice, and as a list they stay apart instead of being
    // merged by id.
    void ShowManyRewards() { ShowGrid(12); }

    void ShowOffline() {
        UserInfoManager& user = UserInfoManager::Instance();
        // The stage and the time away have to be in place before the reward is received, as they
        // are what it is reckoned from. Each press adds another 437 minutes to the player's total.
        user.Stages().SetPrevAdventureStageId(SAMPLE_STAGE);
        user.OfflineRewards().AddTotalOfflineTimeMin(AWAY_MINUTES);
        int minutes = 0;
        int64_t exp = 0;
        OfflineRewardRules::DropItemMap rewards;
        // Fills the three variables by reference, and the popup then shows what came back.
        user.OfflineRewards().ReceiveOfflineReward(minutes, exp, rewards);
        PushPanel<UIOfflineRewardPopup>()->SetUI(minutes, exp, rewards);
    }

    Ref<UIGameResultPopup> card;
};

REGISTER_COMPONENT(ResultGallery);

}  // namespace ember
