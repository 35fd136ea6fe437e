#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Decimal.h"
#include "player/records/ItemRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// Sells pieces at the best price that crafting could give them, without crafting: the player pays in gold
/// what the monster eyes for those options would cost, and after a countdown that can be cancelled each
/// piece is sold on the exchange at once.
class UICraftingItemExchangePopup : public UIManagedPanel {
public:
    static constexpr float EXCHANGE_TIME = 5;

    void SetUI(const std::vector<int64_t>& dbKeys);
    void OnCraftAutoBtnClick();
    void ExchangeCancel();

    const std::vector<UserEquipmentInfo>& EquipmentList() const { return equipmentList; }
    Decimal GoldValue() const { return goldValue; }
    bool IsCountingDown() const;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The pieces that are still held, their prices and the gold that can pay: a countdown runs on.
    void Redraw() override;

private:
    Routine ExchangeRoutine(Decimal paid, Decimal value);
    void CraftAuto(Decimal paid, Decimal value);

    Ref<Node> exchangeRect;
    Ref<Image> PriceImage;
    Ref<Text> PriceText;
    Ref<Image> GoldImage;
    Ref<Text> GoldText;
    Ref<Node> addExchangeRect;
    Ref<Text> exchangeLabelText;
    Ref<Image> imageCancelBar;

    std::vector<int64_t> offeredKeys;
    std::vector<UserEquipmentInfo> equipmentList;
    RoutineSlot timerCor;
    Decimal playerGold;
    Decimal goldValue;
};

}  // namespace ember
