#pragma once

#include "engine/widgets/Button.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

/// A popup of one recycling list, the guide shown while the list is empty, and a close button.
class ListPopup : public UIManagedPanel {
public:
    void OnClickClose();

    void Bind(Bindings& b) override;

protected:
    /// Pops the popup on a tap of its close button.
    void BindClose();

    /// Shows the guide for no rows, sets the list up again when its row count changed, and draws it from
    /// the top, or where it stands for a redraw.
    template <class Slot, class Owner, class Fill, class Count>
    void DrawList(Owner* owner, Fill onUpdateItem, Count onGetItemCount, bool resetPosition = true) {
        const int count = (owner->*onGetItemCount)();
        _goEmptyGuide->SetActive(count == 0);
        if (lastMemberCount < 0 || count != lastMemberCount) {
            lastMemberCount = count;
            _reuseScrollView->template Init<Slot>(owner, onUpdateItem, onGetItemCount);
        }
        _reuseScrollView->Refresh(resetPosition);
    }

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Node> _goEmptyGuide;

private:
    /// The row count when the list was last set up; below 0 before.
    int lastMemberCount = -1;
};

}  // namespace ember
