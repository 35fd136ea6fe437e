#pragma once

#include <cstdint>
#include <optional>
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
    const std::vector<const StoreInfoData*>& ListedRows() const { return sortedDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnMaximize() override { Refill(false); }
    void OnMinimize() override;
    void OnClose() override;
    /// The products still offered, their limits and prices' look, and the bar's currencies, from the state
    /// now; the list stays where it was scrolled to.
    void Redraw() override { Refill(false); }

private:
    void OnUpdateItem(int index, UIStoreViewSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedDataList.size()); }
    void OnStoreSlotClick(UIStoreViewSlot& slot);
    /// A purchase can sell a product out or unlock the next one, so the rows are chosen again.
    void Refill(bool reset);

    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> MailBtn;
    std::vector<const StoreInfoData*> sortedDataList;
    std::vector<int64_t> topBarCostIdList;
    std::optional<StoreItemType> storeType;
};

}  // namespace ember
