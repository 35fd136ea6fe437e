#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Node;
class Text;
class UIButton;
class UITabButton;
class UIItemSlot;

/// One floor of the soul tower, to challenge or to sweep, with how the entry is paid.
class UISoulDungeonConfirmPopup : public UIManagedPanel {
public:
    enum class TabType {
        AUTO_PLAY = 0,
        AUTO_CLEAR = 1
    };

    /// Stops at a stage that the tables lack.
    void SetUI(int64_t stageId, int index);
    void OnTabBtnClick(int index);
    void SetCurTabType(TabType type);
    void OnEnterBtnClick();
    void RefreshUI();

    TabType CurTabType() const { return curTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// How the entry is paid now and whether it can be; the tab stays.
    void Redraw() override;

private:
    void Init();
    void Challenge();
    void Sweep();
    /// Free, then an ad, then a key; `then` goes on with the way it was paid. Nothing without any.
    void Pay(std::function<void()> then);
    void EnterStage();
    void SendSweep();

    Ref<Node> _goFreeText;
    Ref<Node> _goAdImage;
    Ref<Node> _goCostImage;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Text> _textButtonName;
    Ref<Text> _textTitle;
    Ref<UIButton> EnterBtn;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Button> _buttonClose;

    TabType curTabType = TabType::AUTO_PLAY;
    int64_t StageId = 0;
    int64_t ThemeId = 0;
    int CurIndex = 0;
    bool _isInitialized = false;
    bool _isFree = false;
    bool _isAd = false;
    bool _isClear = false;
};

/// A row for one floor of the soul tower: its name, the lock of a floor not yet reached, how its entry is
/// paid and its enter button.
class ViewSoulTowerDungeonSlot : public Component {
public:
    using OnEnter = std::function<void(ViewSoulTowerDungeonSlot&)>;

    void SetUI(int index, int64_t stageId, OnEnter onEnterClick);
    void OnEnterBtnClick();
    void SetActiveReward(bool flag);

    int64_t CurStageId = 0;
    int CurIndex = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Node> _goLock;
    Ref<Text> _textLock;
    Ref<UIButton> _buttonEnter;
    Ref<Node> _goFreeText;
    Ref<Node> _goAdImage;
    Ref<Node> _goCostImage;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Node> _goReward;
    std::vector<Ref<UIItemSlot>> UiItemSlots;
    OnEnter onEnterClick;
};

}  // namespace ember
