#pragma once

#include <span>
#include <string_view>

namespace ember {

class Component;
class Node;
enum class ContentsLockType;
enum class MainTabType;
enum class QuestType;

/// Where the quest bar leads a quest that is not done yet: the content it needs, the main tab, and the
/// control of the screen where the quest is worked at, which the finger points at. The controls are named
/// by the template of their screen and the path below it, so that a test can hold each against its template.
struct QuestGuide {
    QuestType type;
    ContentsLockType content;
    MainTabType tab;
    /// Brings the view or panel to the page of the target, once the tab is up; null for none.
    void (*open)();
    /// The node of the screen that holds the target; null for the shown screen of the class `screen`.
    Component* (*anchor)();
    /// The class, and its template, of the screen that holds the target.
    std::string_view screen;
    std::string_view target;
    /// A scroll area of the tab's view whose drag by the player also takes the finger away; empty for none.
    std::string_view scroll;
    /// Whether the screen offers the target, for a control that waits for a screen not in the game yet; null
    /// when it always does.
    bool (*isOffered)();
};

namespace QuestGuides {

/// The guide of the quest type, or null for a quest that has none.
const QuestGuide* Of(QuestType type);
/// Every guide, for the tests.
std::span<const QuestGuide> All();
/// Whether the guide's tab, screen and target are in the game; a guide to a screen that is not there is not
/// offered.
bool IsBuilt(const QuestGuide& guide);
/// The shown screen of that registered class, or null.
Component* ShownScreen(std::string_view className);
/// Opens the guide's screen and gives its target; null when the screen or the target is not there.
Node* OpenTarget(const QuestGuide& guide);
/// The guide's target as the screen shows it now, without opening anything; null when it is not in view.
Node* Target(const QuestGuide& guide);

}  // namespace QuestGuides
}  // namespace ember
