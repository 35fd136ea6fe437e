#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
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
};

}  // namespace ember
