#pragma once

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

class Text;
class TweenBase;

/// One stat row: its value, or its value now against the next with the difference, which stirs to draw the
/// eye when the next is not the same. Values are cut to two decimals.
class UIRelicInfoPanelStatSlot : public Component {
public:
    void SetUI(StatType type, double value);
    void SetUI(StatType type, double current, double next);

    void Bind(Bindings& b) override;

private:
    Ref<Text> TitleText;
    Ref<Text> ValueText;
    Ref<Text> DiffText;
    Ref<TweenBase> DiffTextTweener;
};

}  // namespace ember
