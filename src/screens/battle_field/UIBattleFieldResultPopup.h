#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;

/// The end of a battle field fight, or of a world battle field fight: the region and monster, the score
/// with what this fight added, the time fought and the place reached, revealed line by line; then the way
/// back to the adventure, which a countdown takes by itself.
class UIBattleFieldResultPopup : public UIManagedPanel {
public:
    void SetUI(int64_t stageId, double score, int attackTime,
               const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache, double bonusScore);
    void SetUI(int64_t stageId, double score, int attackTime,
               const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache,
               double bonusScore);
    void OnConfirmBtnClick();
    void GoToNormalStage();
    static std::string TimeToStringMMSS(TimeSpan timeSpan);

    int64_t StageId() const { return _stageId; }
    double Score() const { return _score; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    /// The monster's region, name and the player's place, of either kind of battle field.
    template <class Cache>
    void FillFrom(bool isWorld, int64_t stageId, double score, int attackTime, const Cache& cache,
                  double bonusScore);
    /// What both kinds of battle field show alike.
    void Fill(int64_t stageId, double score, int attackTime, int regionId, const std::string& nameWithLevel,
              int rank, double bonusScore);
    Routine ShowRoutine();
    Task<> Timer(CancellationToken token);
    void StopTimer();

    Ref<Text> _textTitle;
    Ref<Text> _textSubTitle;
    Ref<Text> _textScore;
    Ref<Text> _textAttackTime;
    Ref<Text> _textRank;
    std::vector<Ref<Node>> _goResultTexts;
    Ref<Text> _textRemainTime;
    Ref<Node> BtnObj;
    RoutineSlot showRoutine;
    int64_t _stageId = 0;
    double _score = 0;
    std::optional<CancellationSource> _timerCts;
    bool _isWorldBattleField = false;
};

}  // namespace ember
