#pragma once

#include <cstdint>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIArtifactSlotTypeB;

/// What one polishing did to an artifact: raised, kept or lowered its polishing level.
class UIPolishingArtifactResultPopup : public UIManagedPanel {
public:
    /// `result` is 1 for a rise, 0 for none and -1 for a fall.
    void SetUI(int64_t artifactId, int result);

    void Bind(Bindings& b) override;

private:
    Ref<Node> RootFx;
    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<UIArtifactSlotTypeB> Slot;
    Ref<Text> PolishingLevelText;
};

}  // namespace ember
