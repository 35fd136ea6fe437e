#pragma once

#include <cstdint>
#include <optional>

#include "core/input/InputManager.h"
#include "player/wording/StatLines.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentInfoPopupStatSlot;
class UIEquipmentSlot;
class UIItemSlot;
class UIReuseScrollView;

/// Adds one empty socket to a chosen piece, for an add-socket material and gold. How many sockets a piece
/// may have grows with its upgrade; the new one stays empty until the piece is crafted.
class UIAddSocketPopup : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);
    void OnEquipmentSlotClick();
    void OnAddSocketBtnClick();
    void AddSocketToEquipment();

    int64_t SelectedDBKey = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

private:
    void ShowSelection();
    void ShowStats(bool reset);
    void AfterUpload(bool isStored);
    Routine UpgradeRoutine();
    int StatLineCount() const;
    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& slot);

    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<UIItemSlot> MaterialSlot;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatDescListView;
    Ref<Node> EmptyStatTextObj;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> AddSocketBtn;

    Ref<Node> equipmentSlotFxObj;
    EquipmentStatDesc desc;
    RoutineSlot upgradeRoutine;
    /// Held from the socket until its upload answers.
    std::optional<InputLock> uploadLock;
};

}  // namespace ember
