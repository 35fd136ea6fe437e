#pragma once

#include <cstdint>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIArtifactGroupSlot;
class UIArtifactSlotTypeB;
class UIReuseScrollView;

/// Every group of artifacts, from which one is picked for an aide's slot.
class UIArtifactListPopup : public UIManagedPanel {
public:
    void SetUI(int64_t aideId, int slotIndex);

    int64_t AideId = 0;
    int ArtifactSlotIndex = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// The artifacts held of every group; the list keeps its place.
    void Redraw() override;

private:
    void OnUpdateGroup(int index, UIArtifactGroupSlot& row);
    void OnArtifactSlotClick(UIArtifactSlotTypeB& slot);

    Ref<UIReuseScrollView> ArtifactGroupListView;
    std::vector<int> sortedArtifactGroupIdList;
};

}  // namespace ember
