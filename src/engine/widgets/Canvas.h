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

    void Bind(Bindings& b) override;

protected:
    void OnBound() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();

    int sortOrder = 0;
};

/// Keeps its rectangle, a child of one that covers the screen, clear of notches and system bars.
class SafeArea : public Widget {
protected:
    void OnEnable() override { Update(); }

private:
    void Update() override;

    std::optional<Rect> applied;
};

}  // namespace ember
