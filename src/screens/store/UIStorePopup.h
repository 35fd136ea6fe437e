#pragma once

#include <cstdint>
#include <vector>

#include "tables/types/StoreItemType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIReuseScrollView;
class UIStoreViewSlot;
struct StoreInfoData;

/// The products of one store type, offered on the spot: mostly the gems, to a player who lacks them. Its bar
/// shows what they are paid with.
class UIStorePopup : public UIManagedPanel {
public:
    static constexpr size_t MAX_TOP_BAR_COSTS = 3;

    void SetUI(StoreItemType type);
    void RefreshUI(bool reset);
    void OnMailBtnClick();

    const std::vector<int64_t>& TopBarCostIds() const { return topBarCostIdList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnMaximize() override { RefreshUI(false); }
    void OnMinimize() override;
    void OnClose() override;

private:
    void OnUpdateItem(int index, UIStoreViewSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedDataList.size()); }
    void OnStoreSlotClick(UIStoreViewSlot& slot);

    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> MailBtn;
    std::vector<const StoreInfoData*> sortedDataList;
    std::vector<int64_t> topBarCostIdList;
};

}  // namespace ember
