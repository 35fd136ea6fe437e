#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/values/SummonCosts.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// A button that sells one size of summon, with its price.
class UIGachaSlotSummonButton : public Component {
public:
    void Bind(Bindings& b) override;

    Ref<Text> TextTitle() const { return _textTitle; }
    Ref<Text> TextCost() const { return _textCost; }
    Ref<Image> ImageCost() const { return _imageCost; }
    Ref<UIButton> ButtonSummon() const { return _buttonSummon; }

    /// The draws that the button sells.
    int TargetSummonCount = 1;

    Ref<Text> _textTitle;
    Ref<Text> _textCost;
    Ref<Image> _imageCost;
    Ref<UIButton> _buttonSummon;
};

namespace CommonUI {

using SummonHandler = std::function<void(int costItemId, int costAmount, int summonAmount)>;

/// Prices the button in tickets, or in their replacement when the player has too few. It can be clicked
/// even when the player cannot pay.
void SetUIGachaSummonButton(UIGachaSlotSummonButton& button, const StoreSummonGachaData& data, int costIndex,
                            SummonHandler onSummonProcess);
/// The second size of a summon, shown when the player holds no tickets for any.
inline constexpr int WITHOUT_TICKETS_COST_INDEX = 1;
/// The largest size of the summon whose tickets the player holds; `withoutTickets` when none is held.
int GetHeldTicketCostIndex(const StoreSummonGachaData& data, int withoutTickets = WITHOUT_TICKETS_COST_INDEX);

}  // namespace CommonUI

}  // namespace ember
