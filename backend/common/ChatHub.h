#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/framework/Language.h"
#include "tables/shared/ChatType.h"

namespace ember::backend {

class Database;

/// Who a line is for: the server stamps these, the sender chooses none of them.
struct ChatAudience {
    vantel::ChatType type = vantel::ChatType::Undefined;
    int server = 0;
    int sender = 0;
    /// A whisper's addressee; 0 for none.
    int addressee = 0;
    int guild = -1;
    int troop = -1;
    /// Sent under a chat ban: only its sender reads it.
    bool isBlock = false;
};

/// Where a reader stands.
struct ChatReader {
    int character = 0;
    int server = 0;
    int guild = -1;
    int troop = -1;
    /// The world's own lines are written in it.
    Language language = Language::English;
};

/// The one rule of who reads a line, for the history and the push alike.
bool IsReadBy(const ChatAudience& audience, const ChatReader& reader);

/// Hands the lines of one backend to its connected games as they are sent. The streams wait here outside
/// the database's lock, so an open connection holds up nobody's call.
namespace ChatHub {

class Subscription {
public:
    virtual ~Subscription() = default;

    /// The lines for this reader that came since the last take, waiting up to `patience` for one. Empty also
    /// when the hub has closed.
    virtual std::vector<std::string> Take(std::chrono::milliseconds patience) = 0;
    virtual bool IsClosed() const = 0;
};

/// Whose a stream is, for the shares of the hub's places.
struct StreamOwner {
    int account = 0;
    /// The installation that made the account; empty when unknown, which shares with no other.
    std::string installation;
};

/// An account and an installation keep their newest streams: one beyond its share closes its oldest, so a
/// game that reconnects gets its place at once and neither many characters nor many accounts of one game take
/// the others'. When every place is taken, an account that holds one makes room in its own, and one that
/// holds none takes one from the account that holds the most. Absent when every place is held by accounts of
/// one stream each: no account's stream gives way to another's.
std::shared_ptr<Subscription> Subscribe(const Database& db, const StreamOwner& owner,
                                        const ChatReader& reader);

// These take effect once the call's transaction commits, so an undone call moves and pushes nothing.

void Publish(Database& db, const ChatAudience& audience, const std::string& line);

/// Moves the character's open streams to another guild, -1 for none, so that they hear its lines from now on.
void SetGuild(Database& db, int characterId, int guildId);
/// The same for the shock troop, -1 for none.
void SetTroop(Database& db, int characterId, int troopId);

/// The accounts that hold open streams.
std::vector<int> ListeningAccounts(const Database& db);
/// Ends the account's open streams, as for one shut out.
void EndStreamsOf(Database& db, int accountId);

/// Ends the streams of a backend that stops.
void Close(const Database& db);

}  // namespace ChatHub

}  // namespace ember::backend
