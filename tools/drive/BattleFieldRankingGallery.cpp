#include <memory>
#include <vector>

#include "player/models/battle_field/BattleField.h"
#include "screens/hud/UIGamePanel.h"
#include "session/QXVantelManager.h"

namespace ember {

namespace {

constexpr int OTHER_PLAYERS = 8;
constexpr int TOP_SCORE = 184'250;
constexpr int SCORE_STEP = 21'300;
constexpr double OWN_SCORE = 101'532.75;

}  // namespace

/// Fills the HUD's battle field score and live ranking as a fight would, over a monster with eight other
/// players: `show BattleFieldRankingGallery` on the main scene.
class BattleFieldRankingGallery : public Component {
private:
    void OnEnable() override {
        using Player::BattleField;
        vantel::BattleFieldMonsterData data;
        auto monster = std::make_shared<BattleField::BattleFieldMonsterCache>(
            data, vantel::BattleFieldMonsterDto{}, vantel::BattleFieldMonsterAttribute{},
            vantel::BattleFieldMonsterDeleteTimeData{}, std::nullopt);
        monster->rankingData.emplace();
        const int own = QXVantelManager::Instance().CharacterId();
        for (int i = 0; i < OTHER_PLAYERS; ++i) {
            const int score = TOP_SCORE - i * SCORE_STEP;
            monster->rankingData->rankings.emplace_back(score, i, own + i + 1, "");
        }
        BattleField::CurrentMonsterCache = monster;
        BattleField::LastRanking = -1;
        UIGamePanel& panel = UIGamePanel::Instance();
        panel.SetActiveRaidDamageText(true);
        panel.SetActiveBattleFieldRanking(true);
        panel.SetScoreTextValue(OWN_SCORE);
    }
};

REGISTER_COMPONENT(BattleFieldRankingGallery);

}  // namespace ember
