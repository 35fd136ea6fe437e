#include "backend/common/ChatHub.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>

#include "backend/framework/Database.h"
#include "backend/framework/HttpServer.h"

namespace ember::backend {
namespace {

using enum vantel::ChatType;

/// Each stream holds one of the server's threads, which has as many more than its calls need.
constexpr size_t MAX_STREAMS = HttpServer::MAX_STREAMS;
/// A game opens one stream; a second covers the moment of a reconnection. An installation is one game,
/// whatever accounts it makes.
constexpr size_t MAX_STREAMS_PER_ACCOUNT = 2;
constexpr size_t MAX_STREAMS_PER_INSTALLATION = 2;
/// A reader that stops taking loses its oldest lines, as the game's own list does. The bytes bound what all
/// the streams of readers that never take hold together.
constexpr size_t MAX_WAITING_LINES = 200;
constexpr size_t MAX_WAITING_BYTES = 64 * 1024;

bool IsWorldWide(vantel::ChatType type) {
    return type == WorldSystem || type == WorldNotice || type == World;
}

bool IsGuildWide(vantel::ChatType type) {
    return type == Guild || type == GuildSystem || type == PVPGuild || type == HelpGuild;
}

bool IsTroopWide(vantel::ChatType type) {
    return type == ShockTroop || type == ShockTroopSystem || type == HelpShockTroop;
}

bool IsSameGroup(int lineGroup, int readerGroup) {
    return lineGroup >= 0 && lineGroup == readerGroup;
}

class Stream : public ChatHub::Subscription {
public:
    Stream(std::mutex& mutex, ChatHub::StreamOwner owner, const ChatReader& reader)
        : mutex(mutex), owner(std::move(owner)), reader(reader) {}

    std::vector<std::string> Take(std::chrono::milliseconds patience) override {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, patience, [this] { return isClosed || !waiting.empty(); });
        std::vector<std::string> lines(waiting.begin(), waiting.end());
        waiting.clear();
        waitingBytes = 0;
        return lines;
    }

    bool IsClosed() const override {
        const std::lock_guard lock(mutex);
        return isClosed;
    }

    // These run under the hub's lock, which is the same mutex.

    void Offer(const ChatAudience& audience, const std::string& line) {
        if (!IsReadBy(audience, reader)) {
            return;
        }
        while (!waiting.empty() &&
               (waiting.size() == MAX_WAITING_LINES || waitingBytes + line.size() > MAX_WAITING_BYTES)) {
            waitingBytes -= waiting.front().size();
            waiting.pop_front();
        }
        waiting.push_back(line);
        waitingBytes += line.size();
        arrived.notify_one();
    }

    void SetGroupLocked(int characterId, int ChatReader::* group, int groupId) {
        if (reader.character == characterId) {
            reader.*group = groupId;
        }
    }

    void CloseLocked() {
        isClosed = true;
        arrived.notify_one();
    }

    bool IsClosedLocked() const { return isClosed; }
    const ChatHub::StreamOwner& OwnerLocked() const { return owner; }

private:
    std::mutex& mutex;
    ChatHub::StreamOwner owner;
    ChatReader reader;
    std::condition_variable arrived;
    std::deque<std::string> waiting;
    size_t waitingBytes = 0;
    bool isClosed = false;
};

/// The streams of every backend in the process, by its database.
struct Streams {
    std::mutex mutex;
    std::map<const Database*, std::vector<std::weak_ptr<Stream>>> byBackend;

    /// Oldest first. Also forgets the streams whose connections have ended or that were closed.
    std::vector<std::shared_ptr<Stream>> OpenOf(const Database& db) {
        std::vector<std::shared_ptr<Stream>> open;
        std::erase_if(byBackend[&db], [&](const std::weak_ptr<Stream>& weak) {
            std::shared_ptr<Stream> stream = weak.lock();
            if (!stream || stream->IsClosedLocked()) {
                return true;
            }
            open.push_back(std::move(stream));
            return false;
        });
        return open;
    }

    /// The open streams that share a trait of the owner, oldest first.
    template <class Shares>
    std::vector<std::shared_ptr<Stream>> SharingOf(const Database& db, const Shares& shares) {
        std::vector<std::shared_ptr<Stream>> sharing;
        std::ranges::copy_if(OpenOf(db), std::back_inserter(sharing),
                             [&](const auto& stream) { return shares(stream->OwnerLocked()); });
        return sharing;
    }

    /// Closes the oldest of the streams until there is room for one more within the share.
    static void MakeRoomAmong(const std::vector<std::shared_ptr<Stream>>& sharing, size_t share) {
        for (size_t i = 0; i + share <= sharing.size(); ++i) {
            sharing[i]->CloseLocked();
        }
    }

    void MakeRoomFor(const Database& db, const ChatHub::StreamOwner& owner) {
        MakeRoomAmong(SharingOf(db, [&](const auto& other) { return other.account == owner.account; }),
                      MAX_STREAMS_PER_ACCOUNT);
        if (!owner.installation.empty()) {
            MakeRoomAmong(
                SharingOf(db, [&](const auto& other) { return other.installation == owner.installation; }),
                MAX_STREAMS_PER_INSTALLATION);
        }
    }

    /// Every local game connects from the same address, so the places are shared by account: when all are
    /// taken, an account that holds one makes room in its own, and a newcomer takes the oldest stream of the
    /// account that holds the most, if that one holds more than one. So each account keeps its stream while
    /// the invited accounts are fewer than the places, and no other account's streams push it off.
    bool HasRoomFor(const Database& db, const ChatHub::StreamOwner& owner) {
        const std::vector<std::shared_ptr<Stream>> open = OpenOf(db);
        if (open.size() < MAX_STREAMS) {
            return true;
        }
        std::map<int, std::vector<std::shared_ptr<Stream>>> byAccount;
        for (const std::shared_ptr<Stream>& stream : open) {
            byAccount[stream->OwnerLocked().account].push_back(stream);
        }
        if (const auto own = byAccount.find(owner.account); own != byAccount.end()) {
            own->second.front()->CloseLocked();
            return true;
        }
        const auto most =
            std::ranges::max_element(byAccount, {}, [](const auto& entry) { return entry.second.size(); });
        if (most->second.size() > 1) {
            most->second.front()->CloseLocked();
            return true;
        }
        return false;
    }
};

Streams& AllStreams() {
    static Streams streams;
    return streams;
}

void SetGroup(Database& db, int characterId, int ChatReader::* group, int groupId) {
    db.AfterCommit([&db, characterId, group, groupId] {
        Streams& streams = AllStreams();
        const std::lock_guard lock(streams.mutex);
        for (const std::shared_ptr<Stream>& stream : streams.OpenOf(db)) {
            stream->SetGroupLocked(characterId, group, groupId);
        }
    });
}

}  // namespace

bool IsReadBy(const ChatAudience& audience, const ChatReader& reader) {
    if (audience.sender == reader.character) {
        return true;
    }
    if (audience.isBlock) {
        return false;
    }
    if (audience.type == Whisper) {
        return audience.addressee == reader.character;
    }
    if (IsGuildWide(audience.type)) {
        return IsSameGroup(audience.guild, reader.guild);
    }
    if (IsTroopWide(audience.type)) {
        return IsSameGroup(audience.troop, reader.troop);
    }
    return IsWorldWide(audience.type) || audience.server == reader.server;
}

std::shared_ptr<ChatHub::Subscription> ChatHub::Subscribe(const Database& db, const StreamOwner& owner,
                                                          const ChatReader& reader) {
    Streams& streams = AllStreams();
    const std::lock_guard lock(streams.mutex);
    streams.MakeRoomFor(db, owner);
    if (!streams.HasRoomFor(db, owner)) {
        return nullptr;
    }
    auto stream = std::make_shared<Stream>(streams.mutex, owner, reader);
    streams.byBackend[&db].push_back(stream);
    return stream;
}

void ChatHub::Publish(Database& db, const ChatAudience& audience, const std::string& line) {
    db.AfterCommit([&db, audience, line] {
        Streams& streams = AllStreams();
        const std::lock_guard lock(streams.mutex);
        for (const std::shared_ptr<Stream>& stream : streams.OpenOf(db)) {
            stream->Offer(audience, line);
        }
    });
}

void ChatHub::SetGuild(Database& db, int characterId, int guildId) {
    SetGroup(db, characterId, &ChatReader::guild, guildId);
}

void ChatHub::SetTroop(Database& db, int characterId, int troopId) {
    SetGroup(db, characterId, &ChatReader::troop, troopId);
}

std::vector<int> ChatHub::ListeningAccounts(const Database& db) {
    Streams& streams = AllStreams();
    const std::lock_guard lock(streams.mutex);
    std::vector<int> accounts;
    for (const std::shared_ptr<Stream>& stream : streams.OpenOf(db)) {
        accounts.push_back(stream->OwnerLocked().account);
    }
    std::ranges::sort(accounts);
    const auto [first, last] = std::ranges::unique(accounts);
    accounts.erase(first, last);
    return accounts;
}

void ChatHub::EndStreamsOf(Database& db, int accountId) {
    db.AfterCommit([&db, accountId] {
        Streams& streams = AllStreams();
        const std::lock_guard lock(streams.mutex);
        for (const std::shared_ptr<Stream>& stream : streams.OpenOf(db)) {
            if (stream->OwnerLocked().account == accountId) {
                stream->CloseLocked();
            }
        }
    });
}

void ChatHub::Close(const Database& db) {
    Streams& streams = AllStreams();
    const std::lock_guard lock(streams.mutex);
    for (const std::shared_ptr<Stream>& stream : streams.OpenOf(db)) {
        stream->CloseLocked();
    }
    streams.byBackend.erase(&db);
}

}  // namespace ember::backend
