#pragma once

#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "tables/shared/GuildRows.h"

// What the guild routes and the world's guilds share.

namespace ember::backend::Guilds {

constexpr int MARK_LAYERS = 3;

const vantel::GuildRoleData* RoleRowOf(Context& context, vantel::GuildMemberRole role);

/// By the guild's level, which follows its experience.
int MemberLimitOf(Context& context, int exp);
int MemberCountOf(Context& context, int guildId);

struct NewGuild {
    int server = 0;
    std::string name;
    vantel::GuildJoinType joinType = vantel::GuildJoinType::Automatic;
    int host = 0;
    int exp = 0;
    /// The world's own, which grow with it.
    bool isWorld = false;
};

/// Returns its id.
int Found(Context& context, const NewGuild& guild);

/// One picture and one colour for each layer of the emblem.
void SetMarks(Context& context, int guildId, const std::vector<int>& markIds,
              const std::vector<int>& colorIds);

/// Joining ends every other wait of the character.
void AddMember(Context& context, int guildId, int characterId, vantel::GuildMemberRole role);

}  // namespace ember::backend::Guilds
