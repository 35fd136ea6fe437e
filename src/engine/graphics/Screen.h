#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace ember {

class Bitmap;
class Display;
class Painter;

/// The canvas that screens are designed for. A taller display adds height to it, a wider one width.
constexpr Vector2 REFERENCE_CANVAS_SIZE{1080, 1920};

/// The size of the picture, and the drawing of a frame. Screen points are pixels and canvas points are
/// canvas units, both from the bottom left corner. The size can change between any two frames.
class Screen {
public:
    /// Until this is called, the display is an off-screen one of 540 by 960.
    static void SetDisplay(std::unique_ptr<Display> display);
    static Display& CurrentDisplay();
    /// Replaces the display with an off-screen one of that size.
    static void SetOffscreenSize(int width, int height);

    static int Width();
    static int Height();
    static Vector2 Size();
    /// The part of the screen that no notch or system bar covers, in pixels.
    static Rect SafeArea();

    /// Pixels to a canvas unit.
    static float CanvasScale();
    static Vector2 CanvasSize();
    static Vector2 ScreenToCanvas(Vector2 point);
    static Vector2 CanvasToScreen(Vector2 point);

    /// What shows where neither a camera nor the UI draws.
    static Color ClearColor();
    static void SetClearColor(Color color);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Draws the cameras and then the overlays, and shows the result on the display. A frame that would come
    /// out as the last one is neither drawn nor shown again, so a still screen costs little.
    static void Draw();
    /// How many frames have been drawn afresh.
    static int64_t RenderedFrames();
    /// Draws the same without showing it, and takes the time to make every picture sharp.
    static const Bitmap& Capture();
};

/// Adds drawing on top of the world to every frame. The painter counts in pixels. Define one at namespace
/// scope: `const ScreenOverlay UI_OVERLAY(&DrawCanvases);`
class ScreenOverlay {
public:
    explicit ScreenOverlay(void (*draw)(const Painter& painter));
};

}  // namespace ember
