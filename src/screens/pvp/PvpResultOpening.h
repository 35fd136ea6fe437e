#pragma once

#include <string_view>

namespace ember {

class Image;
class Node;
class UICharacterIcon;

/// How the result popups of fights between players open: the outcome from the player's side with the
/// content's own picture, both fighters' pictures, and the outcome and the buttons shown one after the other.
namespace PvpResultOpening {

/// The seconds before the outcome shows, and then before the buttons do.
constexpr float FIRST_SECONDS = 0.2f;
constexpr float RESULT_SECONDS = 0.1f;

/// By their paths, such as "PublicAtlas/pvp_result_win".
struct Pictures {
    std::string_view win;
    std::string_view lose;
};

/// Whether the player won the fight that just ended.
bool ShowOutcome(const Pictures& pictures, Image& result, Node& leftWin, Node& rightWin);
/// The player on the left, the opponent on the right, from the snapshots that fought.
void ShowFighters(UICharacterIcon& left, UICharacterIcon& right);

}  // namespace PvpResultOpening
}  // namespace ember
