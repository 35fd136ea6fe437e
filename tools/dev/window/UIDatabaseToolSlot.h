#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Text;
struct DatabaseDataToolSlotData;

/// One row of the audit tool's results: who the row is about, and its value.
class UIDatabaseToolSlot : public Component {
public:
    void SetUI(int index, const DatabaseDataToolSlotData& row);

    void Bind(Bindings& b) override;

    Ref<Text> DefaultText;
    Ref<Text> ValueText;
};

}  // namespace ember
