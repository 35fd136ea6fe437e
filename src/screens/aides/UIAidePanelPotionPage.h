#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIDefaultStatSlot;
class UIReuseScrollView;

/// One potion of a group: its level in its level's colour, or a lock before its first.
class UIPotionSlot : public Component {
public:
    void SetUI(int64_t potionId, bool isLocked);
    /// A ripple in the level's colour and a short shake.
    void ShowFx();
    void ShowThunderFx();

    int64_t Id = 0;
    int Level = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    Routine Shake();

    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> UpgradeText;
    Ref<Node> LockObj;

    Vector2 homePosition;
    RoutineSlot shakeRoutine;
};

/// The potion tab of the aide panel: each try moves a group's total by a result drawn in advance, shown as a
/// walk that climbs, wanders and settles on it; a reset gives the tries back.
class UIAidePanelPotionPage : public Component {
public:
    void SetUI();
    bool IsUpgrading(bool showNotice) const;
    void RefreshUI(bool reset = false);

    int CurGroupNo() const { return curGroupNo; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class StepKind {
        RISE,
        FALL,
        FINAL
    };
    struct Step {
        int change = 0;
        double seconds = 0;
    };

    void RefreshStatUI(bool reset, int totalLevel, bool showFx);
    void ShowLastAppliedLine();
    void OnUpdateStat(int index, UIDefaultStatSlot& row);
    bool CanChangeGroup(bool isNext, bool showNotice, int* target) const;
    void ChangeGroup(bool isNext);
    void UpdatePotionSlot(size_t slotIndex, int totalLevel, int change);
    void ShowUpgradeNotice(StepKind kind, int totalLevel) const;
    std::vector<Step> MakeSteps(int result) const;
    void ResetPotion();

    void OnUpgradeBtnClick();
    void OnResetBtnClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();
    Routine UpgradeRoutine();
    void EndCutWalk();

    std::vector<Ref<UIPotionSlot>> PotionSlotList;
    Ref<Text> TitleText;
    Ref<UIReuseScrollView> StatListView;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;
    Ref<Text> RemainCountText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> UpgradeBtn;

    int curGroupNo = 1;
    std::vector<int> groupNoList;
    std::vector<std::string> sortedStatTextList;
    bool isUpgrading = false;
    /// A walk was cut short while the page was hidden, so what it shows is a step of it.
    bool isWalkCutShort = false;
    int _totalStatDataCount = 0;
    int _appliedStatDataCount = 0;
    std::string _potionName;
    RoutineSlot upgradeRoutine;
};

}  // namespace ember
