#pragma once

#include <string>

namespace ember {

class RectTransform;
class UIManagedPanel;

/// Builds panels from their templates. Screens ask `UIManagedPanel::Get` instead, which keeps one of each.
namespace UILoadPanel {

/// A new, inactive panel on its layer of the canvas. A failure is reported and gives null.
UIManagedPanel* LoadPanel(const std::string& className);

/// Anchors, pivot, position, size, rotation and scale.
void CopyRectTransform(RectTransform& source, RectTransform& target);

}  // namespace UILoadPanel

}  // namespace ember
