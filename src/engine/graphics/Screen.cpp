#include "engine/graphics/Screen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OffscreenDisplay.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/RasterCache.h"
#include "engine/graphics/raster/Blitter.h"

namespace ember {
namespace {

constexpr int DEFAULT_FRAME_RATE = 60;
/// A change over more than this share of the frame (1 in N) draws all of it: one pass is quicker then.
constexpr int64_t LARGEST_PART_REDRAWN_DIVISOR = 2;

/// What a frame shows, summed up.
struct FrameContent {
    PixelSize size;
    Pixel clearColor = 0;
    uint64_t drawing = 0;

    bool operator==(const FrameContent&) const = default;
};

struct ScreenState {
    std::unique_ptr<Display> display = std::make_unique<OffscreenDisplay>();
    Bitmap frame;
    Color clearColor = Color::Black();
    int targetFrameRate = DEFAULT_FRAME_RATE;
    /// What the frame holds, while it is the whole of its drawing.
    std::optional<FrameContent> shown;
    std::vector<DrawingRecord::Mark> shownMarks;
    /// Where the last frame drawn differs from the one before.
    PixelRect changed;
    int64_t renderedFrames = 0;
};

Resettable<ScreenState> state;

using DrawFunction = void (*)(const Painter&);

std::vector<DrawFunction>& Overlays() {
    static std::vector<DrawFunction> overlays;
    return overlays;
}

void DrawGuarded(DrawFunction draw, const Painter& painter) {
    try {
        draw(painter);
    } catch (...) {
        ReportCurrentException("Drawing");
    }
}

/// What the cameras and overlays would draw.
FrameContent Record(DrawingRecord& record) {
    const PixelSize size = state->display->Size();
    const Painter recorder(record, size);
    DrawGuarded(Camera::DrawAll, recorder);
    for (const DrawFunction overlay : Overlays()) {
        DrawGuarded(overlay, recorder);
    }
    return {
        .size = size, .clearColor = ToPixel(state->clearColor.WithAlpha(1)), .drawing = record.Fingerprint()};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.IsEmpty()) {
        return b;
    }
    if (b.IsEmpty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

/// The pixels where two frames' drawings differ. Drawings are matched in order, so that one put in or taken
/// out marks all that follow it, and a change of order is never missed.
PixelRect ChangedArea(const std::vector<DrawingRecord::Mark>& before,
                      const std::vector<DrawingRecord::Mark>& now) {
    PixelRect changed;
    for (size_t index = 0; index < std::max(before.size(), now.size()); ++index) {
        const DrawingRecord::Mark* old = index < before.size() ? &before[index] : nullptr;
        const DrawingRecord::Mark* fresh = index < now.size() ? &now[index] : nullptr;
        if (old && fresh && old->hash == fresh->hash) {
            continue;
        }
        changed = Union(changed, old ? old->reach : PixelRect{});
        changed = Union(changed, fresh ? fresh->reach : PixelRect{});
    }
    return changed;
}

/// The part of the frame to draw again: all of it, unless it holds the last frame whole and little changed.
PixelRect AreaToDraw(const FrameContent& content, const std::vector<DrawingRecord::Mark>& marks,
                     bool isQuick) {
    const PixelRect whole{0, 0, content.size.width, content.size.height};
    const std::optional<FrameContent>& shown = state->shown;
    if (!isQuick || !shown || shown->size != content.size || shown->clearColor != content.clearColor) {
        return whole;
    }
    const PixelRect changed = ChangedArea(state->shownMarks, marks).Intersection(whole);
    const int64_t changedPixels = int64_t{changed.Width()} * changed.Height();
    const int64_t allPixels = int64_t{whole.Width()} * whole.Height();
    return changedPixels * LARGEST_PART_REDRAWN_DIVISOR < allPixels ? changed : whole;
}

/// Draws the frame afresh where it changed, unless it would come out as it is. A picture put off for one
/// frame is always made in the next, and an exact frame is never taken for a quick one.
const Bitmap& Render(RasterCache::Quality quality) {
    DrawingRecord record;
    const FrameContent content = Record(record);
    const bool isQuick = quality == RasterCache::Quality::Quick;
    Bitmap& frame = state->frame;
    if (isQuick && state->shown == content) {
        return frame;
    }

    std::vector<DrawingRecord::Mark> marks = record.Marks();
    const PixelRect area = AreaToDraw(content, marks, isQuick);
    if (frame.Size() != content.size) {
        frame = Bitmap(content.size);
    }
    Blitter(frame, area, {}).Fill(area, content.clearColor);
    RasterCache::Instance().BeginFrame(quality);
    bool isWhole = isQuick;
    try {
        record.Replay(frame, area);
    } catch (...) {
        ReportCurrentException("Drawing");
        isWhole = false;
    }
    ++state->renderedFrames;
    isWhole = isWhole && !RasterCache::Instance().PutOffSome();
    state->shown = isWhole ? std::optional(content) : std::nullopt;
    state->shownMarks = std::move(marks);
    state->changed = area;
    return frame;
}

}  // namespace

void Screen::SetDisplay(std::unique_ptr<Display> display) {
    state->display = std::move(display);
    state->shown.reset();
}

Display& Screen::CurrentDisplay() {
    return *state->display;
}

void Screen::SetOffscreenSize(int width, int height) {
    SetDisplay(std::make_unique<OffscreenDisplay>(PixelSize{width, height}));
}

int Screen::Width() {
    return CurrentDisplay().Size().width;
}

int Screen::Height() {
    return CurrentDisplay().Size().height;
}

Vector2 Screen::Size() {
    return CurrentDisplay().Size().ToVector();
}

Rect Screen::SafeArea() {
    return CurrentDisplay().SafeArea();
}

float Screen::CanvasScale() {
    const Vector2 scale = Size() / REFERENCE_CANVAS_SIZE;
    return std::min(scale.x, scale.y);
}

Vector2 Screen::CanvasSize() {
    return ScreenToCanvas(Size());
}

Vector2 Screen::ScreenToCanvas(Vector2 point) {
    return point / CanvasScale();
}

Vector2 Screen::CanvasToScreen(Vector2 point) {
    return point * CanvasScale();
}

Color Screen::ClearColor() {
    return state->clearColor;
}

void Screen::SetClearColor(Color color) {
    state->clearColor = color;
}

int Screen::TargetFrameRate() {
    return state->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

int64_t Screen::RenderedFrames() {
    return state->renderedFrames;
}

void Screen::Draw() {
    const int64_t rendered = state->renderedFrames;
    const Bitmap& frame = Render(RasterCache::Quality::Quick);
    // The display keeps showing the last frame; a window puts it back itself where it was covered.
    if (state->renderedFrames != rendered) {
        CurrentDisplay().PresentPart(frame, state->changed);
    }
}

const Bitmap& Screen::Capture() {
    return Render(RasterCache::Quality::Exact);
}

ScreenOverlay::ScreenOverlay(void (*draw)(const Painter& painter)) {
    Overlays().push_back(draw);
}

}  // namespace ember
