#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIStagePopupMajorDropList;
struct StageInfoData;

/// One boss of a theme boss theme: picture, name, and a lock while today's fight is spent.
class UIThemeBossConfirmPopupBossBtn : public Component {
public:
    void SetUI(int64_t stageId, std::function<void(UIThemeBossConfirmPopupBossBtn&)> onClick);
    /// The lock follows whether today's fight is spent.
    void UpdateLock();
    void OnBtnClick();

    int64_t StageId() const { return stageId; }
    int64_t BossId() const { return bossId; }
    Ref<UIButton> Button() const { return BossBtn; }

    void Bind(Bindings& b) override;

private:
    Ref<UIButton> BossBtn;
    Ref<Image> BossImage;
    Ref<Node> LockObj;
    Ref<Text> NameText;
    Ref<Text> TimeText;

    int64_t stageId = 0;
    int64_t bossId = 0;
    std::function<void(UIThemeBossConfirmPopupBossBtn&)> onClick;
};

/// The bosses of a theme boss theme, each fought once a server day: a button a boss, the chosen one before
/// the theme's background with the time until it can be fought again, its drops and the start.
class UIThemeBossConfirmPopup : public UIManagedPanel {
public:
    void SetUI(const std::vector<const StageInfoData*>& stageDataList);
    void RefreshUI();
    /// Whether a countdown runs.
    bool UpdateBossStartTime();

    void OnBossBtnClick(UIThemeBossConfirmPopupBossBtn& bossBtn);
    void OnConfirmBtnClick();
    void OnDropInfoBtnClick();
    void OnTotalThemeBossBtnClick();

    int64_t CurStageId() const { return curStageId; }
    const std::vector<Ref<UIThemeBossConfirmPopupBossBtn>>& BossButtons() const { return BossBtnList; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The chosen boss's wait, the buttons' locks and the start, from today's fights; the boss chosen and
    /// its model stay, and a countdown under way runs on.
    void Redraw() override;

private:
    Routine BossTimerRoutine();
    /// The locks and the start button's look, which the end of a wait changes.
    void RedrawWaits();

    Ref<UIStagePopupMajorDropList> MajorDropList;
    Ref<Image> ModelImage;
    Ref<Text> BossText;
    Ref<Text> TimeText;
    Ref<Image> ElementImage;
    Ref<UIButton> StartBtn;
    std::vector<Ref<UIThemeBossConfirmPopupBossBtn>> BossBtnList;
    Ref<UIButton> totalBossBtn;

    int64_t curStageId = 0;
    RoutineSlot bossTimerRoutine;
};

}  // namespace ember
