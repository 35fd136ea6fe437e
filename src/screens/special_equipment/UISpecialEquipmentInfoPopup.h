#pragma once

#include <cstdint>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UISpecialEquipmentSlot;

/// One special equipment: its stat now and next, and the upgrade below +10 or the enchant from there, with
/// arrows to its neighbours in the chain.
class UISpecialEquipmentInfoPopup : public UIManagedPanel {
public:
    void SetUI(int64_t id);
    void RefreshUI();
    bool CanMoveLeft() const;
    bool CanMoveRight() const;

    void OnUpgradeBtnClick();
    void UpgradeSpecialEquipment();
    void OnEnchantBtnClickl();
    void OnMoveLeftBtnClick();
    void OnMoveRightBtnClick();

    int64_t CurEquipmentId = 0;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

private:
    void RefreshUpgradeUI(int level);
    void RefreshEnchantUI(int level);
    /// False, after a notice, when the stage that the piece asks for is not reached yet.
    bool HasReachedStage() const;
    void StrikeTopSlot();
    void MoveBy(int step);
    void Redraw() override;

    Ref<UISpecialEquipmentSlot> EquipmentSlot;
    Ref<UIItemSlot> MaterialSlot;
    Ref<Text> DescText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Text> NameText;
    Ref<UIButton> EnchantBtn;
    Ref<UIButton> UpgradeBtn;
    Ref<Text> UpgradeChanceText;
    Ref<Text> UpgradeWarningText;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;
};

}  // namespace ember
