#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ember {

class Node;
class TestEngine;
class UIManagedPanel;

/// The item ids that the game panel's popup bar counts, in their order; none while the bar is hidden.
std::vector<int64_t> CurrenciesOfThePopupBar();

/// What the panel shows, node by node, as a fresh opening of it is compared by.
std::string LookOfPanel(Node& panel);

/// Opens the panel with `open`, which pushes it and gives it back, and makes the change while it is in view.
/// Expects the panel then to show something new, and the same as a fresh opening on the new state. For a
/// fixture that is no `UITest`, such as one over a scripted server.
void ExpectFollowsTheState(TestEngine& engine, const std::function<UIManagedPanel&()>& open,
                           const std::function<void()>& change);
/// The same for a fixture whose panel needs more than a frame to settle, as one waiting for a scripted
/// answer: `settle` runs after each opening and after the change.
void ExpectFollowsTheState(const std::function<UIManagedPanel&()>& open, const std::function<void()>& change,
                           const std::function<void()>& settle);

/// The same for a popup that counts its currencies in the game panel's popup bar, which the caller builds:
/// the change is made while a window that shows a bar of its own covers the popup, as the gem store does.
/// Once the window closes, the bar counts what it counts over a fresh opening.
void ExpectFollowsTheStateWithItsBar(TestEngine& engine, const std::function<UIManagedPanel&()>& open,
                                     const std::function<void()>& change);

}  // namespace ember
