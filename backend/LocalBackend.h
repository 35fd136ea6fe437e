#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/framework/Context.h"
#include "backend/framework/Faults.h"
#include "backend/framework/HttpServer.h"
#include "backend/framework/Preparations.h"
#include "backend/framework/Publication.h"
#include "backend/framework/Router.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "engine/platform/Settings.h"

namespace ember::backend {

struct BackendOptions {
    /// Holds the database, and the settings whose keys the game must share.
    std::string dataFolder;
    /// Without one, that of the last run if it is free, and else any.
    std::optional<int> port;
    /// Without one, every run draws differently.
    std::optional<uint64_t> seed;
    /// The generated characters of a new database.
    int worldSize = World::SIZE;
    /// How far its clock runs ahead of the real one, as if the world had been left alone that long.
    TimeSpan clockAhead;
    /// What every new character starts with of the currencies that it counts, by item id: an operator's
    /// gift, for a world in which players begin from a save of the tests.
    std::vector<std::pair<int, int64_t>> startingBalances;
    /// Whether the products for money are given away, as the game's own stand-in store does. A backend that
    /// other games share would pay its counted currencies to any of them, so only its operator turns it on.
    bool freeStore = false;
    /// A backend that others share admits only the players whom its operator invited.
    SignUps signUps = SignUps::Invited;
};

/// A small stand-in for the real backend: HTTP on the loopback address, over one SQLite file. It serves from
/// its construction to its destruction. Its calls are in routes/, one file for each feature.
class LocalBackend {
public:
    /// In the data folder.
    static constexpr std::string_view DATABASE_FILE = "backend.db";

    /// Throws, with a message for the player, when the folder or the port cannot be used.
    explicit LocalBackend(const BackendOptions& options);
    ~LocalBackend();

    const std::string& BaseUrl() const { return baseUrl; }
    std::string ConfigUrl() const;

    /// Runs the work as one transaction, between requests. This is how an operator or a test bans a player,
    /// sends a mail or announces maintenance: no route does.
    void Operate(const std::function<void(Context&)>& work);

    /// Runs the work on this thread over a read-only connection of its own, which sees the database as it was
    /// when the work began: a long read that holds no other call. The work must change nothing, and draws
    /// from a random source of its own.
    void ReadApart(const std::function<void(Context&)>& work);

    Faults& PlannedFaults() { return faults; }

    /// Stops the world's clock at its time now, for the work of every call and turn, until `RunClock`, while
    /// the games' clocks run on: a test that compares two answers this way sees the other players stand
    /// still.
    void HoldClock();
    void RunClock();

private:
    /// The backend's time: the clock's, so far ahead, or where it is held.
    DateTime Now() const;
    int BindPort(std::optional<int> wanted, std::optional<int> last);
    void Transact(const std::function<void(Context&)>& work, std::optional<Database::Budget> budget);
    void TransactAt(DateTime now, const std::function<void(Context&)>& work,
                    std::optional<Database::Budget> budget);
    Response Serve(Request& request, const BodyReader& readBody);
    /// Reads the body and prepares the call, once the caller has proved what its head can.
    Router::Prepared Prepare(Request& request, const BodyReader& readBody, Router::Match match);
    /// The caller's account, 0 for a route that needs none.
    int AdmitHead(const Request& request, const Router::Match& match);
    /// For a route that waits for no turn at the database, such as the start's first calls.
    Response ServeAtOnce(const Request& request, const Router::Prepared& prepared);
    /// For a route that is served apart from the others' turns, once its caller is admitted.
    Response ServeApart(const Request& request, const Router::Prepared& prepared);
    void GrowAfterStart(DateTime startedAt);
    /// Once, after the start's set-up; invalid before it.
    std::shared_future<void> BeginStartGrowth();
    void AwaitStartGrowth();

    TimeSpan clockAhead;
    mutable std::mutex clockMutex;
    std::optional<DateTime> clockHeldAt;
    Settings settings;
    Database db;
    Publication publication;
    ServiceState service;
    SeededRandom random;
    std::string baseUrl;

    std::mutex mutex;
    /// The world's growth for the time that the backend was away. It begins on a thread of its own at the
    /// end of the start's set-up, while the game loads: the calls of the start's first moments need no
    /// database and never wait for it, so that the first call that does finds it done. Every transaction
    /// waits for it, and it grows to the start's time, so that a seeded run repeats.
    std::mutex growthMutex;
    std::optional<DateTime> growsTo;
    std::shared_future<void> grownAtStart;
    Faults faults;
    Preparations preparations;
    /// Last, so that its threads end before all that they use.
    HttpServer server;
};

}  // namespace ember::backend
