#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/TextId.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/CloudRecords.h"
#include "tables/shared/FishingEventRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIConfirmPopup;
class UIReddot;
class UIResValue;
class UIReuseScrollView;
class ViewFishingEventShopProductSlot;

/// The fishing event's shop: its products in their order, those sold out last, each bought with an item or
/// by watching an ad, within its limit. What is bought comes by mail, which the popup's mail button opens.
class UIFishingEventShopPopup : public UIManagedPanel {
public:
    void Init();
    void RefreshUI(bool resetPosition);
    void OnUpdateItem(int index, ViewFishingEventShopProductSlot& slot);
    int OnGetItemCount() const;

    /// Pays, asks the server and shows the result; nothing when the price could not be paid.
    Task<std::optional<vantel::ResponseSuccessCodeBase>> AsyncProductPurchase(int itemId, TextId nameLmk,
                                                                              int priceId, int priceAmount,
                                                                              bool buyCache, int amount);

    const std::vector<vantel::FishingEventStoreData>& StoreDatas() const { return storeDatas; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}
    /// The products, their prices' look, limits and locks, and the points, from what is held and bought
    /// now; the list stays where it was scrolled to.
    void Redraw() override;

private:
    void ShowFishPoint();
    void OnClickPurchase(const vantel::FishingEventStoreData& row);
    void ChooseQuantity(const vantel::FishingEventStoreData& row);
    /// The ends-soon question's time runs while it waits for its answer.
    Routine RunEndsSoonTime(Ref<UIConfirmPopup> question, DateTime end);

    Ref<UIReuseScrollView> reuseScrollView;
    Ref<UIResValue> fishPoint;
    Ref<UIResValue> fishCoin;
    Ref<Button> _buttonMail;
    Ref<UIReddot> _mailRedDot;
    std::vector<vantel::FishingEventStoreData> storeDatas;
    RoutineSlot endsSoonTimer;
    bool initFlag = false;
};

}  // namespace ember
