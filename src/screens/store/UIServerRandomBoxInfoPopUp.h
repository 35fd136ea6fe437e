#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "screens/items/UIItemSlot.h"
#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class DemonDealQuantityController;
class Text;
class UIReuseScrollView;

/// One thing that a box may hold: its icon, its name and its chance.
class UIRandomBoxItemSlot : public Component {
public:
    UIRandomBoxItemSlot& SetItemSlot(int64_t itemId, Decimal itemAmount, int itemUpgrade,
                                     UIItemSlot::OnSlotClick onSlotClick, MailType mailType);
    UIRandomBoxItemSlot& SetTextName(const std::string& name);
    UIRandomBoxItemSlot& SetTextChance(const std::string& chance);

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> _uiItemSlot;
    Ref<Text> _textName;
    Ref<Text> _textChance;
};

/// A box that the server opens by chance: what it may hold with each chance and, opened from the bag, how
/// many to open. The server opens only boxes held; a refusal keeps the popup and says so.
class UIServerRandomBoxInfoPopUp : public UIManagedPanel {
public:
    /// Closes itself when the item is no random box with contents.
    void SetUI(int64_t itemId, int amount = 1, bool canUse = false);
    void SetQuantityView(int value);
    void Close();
    Task<> OpenRandomBox(int key);

    int MinQuantity() const { return _minQuantity; }
    int MaxQuantity() const { return _maxQuantity; }
    const std::vector<vantel::MailBundleDto>& Contents() const { return _mailBundleDtos; }
    /// The row's own chance, as a fraction of 1: the box's rates are cumulative.
    float ChanceOf(int index) const;

    void Bind(Bindings& b) override;

protected:
    /// The most boxes that can be opened, from those held now; a count the player picked stays within it,
    /// and one left at the most goes with the most.
    void Redraw() override;

private:
    int MostThatCanBeOpened() const;
    void SetUsable(bool canUse);
    void OnUpdateScrollView(int index, UIRandomBoxItemSlot& row);
    int OnGetCount() const;
    void OnUseBtnClick();

    Ref<UIReuseScrollView> _dropItemScrollView;
    Ref<Text> _textName;
    Ref<Text> _textDesc;
    Ref<UIItemSlot> _itemSlot;
    /// The quantity picker and the use button, shown only when the box is opened from the bag.
    Ref<Node> _rts;
    Ref<Node> _buttonUse;
    Ref<DemonDealQuantityController> _quantityController;
    Ref<Text> _textAmount;

    std::vector<float> rates;
    std::vector<vantel::MailBundleDto> _mailBundleDtos;
    int64_t _itemId = 0;
    int _minQuantity = 1;
    int _maxQuantity = 1;
};

}  // namespace ember
