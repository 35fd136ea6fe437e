#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/TextId.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "tables/shared/ChatRows.h"
#include "tables/types/ContentsLockType.h"

// How other features announce their events in chat. Each line carries its parameters, and every reader
// rebuilds its text in the reader's own language. The chat defines these; the server stamps the sender.

namespace ember::ChatSender {

/// A member left, was put out or was given a position; -1 for none.
void SendGuildSystemMessage(const std::string& nickname, TextId formId, int guildId, int position);
void SendShockTroopSystemMessage(const std::string& nickname, TextId formId, int shockTroopId, int position);

/// A rare acquisition of the player's, and the line that announces it.
vantel::ChatDto DemonPowerSystemLine(vantel::VantelSummonItemType summonType, int64_t id, int upgrade);
void SendDemonPowerSystemMessage(vantel::VantelSummonItemType summonType, int64_t id, int upgrade);

/// A shared fight between players. The winner is the attacker or the defender. Ends true once the server
/// has taken the line: it refuses a fight that was not the sender's.
Task<bool> SendPVPServerMessage(const std::string& attacker, const std::string& defender,
                                const std::string& winner, int guildId);
Task<bool> SendPVPGuildMessage(const std::string& attacker, const std::string& defender,
                               const std::string& winner, int guildId);

/// A call for help with the host's fight. Ends true once the server has taken the line.
Task<bool> SendHelpServerMessage(const std::string& user, const std::string& host, const std::string& content,
                                 int hostCharacterId, ContentsLockType contentsLockType, int guildId);
Task<bool> SendHelpGuildMessage(const std::string& user, const std::string& host, const std::string& content,
                                int hostCharacterId, ContentsLockType contentsLockType, int guildId,
                                const std::string& invadeUuid);
Task<bool> SendHelpShockTroopMessage(const std::string& user, const std::string& host,
                                     const std::string& content, int hostCharacterId,
                                     ContentsLockType contentsLockType, int shockTroopId,
                                     const std::string& invadeUuid);

}  // namespace ember::ChatSender
