#pragma once

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIReuseScrollView;
class ViewOrbSetInfo;

/// Every orb set with all its steps, scrolled to one of them.
class UIOrbSetListPopup : public UIManagedPanel {
public:
    /// Shows every set, moved to the one with that id.
    void SetOrbStatUI(int index);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateSlot(int index, ViewOrbSetInfo& row);
    int OnGetSlotCount() const;

    Ref<Text> TitleText;
    Ref<UIReuseScrollView> SetSlotListView;
};

}  // namespace ember
