#pragma once

#include <functional>
#include <string>

#include "tests/support/EngineTest.h"
#include "tests/support/FollowsTheState.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

class UIManagedPanel;
class UIStateFollower;

/// The fixture for screens: the core and UI managers, the canvas with its layers, and the shipped texts.
class UITest : public EngineTest {
public:
    /// Whether any active text reads exactly that, tags aside, as a notice does.
    static bool IsTextShown(std::string_view words);
    /// What the panel shows, node by node, as a fresh opening of it is compared by.
    static std::string LookOf(Node& panel);

protected:
    UITest();

    /// Builds a template that is given as text on the view layer.
    Node* Show(std::string xml);

    /// The first active node of that name below the canvas, or below another node. Throws when there is none.
    static Node& Shown(std::string_view name, const Node* below = nullptr);
    /// The same, or null when there is none.
    static Node* FindShown(std::string_view name, const Node* below = nullptr);

    /// Presses the middle of that node as a finger would, so whatever covers it takes the press.
    void Tap(std::string_view name, const Node* below = nullptr);
    void PressBack();

    /// The words of the first text at or below that node, tags aside.
    static std::string WordsOf(std::string_view name, const Node* below = nullptr);

    /// Opens the panel with `open`, which pushes it and gives it back, and makes the change while it is in
    /// view. Expects the panel then to show something new, and the same as a fresh opening on the new state.
    void ExpectFollowsTheState(const std::function<UIManagedPanel&()>& open,
                               const std::function<void()>& change);
    /// With the red dots turned on, the dot of that type lights when its rule holds: expects the dot at or
    /// below the named node of the screen that `open` shows to be out while the rule fails and lit once it
    /// holds.
    void ExpectDotFollowsItsRule(ReddotType type, std::string_view name, const std::function<void()>& open);
    /// The same for what is no panel, a main view or a part of the HUD: `show` shows it, as its screen does,
    /// and gives it back. The fresh look is that of it hidden and shown again.
    void ExpectViewFollowsTheState(const std::function<UIStateFollower&()>& show,
                                   const std::function<void()>& change);
};

}  // namespace ember
