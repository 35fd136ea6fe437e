#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIEquipmentSlot;
class UIReuseScrollView;
struct UserEquipmentInfo;

/// A picker of the player's equipment that meets the caller's condition. A tap hands the piece to the caller
/// and closes the picker.
class UIEquipmentListPopup : public UIManagedPanel {
public:
    using Condition = std::function<bool(const UserEquipmentInfo&)>;
    using OnEquipmentClick = std::function<void(UIEquipmentSlot&)>;

    void SetUI(Condition condition, OnEquipmentClick onClick);

    void Bind(Bindings& b) override;

protected:
    /// The pieces held that meet the condition, in their order; the list keeps its place.
    void Redraw() override;

private:
    void OnCreate() override;
    void Collect();
    void OnUpdateSlot(int index, UIEquipmentSlot& slot);
    void OnSlotClick(UIEquipmentSlot& slot);

    Ref<UIReuseScrollView> ScrollView;
    Condition condition;
    OnEquipmentClick onEquipmentClick;
    std::vector<int64_t> sortedDBKeyList;
};

}  // namespace ember
