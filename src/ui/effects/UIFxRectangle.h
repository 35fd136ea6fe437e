#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;

/// A pooled frame that highlights its parent. Hidden with that parent, it goes back to its pool.
class UIFxRectangle : public Component {
public:
    void SetColor(Color color);

    void Bind(Bindings& b) override;

    Ref<Image> TargetImage;

private:
    void OnEnable() override;
    void OnDisable() override { SetActive(false); }
};

}  // namespace ember
