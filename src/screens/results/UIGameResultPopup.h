#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "tables/values/DropItemData.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Image;
class UIItemSlot;
class Text;
class UIButton;
enum class PowerUpGuideType;

/// One growth step that a lost fight points to: an icon and a line. A tap on one that leads to a screen
/// goes there.
class UIGameResultPopupPowerUpGuideSlot : public Component {
public:
    using ClickHandler = std::function<void(PowerUpGuideType)>;

    void SetUI(PowerUpGuideType type);
    void SetUI(PowerUpGuideType type, ClickHandler onClick);
    void SetIconImage(PowerUpGuideType type);
    void SetDescText(PowerUpGuideType type);
    void OnSlotClick();

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> DescText;
    Ref<Node> GoObj;
    PowerUpGuideType curType{};
    ClickHandler onClick;
};

/// The card at the end of an ordinary stage: the stage, clear or failure, level and experience, the play
/// time, the gains one by one after a clear or what to grow after a failure, and home, retry and next. Unless
/// the player acts, a countdown then sends the player home. The fight shows and hides it; it is no panel.
class UIGameResultPopup : public UIStateFollower {
public:
    /// Seconds of the countdown home.
    static constexpr float AUTO_MOVE_SECONDS = 10;

    void SetUI(int64_t stageId, bool isSuccess, int64_t timeTick,
               const std::map<int64_t, Decimal>& getItemMap);

    void OnHomeBtnClick();
    void OnRetryBtnClick();
    void OnNextBtnClick();
    void StopAutoMoveTimer();

    UIItemSlot& GetItemSlot(int index);

    int64_t StageId() const { return stageId; }
    bool IsSuccess() const { return isSuccess; }
    int64_t TimeTick() const { return timeTick; }
    bool IsCountingDown() const { return autoMoveRoutine.IsRunning(); }
    int ItemSlotCount() const { return static_cast<int>(itemSlotList.size()); }

    void Bind(Bindings& b) override;

protected:
    /// The level and whether the stage or the next one may start, from the state now; the gains and guides
    /// that are being revealed, and the countdown, go on.
    void Redraw() override;

private:
    void OnItemSlotClick(UIItemSlot& slot);
    void DrawLevel();
    void OnGuideSlotClick(PowerUpGuideType type);
    void SetButtons();
    Routine ShowItems();
    Routine ShowGuides();
    Routine AutoMove();

    Ref<Text> StageNameText;
    Ref<Text> ClearNameText;
    Ref<Text> LevelText;
    Ref<Text> GaugeText;
    Ref<Image> GaugeImage;
    Ref<Text> TimeText;
    Ref<Text> AutoMoveRemainTimeText;
    Ref<Node> StageClearEffectObj;
    Ref<Node> RootItemObj;
    Ref<Node> RootItemSlot;
    TemplateRef ItemSlotPrefab;
    Ref<Node> EmptyItemObj;
    Ref<Node> RootPowerUpGuideObj;
    std::vector<Ref<UIGameResultPopupPowerUpGuideSlot>> GuideSlotList;
    Ref<Node> HomeBtn;
    Ref<Node> RetryBtn;
    Ref<Node> NextBtn;

    /// A result not yet set up shows no fight, so there is nothing of the state in it to follow.
    bool isSetUp = false;
    int64_t stageId = 0;
    bool isSuccess = false;
    int64_t timeTick = 0;
    std::vector<DropItemData> sortedItemList;
    std::vector<Ref<UIItemSlot>> itemSlotList;
    bool turnOnTimer = false;

    RoutineSlot itemRoutine;
    RoutineSlot guideRoutine;
    RoutineSlot autoMoveRoutine;
};

}  // namespace ember
