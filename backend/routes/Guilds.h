#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "tables/shared/GuildRows.h"

/// The guilds: the world's, made with it, and those that players found. A character is in one guild at most.
/// What other features need of a guild is here; the routes check the caller's role for every act.
namespace ember::backend::Guilds {

/// Announced when a character reads its own guild, so that the raid, the donations and the shop add the
/// character's counters to the answer.
struct MyGuildRead {
    int characterId = 0;
    /// -1 when the character is in no guild.
    int guildId = -1;
    vantel::ResponseMyGuildDto& answer;
};

/// What a growth of the world moved: the generated characters whose stage moved, and when the world grew
/// before, so that only what they touch is counted again. The world's first growth counts everything.
struct WorldMoves {
    std::vector<int> characters;
    DateTime since;
    bool isWhole = false;

    /// The characters as the statements read them, with `json_each`.
    std::string CharactersJson() const;
};

/// Announced when the world's guilds have grown with the clock, so that their contents grow with them.
struct WorldGuildsGrown {
    const WorldMoves& moves;
};

/// Announced when a character leaves its guild or is sent away, so that what it held there ends with it.
struct MemberLeft {
    int characterId = 0;
    int guildId = 0;
};

/// Announced when a guild ends, before its row goes, so that nothing of it waits for a later guild.
struct GuildEnded {
    int guildId = 0;
};

/// A character's place in its guild.
struct Membership {
    int guildId = 0;
    vantel::GuildMemberRole role = vantel::GuildMemberRole::Undefined;
};

/// Absent when the character is in no guild.
std::optional<Membership> Of(Context& context, int characterId);

/// The guild that the character left last, or was sent away from, and when.
struct Departure {
    int guildId = 0;
    DateTime left;
};
std::optional<Departure> LastDeparture(Context& context, int characterId);

/// The guild's name; absent when there is no such guild.
std::optional<std::string> NameOf(Context& context, int guildId);

/// The guild as its members see it, with its members and emblem; absent when there is no such guild.
std::optional<vantel::GuildUnitDto> Find(Context& context, int guildId);

/// The guild's members, the master first.
std::vector<vantel::GuildMemberUnitDto> MembersOf(Context& context, int guildId);

/// Raises the guild's experience, and with it its level and member limit.
void AddExp(Context& context, int guildId, int exp);

/// Counts points for the member this week and in total. Does nothing for a character in no guild.
void AddContribution(Context& context, int characterId, int points);

/// The guild's level by the level rows, from its experience.
int LevelOf(Context& context, int exp);
/// The guild's level now; 0 for a guild that does not exist.
int LevelOfGuild(Context& context, int guildId);

/// The guilds of the world's characters, which no player founded.
std::vector<int> WorldGuildIds(Context& context);

/// Refuses, by rule, a character in no guild or in another one than `guildId`.
Membership RequireMember(Context& context, int characterId, int guildId);

/// Once, after the world is made: the world's guilds, from its seed, with members drawn from its characters.
void PopulateWorld(Context& context, uint64_t seed);

/// Brings the world's guilds up to their members' growth, and lets their masters answer waiting requests.
void GrowWorld(Context& context, const WorldMoves& moves);

}  // namespace ember::backend::Guilds
