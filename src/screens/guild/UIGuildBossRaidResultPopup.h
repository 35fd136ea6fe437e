#pragma once

#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Templates.h"
#include "tables/types/BossRaidType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct GuildRaidRewardUnitDto;
}  // namespace vantel

class Text;
class UIItemSlot;

/// The end of a guild raid that the server has accepted. It grants the rewards the server paid, keeps the
/// score, counts the score up beside the best and shows the rewards; then a countdown, or the confirm button,
/// leaves for the adventure.
class UIGuildBossRaidResultPopup : public UIManagedPanel {
public:
    static constexpr float COUNT_UP_SECONDS = 2;

    void SetUI(int64_t stageId, double score, std::vector<vantel::GuildRaidRewardUnitDto> rewards);
    void OnConfirmBtnClick();
    void GoToNormalStage();

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void SetRewardUI(const std::vector<vantel::GuildRaidRewardUnitDto>& rewards);
    UIItemSlot& SlotAt(size_t index);
    Routine ShowRoutine();
    Task<> Timer(CancellationToken token);
    void StopTimer();

    Ref<Text> TitleText;
    Ref<Text> ScoreTitleText;
    Ref<Text> ScoreText;
    Ref<Text> ScoreEffectText;
    Ref<Text> BestScoreTitleText;
    Ref<Text> BestScoreText;
    Ref<Node> RewardObj;
    Ref<Node> BtnObj;
    Ref<Node> TrsUIItemSlotHolder;
    TemplateRef _uIItemSlotPrefab;
    Ref<Text> _textRemainTime;

    std::vector<Ref<UIItemSlot>> _uIItemSlots;
    RoutineSlot showRoutine;
    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
    int64_t StageId = 0;
    double Score = 0;
    BossRaidType CurRaidType = BossRaidType::NONE;
};

}  // namespace ember
