#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/widgets/Widget.h"

namespace ember {

/// Puts an edge around the image or text on its node. For a text that keeps one look, the `outline`
/// attribute does the same.
class Outline : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Width() const { return width; }
    void SetWidth(float value);

    /// Where the copies of an image go that make up its edge.
    virtual std::vector<Vector2> Offsets() const;

    void Bind(Bindings& b) override;

protected:
    void OnEnable() override { ApplyToText(); }
    void OnDisable() override { ApplyToText(); }

private:
    void ApplyToText();

    Color color = Color::Black();
    float width = 2;
};

}  // namespace ember
