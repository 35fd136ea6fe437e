#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One step of a skill's arousal: what it unlocks, covered while the skill has not reached it.
class UISkillInfoPopupArousalSlot : public Component {
public:
    /// An unknown stat leaves the row as it was.
    void SetUI(int arousal, int64_t arousalStatId, bool isLocked);
    /// A flash, for the step that was just reached.
    void ShowEffect();

    void Bind(Bindings& b) override;

private:
    Ref<Image> EffectTypeBgImage;
    Ref<Text> ArousalStatText;
    Ref<Text> TypeText;
    Ref<Text> DescText;
    Ref<Node> CoverObj;
};

}  // namespace ember
