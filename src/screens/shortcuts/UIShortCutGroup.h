#pragma once

#include <cstdint>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Image;
class Text;
struct StoreInfoData;

/// A side button to one limited offer: a pass that the player has not bought yet, or one of the two
/// completion offers of the training, which count down their day.
class UIShortcutBtn : public Component {
public:
    /// Whether it sells one of the training's completion offers.
    bool IsTutorialOffer() const;
    /// Whether the button is shown now; a tutorial offer also restarts its countdown.
    bool Evaluate();

    void InitializeItem();
    void OnUpdateTimeText();
    void OnClick();

    /// HH:MM:SS within a day, and days and hours beyond it, as every time left reads.
    static std::string LeftTimeText(int64_t remainTicks);

    void Bind(Bindings& b) override;

    int64_t itemId = 0;
    int64_t itemInfoId = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    bool IsTutorialOfferOpen() const;
    bool IsShownOffer() const;
    void TakeOffer(const StoreInfoData& row);
    bool IsOfferValid() const;
    Routine LeftTime();

    Ref<Image> icon;
    Ref<Node> redDot;
    Ref<Text> _textTimer;
    Ref<Node> goTimer;
    RoutineSlot _leftTimeCor;
};

/// The column of shortcut buttons beside the fight. It shows only the offers that are valid now, and checks
/// them again every minute for as long as any is shown.
class UIShortCutGroup : public SingletonObject<UIShortCutGroup, UIStateFollower> {
public:
    static constexpr double CHECK_SECONDS = 60;

    void StartCheckShortcutButton();
    /// How many buttons are shown.
    int UpdateShortcutButton();

    void Bind(Bindings& b) override;

protected:
    /// An offer bought or opened meanwhile leaves or joins the column at once, not at the minute's check.
    void Redraw() override;

private:
    void OnStart() override;
    void OnEnable() override;
    Routine CheckShortcutButton();

    std::vector<Ref<UIShortcutBtn>> btns;
    RoutineSlot _checkCor;
    bool hasStarted = false;
};

}  // namespace ember
