#include "backend/LocalBackend.h"

#include <random>

#include "backend/common/ChatHub.h"
#include "backend/common/Currencies.h"
#include "backend/common/Saves.h"
#include "backend/common/Server.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Router.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/Festivals.h"
#include "backend/routes/Operators.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Files.h"

namespace ember::backend {
namespace {

/// Calls take one at a time, so one that ran long would stall every other player. The game's own calls take
/// milliseconds; the budget leaves room for a build with sanitizers on a busy machine, and stays well inside
/// the time-out of the other games' calls.
constexpr std::chrono::seconds CALL_WORK_BUDGET{10};

/// The time counts too, so that a seeded game does not meet the same draws again after each restart.
uint64_t SeedOf(const BackendOptions& options) {
    return options.seed ? *options.seed + Clock::UtcNow().Ticks() : std::random_device()();
}

/// Unlike the draws of the calls, the world is the same for the same seed.
WorldOptions WorldOptionsOf(const BackendOptions& options) {
    return {.seed = options.seed.value_or(std::random_device()()), .size = options.worldSize};
}

/// Without the query, and with nothing that could pose as another line of the log.
/// In the data folder, beside the database.
constexpr const char* NEWS_FOLDER = "news";

std::string LogNameOf(const Request& request) {
    const std::string path = Replace(Encoding::EscapeQuery(request.path), "%2f", "/");
    return Format("Local backend: {0} {1}", EnumName(request.method), path);
}

constexpr std::string_view GROWTH_AT_START = "Local backend: the world's growth at the start";

/// A full or read-only disk is no defect of ours: the game has told the player, and the work was undone, so
/// the same call can succeed once the disk has room.
void LogRefusedWrite(std::string_view context, const StorageRefused& refused) {
    Log::Error(Format("{0}: {1}", context, refused.what()));
}

}  // namespace

LocalBackend::LocalBackend(const BackendOptions& options)
    : clockAhead(options.clockAhead),
      settings(Settings::Load(options.dataFolder)),
      db(Files::PathInside(options.dataFolder, DATABASE_FILE)),
      random(SeedOf(options)),
      preparations([this] { return Now(); }),
      server(
          [this](Request& request, const BodyReader& readBody) {
              return faults.Apply(request, [&] { return Serve(request, readBody); });
          },
          options.clockAhead) {
    service.newsFolder = Files::PathInside(options.dataFolder, NEWS_FOLDER);
    service.freeStore = options.freeStore;
    service.signUps = options.signUps;
    Operate([&](Context& context) {
        Schema::UpgradeAll(db);
        Saves::MeasureOlder(context);
        publication.Publish(context,
                            Festivals::InSeason(vantel::ShippedSharedTables::ReadFiles(), context.now));
        World::Populate(context, WorldOptionsOf(options));
        Currencies::SetStartingBalances(context, options.startingBalances);
        Operators::Start(context, options.dataFolder);

        const int port = BindPort(options.port, Server::LastPort(context));
        Server::NoteStart(context, port);
        baseUrl = Format("http://{0}:{1}", HttpServer::HOST, port);
    });
    growsTo = Now();
    server.Start();
    // While the game loads; its first calls need no database, so they never wait for the growth.
    BeginStartGrowth();
}

LocalBackend::~LocalBackend() {
    AwaitStartGrowth();
    // Open chat streams would keep the server's threads from ending.
    ChatHub::Close(db);
    faults.Clear();
}

void LocalBackend::HoldClock() {
    const DateTime now = Now();
    const std::lock_guard lock(clockMutex);
    clockHeldAt = now;
}

void LocalBackend::RunClock() {
    const std::lock_guard lock(clockMutex);
    clockHeldAt.reset();
}

DateTime LocalBackend::Now() const {
    const std::lock_guard lock(clockMutex);
    return clockHeldAt.value_or(Clock::UtcNow() + clockAhead);
}

std::string LocalBackend::ConfigUrl() const {
    return baseUrl + Server::CONFIG_PATH;
}

void LocalBackend::Operate(const std::function<void(Context&)>& work) {
    Transact(work, std::nullopt);
}

void LocalBackend::Transact(const std::function<void(Context&)>& work,
                            std::optional<Database::Budget> budget) {
    AwaitStartGrowth();
    TransactAt(Now(), work, budget);
}

void LocalBackend::TransactAt(DateTime now, const std::function<void(Context&)>& work,
                              std::optional<Database::Budget> budget) {
    const std::lock_guard lock(mutex);
    Context context{db, publication, service, random, settings, baseUrl, now};
    db.Transact([&] { work(context); }, budget);
}

std::shared_future<void> LocalBackend::BeginStartGrowth() {
    const std::lock_guard lock(growthMutex);
    // The start's own set-up runs before the growth begins.
    if (growsTo && !grownAtStart.valid()) {
        grownAtStart = std::async(std::launch::async, [this, startedAt = *growsTo] {
                           GrowAfterStart(startedAt);
                       }).share();
    }
    return grownAtStart;
}

void LocalBackend::AwaitStartGrowth() {
    if (const std::shared_future<void> growth = BeginStartGrowth(); growth.valid()) {
        growth.wait();
    }
}

void LocalBackend::GrowAfterStart(DateTime startedAt) {
    try {
        TransactAt(
            startedAt,
            [](Context& context) {
                World::Grow(context);
                // The start's calls read the shared tables, which are read once: here, while the game loads.
                context.Shared();
            },
            std::nullopt);
    } catch (const StorageRefused& refused) {
        // Either way the first call grows it again.
        LogRefusedWrite(GROWTH_AT_START, refused);
    } catch (const std::exception&) {
        ReportCurrentException(GROWTH_AT_START);
    }
}

Response LocalBackend::ServeAtOnce(const Request& request, const Router::Prepared& prepared) {
    // The route touches neither the database nor what its transactions change, so it needs no turn.
    Context context{db, publication, service, random, settings, baseUrl, Now()};
    return Router::Serve(context, request, prepared);
}

void LocalBackend::ReadApart(const std::function<void(Context&)>& work) {
    // The operator's announcements may change meanwhile, so the work reads them as they were; the shared
    // tables load once, in a turn, and are only read after.
    ServiceState serviceThen;
    Operate([&](Context& context) {
        context.Shared();
        serviceThen = service;
    });
    Database reader(db.Path(), Database::Use::ReadOnly);
    SeededRandom ownRandom(std::random_device{}());
    Context context{reader, publication, serviceThen, ownRandom, settings, baseUrl, Now()};
    reader.Read([&] { work(context); });
}

Response LocalBackend::ServeApart(const Request& request, const Router::Prepared& prepared) {
    Response response;
    ReadApart([&](Context& context) { response = Router::Serve(context, request, prepared); });
    // Only a call that succeeds changes the database.
    Transact([&](Context& context) { Router::KeepLogin(context, request, prepared); }, CALL_WORK_BUDGET);
    return response;
}

/// The last port is preferred because the game's cache of shared tables goes by their URL.
int LocalBackend::BindPort(std::optional<int> wanted, std::optional<int> last) {
    std::optional<int> port = server.Bind(wanted.value_or(last.value_or(HttpServer::ANY_PORT)));
    if (!port && !wanted) {
        port = server.Bind(HttpServer::ANY_PORT);
    }
    if (!port) {
        throw Error(wanted ? Format("The local backend cannot use port {0}", *wanted)
                           : "The local backend found no free port");
    }
    return *port;
}

int LocalBackend::AdmitHead(const Request& request, const Router::Match& match) {
    int accountId = 0;
    Transact([&](Context& context) { accountId = Router::AdmitHead(context, request, match); },
             CALL_WORK_BUDGET);
    return accountId;
}

Router::Prepared LocalBackend::Prepare(Request& request, const BodyReader& readBody, Router::Match match) {
    std::optional<std::string> body = readBody(match.route->BodyLimit());
    if (!body) {
        throw Refusal(Status::PayloadTooLarge, "The body is longer than this call takes");
    }
    request.body = std::move(*body);
    Router::Prepared prepared = Router::Prepare(settings, request, std::move(match));
    // What the call reads of its body is in the prepared call now, and an upload's would hold its memory.
    std::string().swap(request.body);
    return prepared;
}

Response LocalBackend::Serve(Request& request, const BodyReader& readBody) {
    try {
        Response response;
        Router::Match match = Router::Find(request);
        const Route& route = *match.route;
        if (route.ServedIn() == Turn::AtOnce) {
            return ServeAtOnce(request, Prepare(request, readBody, std::move(match)));
        }

        // The world grows, and the accounts that nobody plays go, on the server's own time, outside the
        // budget of the call that found them due.
        Operate([](Context& context) {
            World::Grow(context);
            Accounts::ForgetUnused(context);
        });
        // A caller who may not make the call costs a look at its token, never the reading of its body.
        const bool isApart = route.ServedIn() == Turn::Apart;
        const int accountId = isApart || Router::NeedsTurnToAdmit(route) ? AdmitHead(request, match) : 0;
        // Calls take turns at the database, so what needs none of it is done first, on the caller's thread.
        // A heavy one keeps its place until it ends, since what it read stays in memory till then.
        std::optional<Preparations::Turn> heavy;
        if (route.IsHeavy()) {
            heavy.emplace(preparations.Await(accountId, Preparations::IsLarge(request.declaredBodyLength)));
        }
        const Router::Prepared prepared = Prepare(request, readBody, std::move(match));
        if (isApart) {
            return ServeApart(request, prepared);
        }
        Transact([&](Context& context) { response = Router::Serve(context, request, prepared); },
                 CALL_WORK_BUDGET);
        return response;
    } catch (const Refusal& refusal) {
        if (refusal.Answer().status != Status::Ok) {
            Log::Warning(LogNameOf(request) + ": " + refusal.what());
        }
        return refusal.Answer();
    } catch (const WorkBudgetSpent& spent) {
        Log::Warning(LogNameOf(request) + ": " + spent.what());
        return Response::Refused(Status::Unavailable, spent.what());
    } catch (const StorageRefused& refused) {
        LogRefusedWrite(LogNameOf(request), refused);
        return Response::Refused(Status::Unavailable, "The backend's disk refused the write");
    } catch (const std::exception&) {
        ReportCurrentException(LogNameOf(request));
        return Response::Refused(Status::InternalError, "The backend failed");
    }
}

}  // namespace ember::backend
