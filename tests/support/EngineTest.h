#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Input.h"
#include "tests/support/TestEngine.h"

namespace ember {

/// The fixture for anything that needs frames, nodes or tasks. A reported error fails the test, unless the
/// test takes it with `ExpectError` or `TakeErrors`.
class EngineTest : public testing::Test, public TestEngine {
protected:
    ~EngineTest() override;

    /// Expects that errors have been reported since the last look, and that each contains the text.
    void ExpectError(std::string_view text);

    /// A component on a new active node.
    template <class T>
    T* Make(Node* parent = nullptr) {
        return Node::Create(TypeName(typeid(T)), parent)->template AddComponent<T>();
    }

    /// Builds a template that is given as text. Its name is "Test".
    Node* Build(std::string xml, Node* parent = nullptr);

    /// Touches the screen there in that phase, and steps a frame.
    void Point(TouchPhase phase, Vector2 position);
    /// Moves the finger that is down from `from` by `by`, over ten frames.
    void Move(Vector2 from, Vector2 by);
    /// Presses and moves over ten frames, and does not let go, so a test can look mid-drag.
    void Drag(Vector2 from, Vector2 by);
    /// Lets go where the finger is.
    void Release();
    /// A whole drag, as a player makes it: pressed, moved over ten frames and let go.
    void DragAndLetGo(Vector2 from, Vector2 by);
};

}  // namespace ember
