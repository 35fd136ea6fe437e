#pragma once

#include <vector>

#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIButton;
class UIDollInfoPopupStatSlot;
class UIDollSlot;
class UIReuseScrollView;
struct DollInfoData;

/// One doll of the chain: its stats and bonus effects, the button that composes five copies into the next
/// doll (or levels the last one), and the one that summons it as the companion. Arrows browse the opener's
/// list.
class UIDollInfoPopup : public UIManagedPanel {
public:
    void SetUI(int64_t dollId, int index, std::vector<const DollInfoData*> dolls);
    void RefreshUI(bool reset);

    int64_t DollId = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;
    /// The stats, copies, costs and buttons of the doll browsed to, from the dolls held now; the doll and
    /// the stats' place stay.
    void Redraw() override { RefreshUI(false); }

private:
    void OnUpdateStatItem(int index, UIDollInfoPopupStatSlot& slot);
    void OnEventBtnClick();
    void OnUpgradeBtnClick();
    void OnComposeBtnClick();
    void OnEquipBtnClick();
    void OnClickLeft(int index);
    void OnClickRight(int index);
    void ShowEntry(int index);

    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<Button> _buttonLeft;
    Ref<Button> _buttonRight;
    Ref<UIDollSlot> DollSlot;
    Ref<Text> NameText;
    Ref<UIButton> EquipBtn;
    Ref<UIButton> UpgradeBtn;
    Ref<Text> UpgradeCostText;
    Ref<UIReuseScrollView> StatListView;
    Ref<Text> BonusEffectDescText1;
    Ref<Text> BonusEffectDescText2;

    std::vector<StatData> sortedStatList;
    std::vector<StatData> sortedNextStatList;
    int _currentIndex = 0;
    bool _isInitialized = false;
    std::vector<const DollInfoData*> sortedDollDataList;
};

}  // namespace ember
