#pragma once

namespace ember {

// The monster relationship panel, which the doll tab opens. It is defined beside its screen.

namespace MonsterRelationshipScreens {

/// False while the game has no such screen.
bool HasMonsterRelationshipPanel();
/// Pushes `UIMonsterRelationshipPanel`, then its `SetUI`.
void ShowMonsterRelationshipPanel();

}  // namespace MonsterRelationshipScreens
}  // namespace ember
