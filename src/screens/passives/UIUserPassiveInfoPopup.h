#pragma once

#include <optional>
#include <vector>

#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIReuseScrollView;
class UIUserPassiveInfoPopupSlot;

/// Lists the passives that it is given, each with its name, level and what it does, or says that there are
/// none. The opener pushes it, then calls `SetUI`.
class UIUserPassiveInfoPopup : public UIManagedPanel {
public:
    /// A missing list lists nothing.
    void SetUI(const std::optional<std::vector<PassiveData>>& list);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateItem(int index, UIUserPassiveInfoPopupSlot& slot);

    Ref<Node> EmptyObj;
    Ref<UIReuseScrollView> PassiveListView;
    std::vector<PassiveData> sortedDataList;
};

}  // namespace ember
