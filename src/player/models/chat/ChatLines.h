#pragma once

#include <string>
#include <string_view>

#include "sdk/cloud/chat/ChatRecords.h"

// How a chat line reads for the player who reads it: its label, its texts, its row look, and the texts of
// system lines rebuilt from their parameters in the reader's own language.

namespace ember::ChatLines {

/// A new line of the player's: a kind that carries parameters keeps its text as them, and the line takes
/// the player's friend code.
vantel::ChatDto MakeChatDto(vantel::ChatDto line);

bool IsFromMe(const vantel::ChatDto& line);
/// A line sent under a chat ban shows only to its sender.
bool IsBlockShow(const vantel::ChatDto& line);

/// The sender's label: a name, a coloured name, or the kind's name.
std::string GetName(const vantel::ChatDto& line);
/// The window's text and the one-line text, in the colour of the line's kind.
std::string GetFullMsg(const vantel::ChatDto& line);
std::string GetMinimizeMsg(const vantel::ChatDto& line);
vantel::ChatDto::PrefabMessageType PrefabType(const vantel::ChatDto& line);
/// Words of the line drawn as the reader sees them: a player's as typed, tags and all; the game's as
/// markup.
std::string DrawnWords(const vantel::ChatDto& line, std::string_view words);
/// Tells a line from every other: the server stamps the lines that it takes at one moment with one time.
std::string LineKey(const vantel::ChatDto& line);

/// Masks the banned words of a typed line; system lines are left as they are.
vantel::ChatDto& ChangeFilterBannedMessage(vantel::ChatDto& line);

/// Rebuild a rare find's notice from the finder, the kind, the id and the upgrade. A kind without a notice
/// row, or parameters that do not read, leave the text; a find that the tables or models lack empties it.
vantel::ChatDto& MigrationSystemDto(vantel::ChatDto& line);
/// Rebuild the text of a guild's or a troop's news from its form and the member's position.
vantel::ChatDto& MigrationGuildSystemDto(vantel::ChatDto& line);
vantel::ChatDto& MigrationShockTroopSystemDto(vantel::ChatDto& line);
/// Rebuild the text of a shared fight and of a call for help. Missing parameters leave it empty.
vantel::ChatDto& MigrationPVPSystemDto(vantel::ChatDto& line);
vantel::ChatDto& MigrationHelpSystemDto(vantel::ChatDto& line);

/// "S0012" for server 12.
std::string ToServerFormString(int serverId);

}  // namespace ember::ChatLines
