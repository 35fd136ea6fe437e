#pragma once

#include <string_view>

namespace ember {

class Component;
class Node;
class UIAdventurePanel;
class UINewAdventureStageBtn;
enum class MainTabType;

/// How the guides find the controls of other screens that they point at: by the names that those screens'
/// templates give them, and only while they are on screen.
namespace GuideControls {

/// The first active node of that name on the canvas, or null.
Node* Find(std::string_view name);
/// The first active node of that name below the root, or null.
Node* FindBelow(const Node& root, std::string_view name);
/// A path such as "tabs/1/label" below the root: a name is looked for below the step before it, and a
/// number takes the child at that place, since a row of tabs leaves its tabs unnamed. Null when a step
/// is missing or hidden.
Node* FindPath(Node& root, std::string_view path);
/// The same, hidden nodes included: where the path leads in the screen's layout, shown or not.
Node* FindPathInLayout(Node& root, std::string_view path);
/// Makes the finger a child of the target, centred on it at its own size, so that it moves with the target.
void PlaceFinger(Node& finger, Node& target);
/// Scrolls the scroll area that holds the control until the whole control is in sight.
void Reveal(Node& control);
/// The path below the node of a screen that is shown; null without the screen.
Node* Within(const Component* screen, std::string_view path);
/// The bottom bar's button of the tab, or null while it is hidden.
Node* TabButton(MainTabType tab);
/// The tab that the bottom bar shows; `NONE` without a bar.
MainTabType CurrentTab();
/// Brings up the tab unless the bar shows it already, since pressing the current one closes it.
void OpenTab(MainTabType tab);
/// Presses the tab closed when it is the open one.
void CloseTab(MainTabType tab);
/// The stage button at that place among the shown ones of the adventure map's world; null past the last.
UINewAdventureStageBtn* StageButton(const UIAdventurePanel& panel, int index);

}  // namespace GuideControls
}  // namespace ember
