#pragma once

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

class Text;
class UITweenPosition;

/// A stat row of the growth screens: one value, or the value now against the next with a mark of the change
/// that bobs to catch the eye.
class UIRelicInfoPanelStatSlot : public Component {
public:
    void SetUI(StatType stat, double value);
    void SetUI(StatType stat, double current, double next);

    void Bind(Bindings& b) override;

private:
    void ShowNoChange();

    Ref<Text> TitleText;
    Ref<Text> ValueText;
    Ref<Text> DiffText;
    Ref<UITweenPosition> DiffTextTweener;
};

}  // namespace ember
