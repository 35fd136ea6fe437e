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

/// How a player has built for its stage, so that players of one stage differ as real ones do: how much of a
/// steady player's gear, skills and companions it holds, and where its level's stat points went.
struct BotBuild {
    /// Of what a steady player holds at the stage.
    double share = 1;
    /// The weights of strength, dexterity, luck and agility in the spending of the stat points.
    int strength = 1;
    int dexterity = 1;
    int luck = 1;
    int agility = 1;
};

namespace BotSaves {

/// The builds of each stage, in the order of the backend's build names: the steady one first, which is the
/// bot's own that its row serves.
extern const BotBuild BUILDS[3];

/// The tables and texts must be loaded, and the rules' random source seeded for the same save each time.
BotSave Play(int stage, const BotBuild& build = BUILDS[0]);

/// The file that the backend serves: the figures, and the tables under "tables".
std::string ToJson(const BotSave& save);

}  // namespace BotSaves

}  // namespace ember
