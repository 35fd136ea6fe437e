#include "engine/graphics/Screen.h"

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OffscreenDisplay.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/RasterCache.h"

namespace ember {
namespace {

constexpr int DEFAULT_FRAME_RATE = 60;

struct ScreenState {
    std::unique_ptr<Display> display = std::make_unique<OffscreenDisplay>();
    Bitmap frame;
    Color clearColor = Color::Black();
    int targetFrameRate = DEFAULT_FRAME_RATE;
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

const Bitmap& Render(RasterCache::Quality quality) {
    Bitmap& frame = state->frame;
    if (const PixelSize size = state->display->Size(); frame.Size() != size) {
        frame = Bitmap(size);
    }
    frame.Clear(ToPixel(state->clearColor.WithAlpha(1)));
    RasterCache::Instance().BeginFrame(quality);

    const Painter painter(frame);
    DrawGuarded(Camera::DrawAll, painter);
    for (const DrawFunction overlay : Overlays()) {
        DrawGuarded(overlay, painter);
    }
    return frame;
}

}  // namespace

void Screen::SetDisplay(std::unique_ptr<Display> display) {
    state->display = std::move(display);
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

void Screen::Draw() {
    CurrentDisplay().Present(Render(RasterCache::Quality::Quick));
}

const Bitmap& Screen::Capture() {
    return Render(RasterCache::Quality::Exact);
}

ScreenOverlay::ScreenOverlay(void (*draw)(const Painter& painter)) {
    Overlays().push_back(draw);
}

}  // namespace ember
