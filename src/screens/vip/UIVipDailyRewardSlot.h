#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Text;
class UIItemSlot;

/// One reward of a pass or of a VIP level: its slot, its name and how many. Each setter returns the row.
class UIVipDailyRewardSlot : public Component {
public:
    UIVipDailyRewardSlot& SetTextItemName(std::string_view text);
    UIVipDailyRewardSlot& SetTextItemAmount(std::string_view text);
    UIVipDailyRewardSlot& SetActiveCoverCheck(bool active);
    UIVipDailyRewardSlot& SetActiveNew(bool active);

    UIItemSlot& ItemSlot() const { return *_itemSlot; }
    /// The font size of the amount.
    int AmounTextScale() const;

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> _itemSlot;
    Ref<Text> _textItemName;
    Ref<Text> _textItemAmount;
    Ref<Node> _goCoverCheck;
    Ref<Node> _goNew;
};

}  // namespace ember
