#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
struct MonsterInfoData;
struct StageInfoData;

/// The ordeal tower: the next floor to climb, dark shapes of its monsters, the curse that its element lays
/// on the demon, and the time until the climb starts afresh next month. It starts the floor, offers to skip
/// the floors far below the best, and leads to the reset scroll, the drops of every floor and the buffs.
class UIOrdealDungeonPanel : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI();
    void CheckReset();

    void OnEnterBtnClick();
    void SkipOrdealDungeonStages();
    void OnClickUseResetScroll();
    void OnDropItemInfoBtnClick();
    void OnBuffInfoBtnClick();

    int Difficulty() const { return difficulty; }
    int64_t CurStageId() const { return curStageId; }
    bool IsResetting() const { return isResetting; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// The next floor, its curse, the best record and whether it can be entered; the preview and its
    /// animation are drawn again only for another floor.
    void Redraw() override;
    void Update() override;

private:
    void ShowPreview(const StageInfoData& stage, const MonsterInfoData& boss);
    /// The floor's words and the enter button.
    void DrawFloor(const StageInfoData& floor);
    void ResetByScroll();
    Routine TimerRoutine();
    Routine AnimationRoutine();

    Ref<Image> ElementImage;
    Ref<Image> GlowImage;
    Ref<Text> StageNameText;
    Ref<Text> DebuffDescText;
    Ref<Text> BestScoreDescText;
    Ref<Image> TargetRawImage;
    Ref<Text> RemainTimeText;
    Ref<UIButton> EnterBtn;

    int difficulty = 1;
    int64_t curStageId = 0;
    RoutineSlot timerRoutine;
    RoutineSlot animationRoutine;
    const StageInfoData* _stageData = nullptr;
    bool isResetting = false;
    /// The month, of server time, whose reset the panel last looked for.
    std::optional<int> checkedMonth;
};

}  // namespace ember
