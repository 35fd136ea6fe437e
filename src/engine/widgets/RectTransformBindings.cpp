/*
 * Reads a rectangle's settings from text and writes them straight to its fields, without asking
 * for layout. The setters build on each other: anchors decide the pivot and which axes stretch,
 * lengths and margins turn that into `sizeDelta` and `anchoredPosition`, and `x` and `y` shift the
 * result.
 */
#include "engine/base/Errors.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SettingWords.h"
#include "engine/widgets/Theme.h"

namespace ember {

namespace {

struct AnchorPreset {
    Vector2 min;
    Vector2 max;
};

// Where the two points differ, the rectangle stretches: `top-edge` runs from 0 to 1 across but
// stays at 1 vertically. Equal points leave the size to the other settings.
constexpr SettingWord<AnchorPreset> ANCHOR_PRESETS[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"top-edge", {{0, 1}, {1, 1}}},           {"bottom-edge", {{0, 0}, {1, 0}}},
    {"left-edge", {{0, 0}, {0, 1}}},          {"right-edge", {{1, 0}, {1, 1}}},
    {"middle-band", {{0, 0.5f}, {1, 0.5f}}},
};

}  // namespace

REGISTER_COMPONENT(RectTransform);

// The order matters: sizes and margins are read in the light of the anchors.
void RectTransform::Bind(Bindings& b) {
    BindAnchors(b);
    BindElement(b);
    // Adds to the position because a margin may have set it already: anchored `left`, a left
    // margin of 10 and an `x` of 5 give 15.
    b.Setter("x", [this](std::string_view text) { anchoredPosition.x += Theme::Distance(text); });
    b.Setter("y", [this](std::string_view text) { anchoredPosition.y += Theme::Distance(text); });

    b.State(anchorMin);
    b.State(anchorMax);
    b.State(pivot);
    b.State(anchoredPosition);
    b.State(sizeDelta);
    b.State(element);
    b.State(size);
    b.State(nodePosition);
    b.State(placedByCode);
}

void RectTransform::BindAnchors(Bindings& b) {
    b.Setter("anchor", [this](std::string_view text) {
        const AnchorPreset preset = ParseWord(text, ANCHOR_PRESETS);
        anchorMin = preset.min;
        anchorMax = preset.max;
        // The pivot goes to the middle of the anchors, so `top-left` hangs by its own top left
        // corner (0, 1), and `fill` gets (0.5, 0.5).
        pivot = (preset.min + preset.max) / 2;
        element.ignoreLayout = true;
    });
    b.Setter("anchorMin", [this](std::string_view text) {
        anchorMin = ParseDistances(text);
        // Sets both anchors, so `anchorMin` alone gives a point. `anchorMax` must be read later,
        // or its value would be lost here.
        anchorMax = anchorMin;
        element.ignoreLayout = true;
    });
    b.Setter("anchorMax", [this](std::string_view text) { anchorMax = ParseDistances(text); });
    b.Setter("pivot", [this](std::string_view text) { pivot = ParseDistances(text); });
}

void RectTransform::BindElement(Bindings& b) {
    const auto setLength = [this](Axis axis, std::string_view text) {
        const auto length = ParsedSetting<Length>(text);
        element.Rule(axis).length = length;
        // On a stretched axis the rectangle spans its anchors exactly, until a margin narrows it.
        Along(sizeDelta, axis) = IsStretched(axis) ? 0 : length.value;
    };
    b.Setter("width", [setLength](std::string_view text) { setLength(Axis::Horizontal, text); });
    b.Setter("height", [setLength](std::string_view text) { setLength(Axis::Vertical, text); });
    // Last, so that it overrides the width and height that a piece or a style comes with.
    b.Setter("size", [setLength](std::string_view text) {
        const auto words = SplitWords(text);
        if (words.empty() || words.size() > 2) {
            throw ParseError(text, "one or two lengths");
        }
        // A single word is both first and last, so `40` gives 40 by 40, and `40 60` gives 40 wide
        // and 60 high.
        setLength(Axis::Horizontal, words.front());
        setLength(Axis::Vertical, words.back());
    });

    BindDistance(b, "minWidth", element.width.min);
    BindDistance(b, "maxWidth", element.width.max);
    BindDistance(b, "minHeight", element.height.min);
    BindDistance(b, "maxHeight", element.height.max);
    b("grow", element.grow);
    b.Setter("alignSelf",
             [this](std::string_view text) { element.alignSelf = ParsedSetting<Alignment>(text); });
    b.Setter("margin", [this](std::string_view text) { SetMargin(ParsedSetting<Insets>(text)); });
}

// An anchored rectangle keeps the margin from each edge that it is anchored to.
void RectTransform::SetMargin(const Insets& margin) {
    element.margin = margin;

    const Vector2 low{margin.left, margin.bottom};
    const Vector2 high{margin.right, margin.top};
    // The pivot weighs the two sides. Margins of 30 on the left and 10 on the right give 30 with
    // the pivot at 0, -10 at 1, and 15 - 5 = 10 at 0.5.
    anchoredPosition = low * (Vector2::One() - pivot) - high * pivot;
    for (const Axis axis : AXES) {
        if (IsStretched(axis)) {
            // With the same margins this is -40, which puts the edges 30 and 10 inside the
            // anchors.
            Along(sizeDelta, axis) = -Along(margin.Total(), axis);
        }
    }
}

}  // namespace ember
