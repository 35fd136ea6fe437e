#pragma once

#include "engine/widgets/Image.h"
#include "ui/controls/UIButton.h"

namespace ember {

/// Whether the button shows its on look: a button without an image or an off sprite has only that one.
inline bool LooksOn(const UIButton& button) {
    return !button.TargetImage || button.TargetImage->GetSprite().Name() != button.TabOffSpriteName;
}

}  // namespace ember
