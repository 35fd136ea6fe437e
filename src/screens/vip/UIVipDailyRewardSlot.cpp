/*
 * A passive reward row: the owning list fills the item slot through ItemSlot and the rest through
 * setters that return the row, so that one statement can chain them. The row keeps no state beyond
 * its widgets, so a mark stays until a setter changes it.
 */
#include "screens/vip/UIVipDailyRewardSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"

namespace ember {

REGISTER_COMPONENT(UIVipDailyRewardSlot);

void UIVipDailyRewardSlot::Bind(Bindings& b) {
    b("_itemSlot", _itemSlot);
    b("_textItemName", _textItemName);
    b("_textItemAmount", _textItemAmount);
    b("_goCoverCheck", _goCoverCheck);
    b("_goNew", _goNew);
}

UIVipDailyRewardSlot& UIVipDailyRewardSlot::SetTextItemName(std::string_view text) {
    _textItemName->SetText(text);
    return *this;
}

UIVipDailyRewardSlot& UIVipDailyRewardSlot::SetTextItemAmount(std::string_view text) {
    _textItemAmount->SetText(text);
    return *this;
}

UIVipDailyRewardSlot& UIVipDailyRewardSlot::SetActiveCoverCheck(bool active) {
    _goCoverCheck->SetActive(active);
    return *this;
}

// Drops the fraction: a size of 23.9 gives 23.
int UIVipDailyRewardSlot::AmounTextScale() const {
    return static_cast<int>(_textItemAmount->FontSize());
}

UIVipDailyRewardSlot& UIVipDailyRewardSlot::SetActiveNew(bool active) {
    _goNew->SetActive(active);
    return *this;
}

}  // namespace ember
