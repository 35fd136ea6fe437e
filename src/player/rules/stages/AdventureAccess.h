#pragma once

#include <cstdint>

namespace ember {

class PlayerState;
struct ThemeInfoData;
struct UserLevelMissionInfo;

/// Where on the adventure map the player can go now. The map's red dots and the main screen's adventure
/// button both ask here, so that neither lights for a land that is still closed.
class AdventureAccess {
public:
    explicit AdventureAccess(PlayerState& state) : state(state) {}

    /// The first difficulties are always open; the later ones open with their contents. With `showNotice` a
    /// closed one tells the player why.
    bool IsDifficultyOpen(int difficulty, bool showNotice) const;

    /// Its difficulty and its first stage are both open.
    bool CanEnter(const ThemeInfoData& theme) const;

    /// The land of a stage mission still ahead that the player can go to now; null for any other mission.
    /// The two old dungeons have no place on the map, so their missions lead nowhere from it.
    const ThemeInfoData* OpenMissionLand(const UserLevelMissionInfo& mission) const;

    static bool IsOldDungeon(int64_t themeId);

private:
    PlayerState& state;
};

}  // namespace ember
