#pragma once

#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "tables/types/BossRaidType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;

/// The end of a boss raid fight. It counts the score up, sets it against the best, shows the reward that
/// the score earns, and offers to take it, to fight again without spending the day's entry, or to leave
/// with nothing. Left alone, a countdown takes the reward.
class UIBossRaidResultPopup : public UIManagedPanel {
public:
    static constexpr float COUNT_UP_SECONDS = 2;

    void SetUI(int64_t stageId, double score);

    void OnRetryBtnClick();
    void OnConfirmBtnClick();
    void OnExitBtnClick();
    void ConfirmEvent();
    void GoToNormalStage();
    void PlayTimer();
    Task<> Timer(CancellationToken token);
    void StopTimer();

    double Score() const { return score; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    Routine ShowRoutine();
    void Retry();
    void ShowDifference();
    void ShowReward();
    static void ShowBossRaidErrorNotice(int error);

    Ref<Text> TitleText;
    Ref<Text> ScoreTitleText;
    Ref<Text> ScoreText;
    Ref<Text> ScoreEffectText;
    Ref<Text> DiffText;
    Ref<Node> RewardObj;
    Ref<Image> RewardImage;
    Ref<Text> RewardValueText;
    Ref<Node> BtnObj;
    Ref<Text> _confirmText;
    Ref<Text> _textRemainTime;

    RoutineSlot showRoutine;
    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
    int64_t stageId = 0;
    double score = 0;
    BossRaidType CurRaidType = BossRaidType::NONE;
};

}  // namespace ember
