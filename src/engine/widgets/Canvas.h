#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace ember {

/// The root of a tree of UI, which is drawn over the world and takes the pointer. It covers the screen:
/// 1080 by 1920 units, with more height on a taller screen and more width on a wider one.
class Canvas : public Widget {
public:
    /// The shown canvases, laid out for the screen as it is now, from the bottom one to the top.
    static std::vector<Canvas*> Shown();
    /// The canvas that the node is in, or null.
    static Canvas* Of(const Node& node);

    /// In canvas units. `Screen` converts between those and pixels.
    static Rect SafeArea();

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

    /// Scales the canvas so that the screen is that many of its units wide, or high, whatever its shape.
    void Match(Axis axis, float length);

    void Bind(Bindings& b) override;

protected:
    void OnBound() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();

    int sortOrder = 0;
    Axis matchedAxis = Axis::Vertical;
    std::optional<float> matchedLength;
};

}  // namespace ember
