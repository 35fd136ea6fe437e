#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UICraftingEquipmentPopupSlot;

/// Shown when auto crafting reached what it looked for: the sockets and price as they stand, and whether to
/// craft once more or to go on automatically.
class UICraftingRetryConfirmPopup : public UIManagedPanel {
public:
    void SetUI(int64_t dbKey, std::function<void()> crafting, std::function<void()> autoCrafting);
    void OnCraftingClick();
    void OnAutoCraftingClick();

    void Bind(Bindings& b) override;

private:
    void CloseAndRun(std::function<void()> action);

    std::vector<Ref<UICraftingEquipmentPopupSlot>> CraftingSlotList;
    Ref<Text> DescText;
    Ref<Image> SellPriceIconImage;
    Ref<Text> SellPriceText;

    std::vector<int64_t> sortedCraftingIdList;
    std::function<void()> onCrafting;
    std::function<void()> onAutoCrafting;
};

}  // namespace ember
