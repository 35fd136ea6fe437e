#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/LocalBackend.h"
#include "backend/routes/ToolExports.h"
#include "engine/base/Clock.h"
#include "engine/platform/Memory.h"
#include "engine/platform/SharedClock.h"

namespace ember::backend {
namespace {

constexpr int HIGHEST_PORT = 65535;

void ServeUntilSignalled(const BackendOptions& options) {
    // Blocked before the backend starts its threads, so that the signals come only to the wait below.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    ember::Memory::ShareHeapsAmongThreads();
    // An upload's body and what it unpacks to are large blocks, which go back to the system when the call
    // ends.
    ember::Memory::GiveLargeBlocksTheirOwnPages();
    const LocalBackend backend(options);
    std::cout << backend.ConfigUrl() << std::endl;

    int signal = 0;
    sigwait(&quitSignals, &signal);
}

void WriteExport(const BackendOptions& options) {
    LocalBackend backend(options);
    backend.ReadApart(
        [](Context& context) { std::cout << JsonValue(ToolExports::Write(context)) << std::endl; });
}

/// Serves, or exports, with every reading of the clock in this process taken from the shared clock's file
/// when there is one, as the games of a test harness move it.
void Run(const BackendOptions& options, const std::string& clockFile, bool isExport) {
    std::optional<SharedClock> shared;
    std::optional<VirtualClock> followed;
    if (!clockFile.empty()) {
        followed.emplace(shared.emplace(clockFile));
    }
    if (isExport) {
        WriteExport(options);
    } else {
        ServeUntilSignalled(options);
    }
}

/// How far a clock that reads `date` now is ahead of the real one, or behind it; none for a text that is not
/// a UTC date.
std::optional<TimeSpan> AheadOfRealClock(const std::string& date) {
    const std::optional<DateTime> start = DateTime::TryParse(date);
    if (!start || start->Kind() != DateTimeKind::Utc) {
        return std::nullopt;
    }
    return *start - Clock::UtcNow();
}

}  // namespace
}  // namespace ember::backend

int main(int argc, char** argv) {
    using namespace ember::backend;

    BackendOptions options;
    CLI::App app("Runs Emberhorn's local backend alone, and prints the URL for the game's --config-url.",
                 "local-backend");
    app.add_option("--data-dir", options.dataFolder, "Where it keeps its database and finds its keys")
        ->required()
        ->type_name("DIR");
    app.add_option("--port", options.port, "The port on 127.0.0.1 (default: that of the last run, or any)")
        ->check(CLI::Range(1, HIGHEST_PORT).description(""))
        ->type_name("N");
    app.add_option("--world-size", options.worldSize,
                   "How many generated characters a new database gets (default: 10000)")
        ->check(CLI::NonNegativeNumber.description(""))
        ->type_name("N");
    app.add_option(
           "--seed", options.seed,
           "The seed of a new database's world and of the calls' draws (default: a new one every run)")
        ->type_name("N");
    int awayMinutes = 0;
    app.add_option(
           "--away", awayMinutes,
           "Runs its clock so many minutes ahead of the real one, as if the world had been left alone")
        ->check(CLI::NonNegativeNumber.description(""))
        ->type_name("MINUTES");
    std::string clockStart;
    auto* clockOption = app.add_option("--clock", clockStart,
                                       "Sets its clock to that UTC date at the start and runs it on from "
                                       "there; --away moves it further")
                            ->type_name("DATE");
    std::string clockFile;
    app.add_option(
           "--clock-file", clockFile,
           "Reads its clock from a test harness's clock file, which the games move on, instead of running "
           "it on in real time; --away moves it further")
        ->excludes(clockOption)
        ->type_name("PATH");
    std::vector<int64_t> gifts;
    app.add_option("--start-with", gifts,
                   "Gives every new character so much of a currency that the backend counts, as pairs")
        ->expected(2, CLI::detail::expected_max_vector_size)
        ->type_name("ITEM AMOUNT");
    app.add_flag("--free-store", options.freeStore,
                 "Gives away the store's products for money, as the game alone does; off, since every game "
                 "that shares this backend could take its counted currencies without limit");
    bool isExport = false;
    app.add_flag(
        "--export", isExport,
        "Writes the export of every character's save for the operator's tools into the data folder, and "
        "ends");
    CLI11_PARSE(app, argc, argv);
    options.clockAhead = ember::TimeSpan::FromMinutes(awayMinutes);
    if (!clockStart.empty()) {
        const std::optional<ember::TimeSpan> ahead = AheadOfRealClock(clockStart);
        if (!ahead) {
            std::cerr << "local-backend: --clock takes a UTC date, such as 2026-01-05T03:00:00Z\n";
            return EXIT_FAILURE;
        }
        options.clockAhead += *ahead;
    }
    if (gifts.size() % 2 != 0) {
        std::cerr << "local-backend: --start-with takes an item and an amount\n";
        return EXIT_FAILURE;
    }
    for (size_t i = 0; i < gifts.size(); i += 2) {
        options.startingBalances.emplace_back(static_cast<int>(gifts[i]), gifts[i + 1]);
    }

    try {
        Run(options, clockFile, isExport);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "local-backend: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
