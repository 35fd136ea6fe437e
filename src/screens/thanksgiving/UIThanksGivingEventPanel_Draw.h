#pragma once

#include <cstdint>
#include <vector>

#include "core/math/EasingCurve.h"
#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class TweenBase;
class UIBulkGridResultPopup;
class UIButton;
enum class CustomColorType;

/// One cell of the festival's draw board: its reward, a mark once drawn and a highlight for the reel.
class UIThanksGivingEventPanelDrawSlot : public Component {
public:
    void SetUI(int64_t itemId, Decimal count, bool drawn);
    void SetSelectObj(bool selected);
    void ShowCheckFx();
    void ShowRectFx(CustomColorType color);

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<Node> CheckObj;
    Ref<Node> SelectObj;
    Ref<TweenBase> CheckTween;
};

/// The festival's draw board. A draw spends the draw currency and a reel runs over the cells not yet drawn
/// before it stops on the prize that the rules rolled; ten draws show their prizes together. Automatic
/// mode repeats the chosen draw until the currency runs out or the player stops it. The rules are the
/// player's; the page plays them.
class UIThanksGivingEventPanel_Draw : public Component {
public:
    /// A reveal's length, and the shorter one of automatic mode.
    static constexpr float REVEAL_SECONDS = 1.0f;
    static constexpr float AUTO_REVEAL_SECONDS = 0.75f;
    static constexpr int REEL_LENGTH = 10;

    void SetUI();
    void RefreshUI(bool updateSlots);

    bool IsPlayingGacha() const { return isPlayingGacha; }
    bool IsAutoGachaMode() const { return isAutoGachaMode; }
    void OnClickStopGachaBtn();
    void StopGacha();
    bool NeedToResetDraw() const;
    void ResetDrawEvent();
    std::vector<int> GetAvailableSlotIndexList() const;
    void UpdateSlotUI();
    void UpdateGachaBtnUI();
    void OnNotEnoughCost();

    void Bind(Bindings& b) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGachaBtnClick();
    void OnGacha10BtnClick();
    void OnAutoModeBtnClick();
    void OnChanceInfoBtnClick();
    void ProcessGachaBtnClick(int drawAmount);

    Routine GachaRoutine(int drawAmount);
    /// Runs the highlight along the reel, easing to a stop on its last cell.
    Routine Reveal(std::vector<int> reel);
    std::vector<int> ReelFor(int drawnCell) const;
    void ShowDrawn(int cell, int64_t itemId, Decimal count);
    void OnDrawRefused(int error);
    Routine TimerRoutine();

    Ref<Text> TitleText;
    Ref<Text> ExpireTimeText;
    std::vector<Ref<UIThanksGivingEventPanelDrawSlot>> SlotList;
    Ref<Node> RootGridFx;
    Ref<Image> GachaCostImage;
    Ref<Text> GachaCostText;
    Ref<Image> Gacha10CostImage;
    Ref<Text> Gacha10CostText;
    Ref<Node> AutoGachaCheckObj;
    Ref<UIButton> GachaBtn;
    Ref<UIButton> Gacha10Btn;
    Ref<UIButton> StopBtn;
    Ref<Text> RemainCountText;
    Ref<Button> chanceInfoBtn;

    float AnimTime = REVEAL_SECONDS;
    EasingCurve::EaseType AnimType = EasingCurve::EaseType::EaseOutCubic;
    RoutineSlot timerRoutine;
    RoutineSlot gachaRoutine;
    /// The prizes of the last ten draws.
    Ref<UIBulkGridResultPopup> resultGrid;
    bool isPlayingGacha = false;
    /// A draw routine ended with the page, whose buttons are drawn again when it shows.
    bool wasCutShort = false;
    bool isAutoGachaMode = false;
};

}  // namespace ember
