#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Display.h"

namespace ember {

/// A resizable portrait window on the desktop. The left mouse button is the finger, and Escape is the back
/// key.
class WindowDisplay final : public Display {
public:
    /// Throws, with a message for the player, when there is no display to open it on.
    explicit WindowDisplay(const std::string& title);
    ~WindowDisplay() override;

    void SetIcon(const Bitmap& icon);

    PixelSize Size() const override { return size; }
    void Present(const Bitmap& frame) override;
    void PresentPart(const Bitmap& frame, const PixelRect& changed) override;
    std::vector<DisplayEvent> TakeEvents() override;
    void StartTextInput(const Rect& field) override;
    void StopTextInput() override;

private:
    struct Window;

    std::unique_ptr<Window> window;
    /// Changes only in `TakeEvents`, so that it holds for a whole frame.
    PixelSize size;
};

}  // namespace ember
