#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "player/records/ShopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class ScrollView;
class Text;
class UIItemSlot;
class UIReuseScrollView;
class UISliderToggle;
struct StoreInfoData;
struct SummonItemInfoData;

/// The running instant packages, one toggle each. The one shown sells its price step's store item for red
/// gems; a player short of them buys the red gems of exactly that price first, then the package.
class UIInstantPackagePopup : public UIManagedPanel {
public:
    using PackageList = std::shared_ptr<std::vector<UserInstantPackageData>>;

    /// Push the popup first. A negative `startIndex` shows the newest offer.
    void SetUI(PackageList packages, int startIndex);
    bool IsOpen() const { return ActiveInHierarchy(); }

    int TargetIndex = 0;
    std::optional<UserInstantPackageData> TargetInstantPackage;
    int64_t TargetStoreItemId = 0;
    std::vector<const SummonItemInfoData*> TargetSummonItemInfoData;
    std::optional<DateTime> TargetEndTime;

    void OnClickBuy();

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// Whether the red gems held pay the package or money buys them first; the package shown, the toggles
    /// and the time left stay.
    void Redraw() override;

private:
    void SetToggles();
    void ShowWithToggle(int index);
    void ShowPackage(int index);
    void ShowPrice(const StoreInfoData& row);
    const StoreInfoData* ItemToRedGemItem(int64_t storeItemId);
    bool PaysWithRedGems(const StoreInfoData& row);
    void OnUpdateItem(int index, UIItemSlot& slot);
    int OnGetItemCount() const;
    Routine LimitTimeRoutine();
    void OnPurchased(int packageId, int64_t storeItemId);

    PackageList packages;
    std::vector<Ref<UISliderToggle>> toggles;
    /// The red-gem product of exactly each store item's price, or none; it holds for the popup's life.
    std::map<int64_t, const StoreInfoData*> ItemToRedGemMap;
    RoutineSlot limitTimeRoutine;

    Ref<Text> _textTitle;
    Ref<Text> _textLimitTime;
    Ref<Text> _textLimitCount;
    Ref<Text> _textDiscount;
    Ref<Node> _goCost;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Text> _textCash;
    Ref<UIReuseScrollView> _contentsListView;
    Ref<Button> _buttonBuy;
    Ref<Button> _buttonClose;
    Ref<Node> _goToggleBar;
    Ref<ScrollView> _scrollToggle;
    TemplateRef _toggleTemplate;
};

}  // namespace ember
