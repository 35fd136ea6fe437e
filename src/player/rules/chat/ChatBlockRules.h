#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"

namespace ember {

struct UserChatBlockData;

/// The players whose chat is hidden, kept on the account. A sender without a character id is kept under a
/// number made from the nickname. The last one unblocked stays in the saved map, marked removed, until the
/// next start.
class ChatBlockRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override;

    void InitChatBlock();

    /// With `needAlert` a refusal that the player can act on is told, and so is a success.
    bool AddChatBlock(int characterId, const std::string& nickname, bool needAlert);
    bool RemoveChatBlock(int characterId);

    bool IsBlockChatUser(int characterId, const std::string& nickname) const;
    bool IsBlockChatUser(int characterId) const;
    bool IsBlockChatUser(const std::string& nickname) const;

    OrderedMap<int, UserChatBlockData>& GetChatBlockDatas() const;
    /// 0 until the caches are built.
    int GetChatBlockLength() const;
    /// The entry at that place of the list, oldest block first; null outside it.
    const UserChatBlockData* ChatBlockAt(int index) const;

    /// The same number on every run, as the saved map is keyed by it.
    static int HashOfNickname(const std::string& nickname);

private:
    /// The player's own name, and for a snapshot, the name of whoever holds it.
    std::string NameOfOwner() const;
    std::string NameOfBlocker() const;

    // By character id: the entries live in the record, whose map may move them.
    std::vector<int> CachedChatBlockDatas;  // Oldest block first.
    OrderedMap<std::string, int> CachedChatBlockDataByNickname;
    bool isCached = false;
};

}  // namespace ember
