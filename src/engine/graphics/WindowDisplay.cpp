/*
 * Opens an SDL window, shows finished frames in it and turns SDL's events into display events.
 * Creating the `Window` starts SDL's video side, which has to run before the desktop is measured
 * and the window is made. Frames are copied into the window's own surface, which also serves to
 * repaint uncovered areas. SDL counts in points from the top left, while the rest of the display
 * works in pixels from the bottom left, so pointer positions and text fields are converted on
 * their way through.
 */
#include "engine/graphics/WindowDisplay.h"

#include <SDL.h>

#include "engine/base/Affine.h"
#include "engine/base/Errors.h"
#include "engine/graphics/raster/Surface.h"

namespace ember {
namespace {

using Type = DisplayEvent::Type;
using Key = DisplayEvent::Key;

constexpr PixelSize SMALLEST_WINDOW{180, 320};

/// Leaves room for the title bar.
constexpr float MOST_OF_DESKTOP_HEIGHT = 0.9f;

/// The drivers that SDL falls back on when there is no display. Nobody would see their windows.
constexpr std::array<std::string_view, 3> BLIND_DRIVERS{"offscreen", "dummy", "evdev"};

// A key that is not listed gives no event. Typed characters arrive separately as text input.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

// Hiding counts as minimising, and showing or maximising as restoring, so a listener has just two
// states to follow.
constexpr std::pair<SDL_WindowEventID, Type> WINDOW_EVENTS[] = {
    {SDL_WINDOWEVENT_FOCUS_GAINED, Type::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, Type::FocusLost},
    {SDL_WINDOWEVENT_MINIMIZED, Type::Minimised},      {SDL_WINDOWEVENT_HIDDEN, Type::Minimised},
    {SDL_WINDOWEVENT_RESTORED, Type::Restored},        {SDL_WINDOWEVENT_MAXIMIZED, Type::Restored},
    {SDL_WINDOWEVENT_SHOWN, Type::Restored},
};

/// SDL's video side, for as long as it lives.
class VideoSystem {
public:
    VideoSystem() {
        // The hints come before the start of the video system, which reads some of them only then.
        // This one leaves signals such as Ctrl+C to their usual handling instead of turning them
        // into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also counts as a press inside it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Keeps the window from asking an X11 desktop to switch off its compositor.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Error(std::string("There is no display to open a window on: ") + SDL_GetError());
        }

        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (std::ranges::count(BLIND_DRIVERS, driver) > 0) {
            // The destructor does not run when the constructor throws, so the subsystem is
            // released here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw Error("There is no display to open a window on. Start the game from a desktop.");
        }
        if (driver == "x11") {
            // X takes finished pixels directly; a detour through OpenGL only costs time.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }

    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

// Shrinks the default size to fit the desktop but never enlarges it. If the wanted height were
// 1800 and the desktop offered 1000, the factor would be 900 / 1800 = 0.5 for both sides, which
// keeps the proportions.
PixelSize FirstWindowSize() {
    const Vector2 wanted = DEFAULT_DISPLAY_SIZE.ToVector();
    SDL_Rect desktop;
    // Without a known desktop size the default is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return DEFAULT_DISPLAY_SIZE;
    }
    return PixelSize::Holding(
        wanted * std::min(1.0f, static_cast<float>(desktop.h) * MOST_OF_DESKTOP_HEIGHT / wanted.y));
}

std::optional<DisplayEvent> FromKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : KEYS) {
        // Holding Escape must not close one panel after another.
        if (code == event.keysym.sym && !(key == Key::Back && event.repeat)) {
            return DisplayEvent{.type = Type::KeyDown, .key = key};
        }
    }
    return std::nullopt;
}

std::optional<DisplayEvent> FromWindow(const SDL_WindowEvent& event) {
    for (const auto& [id, type] : WINDOW_EVENTS) {
        if (id == event.event) {
            return DisplayEvent{type};
        }
    }
    return std::nullopt;
}

}  // namespace

// Members are destroyed in reverse order, so the window goes before the video system that it
// belongs to. Keep `video` first.
struct WindowDisplay::Window {
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> handle{nullptr, SDL_DestroyWindow};

    // Reports at least one pixel each way, so that no caller has to deal with an empty size.
    PixelSize Pixels() const {
        PixelSize pixels;
        SDL_GetWindowSizeInPixels(handle.get(), &pixels.width, &pixels.height);
        return {std::max(pixels.width, 1), std::max(pixels.height, 1)};
    }

    /// The desktop counts in points from the top left, and a dense display has several pixels to a point.
    Affine PointsToScreen() const {
        PixelSize points;
        SDL_GetWindowSize(handle.get(), &points.width, &points.height);
        const Vector2 pixels = Pixels().ToVector();
        // Scales first and then moves up by the height, which turns y over. In a window of 400 by
        // 800 points and 800 by 1600 pixels, the point (100, 200) becomes (200, -400) and then
        // (200, 1200).
        return Affine::Translation({0, pixels.y}) *
               Affine::Scaling(Vector2{pixels.x, -pixels.y} / points.ToVector());
    }

    DisplayEvent At(Type type, int x, int y, Vector2 wheel = {}) const {
        return {type, PointsToScreen().Apply({static_cast<float>(x), static_cast<float>(y)}), wheel};
    }

    // Gives nothing for events that the game has no use for, and `TakeEvents` leaves those out.
    std::optional<DisplayEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) {
                    return std::nullopt;
                }
                return At(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                          event.button.x, event.button.y);
            case SDL_MOUSEMOTION:
                return At(Type::PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL:
                // A wheel event carries the pointer's place as well as the distance. The precise
                // values keep the fractions of a step that touchpads send.
                return At(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY,
                          {event.wheel.preciseX, event.wheel.preciseY});
            case SDL_KEYDOWN:
                return FromKey(event.key);
            case SDL_TEXTINPUT:
                return DisplayEvent{.type = Type::TextTyped, .text = event.text.text};
            case SDL_TEXTEDITING:
                return DisplayEvent{.type = Type::TextComposed, .text = event.edit.text};
            case SDL_WINDOWEVENT:
                return FromWindow(event.window);
            case SDL_QUIT:
                return DisplayEvent{Type::Closed};
            default:
                return std::nullopt;
        }
    }
};

// The initialiser list starts the video system, without which `FirstWindowSize` could not ask
// about the desktop. If the constructor throws later on, the `window` member is still destroyed
// and shuts the video system down.
WindowDisplay::WindowDisplay(const std::string& title) : window(std::make_unique<Window>()) {
    const PixelSize points = FirstWindowSize();
    window->handle.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          points.width, points.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window->handle) {
        throw Error(std::string("The window cannot be opened: ") + SDL_GetError());
    }

    SDL_SetWindowMinimumSize(window->handle.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    // SDL can begin with text input switched on, so it is turned off until `StartTextInput` asks
    // for it.
    SDL_StopTextInput();
    // Gives `Size` a true answer before the first call of `TakeEvents`.
    size = window->Pixels();
}

// Defined here because destroying the pointer needs the full definition of `Window`.
WindowDisplay::~WindowDisplay() = default;

void WindowDisplay::SetIcon(const Bitmap& icon) {
    // The temporary surface lives until the end of the statement, and SDL keeps its own copy of
    // the icon.
    SDL_SetWindowIcon(window->handle.get(), SurfaceOver(icon, SurfaceAlpha::Kept).get());
}

void WindowDisplay::Present(const Bitmap& frame) {
    // The surface is asked for every time because resizing the window makes the old one invalid.
    // Without a surface the frame is skipped.
    if (SDL_Surface* shown = SDL_GetWindowSurface(window->handle.get())) {
        SDL_BlitSurface(SurfaceOver(frame, SurfaceAlpha::Ignored).get(), nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window->handle.get());
    }
}

// Copies only the changed part, which relies on the surface still holding the rest of the frame
// before.
void WindowDisplay::PresentPart(const Bitmap& frame, const PixelRect& changed) {
    SDL_Surface* shown = SDL_GetWindowSurface(window->handle.get());
    // A surface of another size does not hold the earlier frame, so the whole frame is drawn.
    if (!shown || PixelSize{shown->w, shown->h} != frame.Size()) {
        Present(frame);
        return;
    }
    const SDL_Rect part{changed.left, changed.top, changed.Width(), changed.Height()};
    // SDL writes the clipped area back into the target rectangle. A copy is passed so that `part`
    // stays as it was for the update below.
    SDL_Rect into = part;
    SDL_BlitSurface(SurfaceOver(frame, SurfaceAlpha::Ignored).get(), &part, shown, &into);
    SDL_UpdateWindowSurfaceRects(window->handle.get(), &part, 1);
}

// Empties SDL's queue in order. Several exposures in one call lead to a single repaint at the end.
std::vector<DisplayEvent> WindowDisplay::TakeEvents() {
    std::vector<DisplayEvent> events;
    bool isExposed = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        isExposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        if (std::optional<DisplayEvent> translated = window->Translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
    // A still screen is not presented again, so what was covered is put back from the window's own copy.
    if (isExposed) {
        SDL_UpdateWindowSurface(window->handle.get());
    }

    // Read after the queue is empty, so that the size includes every resize handled above.
    size = window->Pixels();
    return events;
}

void WindowDisplay::StartTextInput(const Rect& field) {
    // Goes from screen pixels back to points from the top left, which is how SDL wants the field
    // described.
    const PixelRect points = PixelRect::Nearest(window->PointsToScreen().Inverse().Bounds(field));
    const SDL_Rect rect{points.left, points.top, points.Width(), points.Height()};
    // The field is set before input starts, so that an input method can place its window beside it
    // from the beginning.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void WindowDisplay::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace ember
