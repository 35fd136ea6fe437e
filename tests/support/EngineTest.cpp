/*
 * Gives engine tests their touch gestures and error checks, with one stepped frame for each touch
 * event.
 */
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace ember {

EngineTest::~EngineTest() {
    // Comes first, so that errors reported during the shutdown are still found below.
    Shutdown();
    for (const std::string& error : TakeErrors()) {
        ADD_FAILURE() << "Reported error: " << error;
    }
}

void EngineTest::ExpectError(std::string_view text) {
    using namespace testing;
    // `Each` also holds for an empty list, hence the check that there is an error at all.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(std::string(text)))));
}

Node* EngineTest::Build(std::string xml, Node* parent) {
    Templates::Define("Test", std::move(xml));
    return Templates::Instantiate("Test", parent);
}

void EngineTest::Point(TouchPhase phase, Vector2 position) {
    Input::InjectTouch({.phase = phase, .position = position});
    Step();
}

void EngineTest::Move(Vector2 from, Vector2 by) {
    constexpr int FRAMES = 10;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        // Measured from the start each time: a move by 100 visits 10, 20 and so on to 100.
        Point(TouchPhase::Moved, from + by * static_cast<float>(frame) / FRAMES);
    }
}

void EngineTest::Drag(Vector2 from, Vector2 by) {
    Point(TouchPhase::Began, from);
    Move(from, by);
}

void EngineTest::Release() {
    Point(TouchPhase::Ended, Input::PointerPosition());
}

void EngineTest::DragAndLetGo(Vector2 from, Vector2 by) {
    Drag(from, by);
    Release();
}

}  // namespace ember
