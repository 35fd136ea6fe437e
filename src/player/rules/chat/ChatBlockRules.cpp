/*
 * Keeps the list of blocked chat players in the saved map, with two caches beside it: the ids in
 * order of blocking, and an index from nickname to id. `InitChatBlock` builds the caches from the
 * map, and adding or removing a block updates map and caches together. Checks by id read the map,
 * whereas checks by nickname and the list's length rely on the caches, so those two find nothing
 * until the caches are built.
 */
#include "player/rules/chat/ChatBlockRules.h"

#include "core/time/KoreanTime.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/chat/ChatBlockServices.h"

namespace ember {
namespace {

constexpr TextId LIST_FULL_TEXT{11818};
constexpr TextId ALREADY_BLOCKED_TEXT{11816};
constexpr TextId BLOCKED_TEXT{11815};

// 32-bit FNV-1a.
constexpr uint32_t HASH_OFFSET = 2166136261u;
constexpr uint32_t HASH_PRIME = 16777619u;

}  // namespace

ChatBlockRules& PlayerState::ChatBlocks() {
    return Rule<ChatBlockRules>();
}

void ChatBlockRules::OnRecordsReplaced() {
    // The caches describe the old records and must go with them. `InitChatBlock` has to run again
    // before the list shows any entry.
    CachedChatBlockDatas.clear();
    CachedChatBlockDataByNickname.Clear();
    isCached = false;
}

int ChatBlockRules::HashOfNickname(const std::string& nickname) {
    uint32_t hash = HASH_OFFSET;
    for (const char c : nickname) {
        // The cast to an unsigned byte gives non-ASCII letters the same hash whether or not `char`
        // is signed, and unsigned arithmetic wraps without undefined behaviour.
        hash = (hash ^ static_cast<uint8_t>(c)) * HASH_PRIME;
    }
    // The upper half of the range turns negative: an empty nickname keeps the offset 2166136261
    // and becomes -2128831035. Saved keys can therefore be negative.
    return static_cast<int>(hash);
}

std::string ChatBlockRules::NameOfOwner() const {
    return state.Account().GetUserName();
}

std::string ChatBlockRules::NameOfBlocker() const {
    return services.IsSnapshot() ? services.Of<ChatBlockServices>().OwnUserName() : NameOfOwner();
}

void ChatBlockRules::InitChatBlock() {
    auto& blocked = records.chatBlockData.dataMap;
    for (const int id : blocked.Keys()) {
        if (blocked.At(id).IsRemoved) {
            blocked.Remove(id);
        }
    }

    OnRecordsReplaced();
    for (const auto& [id, entry] : blocked) {
        CachedChatBlockDatas.push_back(id);
        CachedChatBlockDataByNickname.Set(entry.Nickname, id);
    }
    // Blocks made at the same time keep their order from the map.
    std::ranges::stable_sort(CachedChatBlockDatas, [&](int a, int b) {
        return blocked.At(a).GetCreateTime() < blocked.At(b).GetCreateTime();
    });
    isCached = true;
}

bool ChatBlockRules::AddChatBlock(int characterId, const std::string& nickname, bool needAlert) {
    auto& chat = services.Of<ChatBlockServices>();
    // Tested first, so on a full list even a player who is already blocked gets the notice that it
    // is full. With a limit of 0, nobody can be blocked.
    if (GetChatBlockLength() >= chat.MaxChatBlockSlotAmount()) {
        if (needAlert) {
            services.ShowNotice(LIST_FULL_TEXT);
        }
        return false;
    }
    if (IsBlockChatUser(characterId, nickname)) {
        if (needAlert) {
            services.ShowNotice(ALREADY_BLOCKED_TEXT);
        }
        return false;
    }
    // Blocking oneself is refused without a notice, even when `needAlert` is set.
    if (characterId == chat.OwnCharacterId() || nickname == NameOfBlocker()) {
        return false;
    }

    const int key = characterId < 0 ? HashOfNickname(nickname) : characterId;
    const UserChatBlockData entry{
        .CharacterId = key,
        .Nickname = nickname,
        .CreateTimeIsoString = GameExtensions::TickToIsoString(services.ServerTimeTick())};
    // The last unblocked player stays in the map, marked, until the next start: blocking them again takes
    // that place.
    auto& blocked = records.chatBlockData.dataMap;
    const UserChatBlockData* kept = blocked.Find(key);
    // Catches what the check above lets through: a negative id with an empty nickname matches
    // neither of its tests, yet its hashed key may already be in the map.
    if (kept && !kept->IsRemoved) {
        return false;
    }
    blocked.Set(key, entry);

    // Appending keeps the oldest first without another sort, as the entry carries the current
    // server time.
    CachedChatBlockDatas.push_back(key);
    CachedChatBlockDataByNickname.Set(nickname, key);
    isCached = true;
    if (needAlert) {
        services.ShowNotice(BLOCKED_TEXT, nickname);
    }
    services.Save(LocalSaveDataType::CHAT_BLOCK);
    return true;
}

bool ChatBlockRules::RemoveChatBlock(int characterId) {
    auto& blocked = records.chatBlockData.dataMap;
    UserChatBlockData* entry = blocked.Find(characterId);
    if (!entry) {
        return false;
    }

    // Copied, because removing the entry from the map would leave `entry` pointing at nothing
    // before the name is used below.
    const std::string nickname = entry->Nickname;
    // An empty map counts as no record, so the last entry stays, marked, until the next start drops it.
    if (blocked.Count() == 1) {
        entry->IsRemoved = true;
    } else {
        blocked.Remove(characterId);
    }

    std::erase(CachedChatBlockDatas, characterId);
    // The check by nickname looks only at this index and never at `IsRemoved`, so a name left here
    // would stay blocked.
    CachedChatBlockDataByNickname.Remove(nickname);
    services.Save(LocalSaveDataType::CHAT_BLOCK);
    return true;
}

bool ChatBlockRules::IsBlockChatUser(int characterId, const std::string& nickname) const {
    return IsBlockChatUser(characterId) || IsBlockChatUser(nickname);
}

bool ChatBlockRules::IsBlockChatUser(int characterId) const {
    // A negative id means a sender without one; such blocks are found by nickname instead.
    if (characterId < 0 || characterId == services.Of<ChatBlockServices>().OwnCharacterId()) {
        return false;
    }
    const UserChatBlockData* entry = records.chatBlockData.dataMap.Find(characterId);
    return entry && !entry->IsRemoved;
}

bool ChatBlockRules::IsBlockChatUser(const std::string& nickname) const {
    if (nickname.empty() || nickname == NameOfOwner()) {
        return false;
    }
    return CachedChatBlockDataByNickname.Contains(nickname);
}

// The map may include an entry marked `IsRemoved`, which the caller has to skip.
OrderedMap<int, UserChatBlockData>& ChatBlockRules::GetChatBlockDatas() const {
    return records.chatBlockData.dataMap;
}

int ChatBlockRules::GetChatBlockLength() const {
    return isCached ? static_cast<int>(CachedChatBlockDatas.size()) : 0;
}

const UserChatBlockData* ChatBlockRules::ChatBlockAt(int index) const {
    if (index < 0 || index >= GetChatBlockLength()) {
        return nullptr;
    }
    const OrderedMap<int, UserChatBlockData>& entries = GetChatBlockDatas();
    return entries.Find(CachedChatBlockDatas[static_cast<size_t>(index)]);
}

}  // namespace ember
