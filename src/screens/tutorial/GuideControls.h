#pragma once

#include <string_view>

namespace ember {

class Node;
enum class MainTabType;

/// How the guides find the controls of other screens that they point at: by the names that those screens'
/// templates give them, and only while they are on screen.
namespace GuideControls {

/// Controls of the game panel and the bottom bar.
inline constexpr std::string_view STAGE_BOSS_BTN = "StageBossBtn";
inline constexpr std::string_view ADVENTURE_BTN = "AdventureBtnObj";
inline constexpr std::string_view STOP_AUTO_BTN = "stopAutoBtn";

/// The first active node of that name on the canvas, or null.
Node* Find(std::string_view name);
/// The first active node of that name below the root, or null.
Node* FindBelow(const Node& root, std::string_view name);
/// The bottom bar's button of the tab, or null while it is hidden.
Node* TabButton(MainTabType tab);
/// The tab that the bottom bar shows; `NONE` without a bar.
MainTabType CurrentTab();
/// Brings up the tab unless the bar shows it already, since pressing the current one closes it.
void OpenTab(MainTabType tab);
/// Presses the tab closed when it is the open one.
void CloseTab(MainTabType tab);

}  // namespace GuideControls
}  // namespace ember
