#pragma once

#include "engine/graphics/Display.h"

namespace ember {

/// A display without a window, for tests and tools. Its events are those that they post.
class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(PixelSize size = DEFAULT_DISPLAY_SIZE) : size(size) {}

    void Post(DisplayEvent event) { events.push_back(std::move(event)); }
    int PresentedFrames() const { return presentedFrames; }

    PixelSize Size() const override { return size; }
    void Present(const Bitmap&) override { ++presentedFrames; }
    std::vector<DisplayEvent> TakeEvents() override { return std::exchange(events, {}); }
    void StartTextInput(const Rect&) override {}
    void StopTextInput() override {}

private:
    PixelSize size;
    std::vector<DisplayEvent> events;
    int presentedFrames = 0;
};

}  // namespace ember
