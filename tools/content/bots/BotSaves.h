#pragma once

#include <map>
#include <string>

namespace ember {

/// The save of a generated player who has reached a stage, built by the game's own rules from the shipped
/// tables: the level, gear, skills, dolls and runes that a steady player holds there.
struct BotSave {
    int stage = 0;
    int level = 0;
    double power = 0;
    /// Each table packed as the game uploads it, by its cloud key.
    std::map<std::string, std::string> tables;
};

namespace BotSaves {

/// The tables and texts must be loaded, and the rules' random source seeded for the same save each time.
BotSave Play(int stage);

/// The file that the backend serves: the figures, and the tables under "tables".
std::string ToJson(const BotSave& save);

}  // namespace BotSaves

}  // namespace ember
