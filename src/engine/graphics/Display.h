#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace ember {

constexpr PixelSize DEFAULT_DISPLAY_SIZE{540, 960};

/// Something that the player or the window system did.
struct DisplayEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        TextTyped,
        /// The input method's unfinished text changed.
        TextComposed,
        FocusGained,
        FocusLost,
        Minimised,
        Restored,
        Closed,
    };

    enum class Key {
        None,
        Back,
        Enter,
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
    };

    Type type = Type::Closed;
    /// In pixels from the bottom left corner.
    Vector2 position{};
    /// Notches of the wheel, positive to the right and away from the player.
    Vector2 wheel{};
    Key key = Key::None;
    std::string text;
};

/// Where frames go and where input comes from: a window, or only memory.
class Display {
public:
    virtual ~Display() = default;

    virtual PixelSize Size() const = 0;
    /// The part that no notch or system bar covers.
    virtual Rect SafeArea() const { return Rect::FromMinMax({}, Size().ToVector()); }

    virtual void Present(const Bitmap& frame) = 0;
    /// Shows a frame that differs from the last one shown only inside the rectangle.
    virtual void PresentPart(const Bitmap& frame, const PixelRect& /*changed*/) { Present(frame); }
    /// What has happened since the last call, oldest first.
    virtual std::vector<DisplayEvent> TakeEvents() = 0;

    /// Turns typing on, with the input method's window near a rectangle of the screen.
    virtual void StartTextInput(const Rect& field) = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace ember
