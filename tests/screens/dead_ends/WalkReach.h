#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Which walk reaches each panel class of the game, and why no walk reaches the others.
namespace ember {

/// Every panel class of the game: a registered component class that derives from `UIManagedPanel` and is
/// built from the template of its name.
std::set<std::string> GamePanelClasses();

/// The walk that walks each panel class, by the class. A class that several walks reach is named under one.
const std::map<std::string, std::string>& PanelWalks();

/// The panel classes that no walk reaches because a player cannot open them there, with why.
const std::map<std::string, std::string>& PanelsOutOfTheWalks();

/// The panel classes that a player can open and that no walk reaches yet, with what the walks lack for them.
const std::map<std::string, std::string>& PanelsYetToBeWalked();

/// What one walk's reach says against the lists.
struct ReachVerdict {
    /// Named under this walk, and no longer walked by it.
    std::vector<std::string> lost;
    /// Walked by it, and named out of the walks, as no player could open it there.
    std::vector<std::string> namedOut;
    /// Walked by it and named yet to be walked, as lines of the list of the walks' panels: a walk that comes
    /// to reach further tells which to move.
    std::vector<std::string> nowWalked;
    /// Walked by it and named nowhere, as such lines.
    std::vector<std::string> unnamed;
};

ReachVerdict JudgeReach(const std::string& walk, const std::set<std::string>& walked);

}  // namespace ember
