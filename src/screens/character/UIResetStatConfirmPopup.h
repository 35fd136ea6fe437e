#pragma once

#include <functional>
#include <vector>

#include "player/records/StatRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UICommonInputPopup;
class UIReuseScrollView;

/// One row of the stat reset: no preset, a saved preset that can be removed, or the row that adds one.
class UIResetStatConfirmPopupSlot : public Component {
public:
    using OnSlotClickHandler = std::function<void(UIResetStatConfirmPopupSlot&)>;
    using OnUpdateSlotHandler = std::function<void()>;

    void SetUI(const StatPresetData& data, OnSlotClickHandler onClick, OnUpdateSlotHandler onUpdate);
    void SetSelected(bool isSelected);
    void OnSlotClick();
    void OnRemoveBtnClick();

    StatPresetData Data;

    void Bind(Bindings& b) override;

private:
    void RemovePreset();

    Ref<Image> BgImage;
    Ref<Node> DontUsePresetText;
    Ref<Text> PresetTitleText;
    Ref<Node> RemoveBtn;
    Ref<Node> AddPresetText;
    Ref<Node> SelectObj;

    OnSlotClickHandler onSlotClick;
    OnUpdateSlotHandler onUpdateSlot;
};

/// Takes back every stat point for blue gems, and hands them out again by a saved preset if one is chosen.
class UIResetStatConfirmPopup : public UIManagedPanel {
public:
    /// Names of the two rows that stand for no preset.
    static constexpr const char* FIRST_ROW_NAME = "stat_preset_name_first";
    static constexpr const char* LAST_ROW_NAME = "stat_preset_name_last";

    void SetUI();
    void RefreshUI(bool reset);

    int SelectedIndex() const { return curSelectedIndex; }
    const std::vector<StatPresetData>& Rows() const { return statPresetDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// The saved presets and the price as the state has them; the chosen row and the list's place stay.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIResetStatConfirmPopupSlot& slot);
    void OnSlotClick(UIResetStatConfirmPopupSlot& slot);
    void OnUpdateSlot();
    void AskPresetName();
    void AddPreset(UICommonInputPopup& input);
    void OnResetBtnClick();
    void BuyReset();

    Ref<UIReuseScrollView> SlotListView;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> ResetBtn;

    int curSelectedIndex = 0;
    std::vector<StatPresetData> statPresetDataList;
};

}  // namespace ember
