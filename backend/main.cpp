/*
 * Runs the backend as a program of its own, in one of three ways: an operator's command on the
 * data folder, an export, or serving until a signal comes. `main` binds the command line to
 * `BackendOptions` and `OperatorCommand`, parses it, and then works out the settings that depend
 * on several flags. The chosen work runs inside `Run`, which puts the shared clock in place first
 * if a clock file is named. Its result, or an exception caught in `main`, becomes the exit status.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/LocalBackend.h"
#include "backend/OperatorCommands.h"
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
    // The backend lives until this function returns, so a signal ends it through its destructor
    // instead of killing the process.
    const LocalBackend backend(options);
    // `endl` flushes, so a program that reads the URL through a pipe gets it while this one waits.
    std::cout << backend.ConfigUrl() << std::endl;

    int signal = 0;
    // A signal that came during the start has stayed pending, as it is blocked, and ends this wait
    // at once.
    sigwait(&quitSignals, &signal);
}

void WriteExport(const BackendOptions& options) {
    LocalBackend backend(options);
    backend.ReadApart(
        [](Context& context) { std::cout << JsonValue(ToolExports::Write(context)) << std::endl; });
}

/// Runs the action with every reading of the clock in this process taken from the shared clock's file when
/// there is one, as the games of a test harness move it.
bool Run(const std::string& clockFile, const std::function<bool()>& action) {
    // Declared before `followed`, which is built from it, and so destroyed after it. Both last
    // until the action returns; without a clock file both stay empty.
    std::optional<SharedClock> shared;
    std::optional<VirtualClock> followed;
    if (!clockFile.empty()) {
        followed.emplace(shared.emplace(clockFile));
    }
    return action();
}

/// The operator's powers over who plays, each a command on the data folder.
struct OperatorCommand {
    // CLI11's app owns the subcommands; these pointers are null until `AddTo` has run, so
    // `IsChosen` and `RunOn` may be called only after it.
    CLI::App* invite = nullptr;
    int days = OperatorCommands::INVITATION_DAYS;
    std::string label;
    CLI::App* invitations = nullptr;
    CLI::App* players = nullptr;
    CLI::App* revoke = nullptr;
    int invitationId = 0;
    CLI::App* shutOut = nullptr;
    CLI::App* letIn = nullptr;
    int accountId = 0;

    // The options are bound to this object's fields by reference, and parsing writes through them,
    // so the object must stay where it is until the parse is over.
    void AddTo(CLI::App& app) {
        invite = app.add_subcommand("invite",
                                    "Prints a URL for one invited player's --config-url, good for one "
                                    "account until it expires");
        invite->add_option("--days", days, "How long it stays good (default: 7)")
            ->check(CLI::PositiveNumber.description(""))
            ->type_name("N");
        invite->add_option("--for", label, "Whom it is for, as the list of invitations shows it")
            ->type_name("NAME");
        invitations = app.add_subcommand("invitations", "Lists the invitations, the newest first");
        players = app.add_subcommand("players", "Lists the accounts, their characters and invitations");
        revoke = app.add_subcommand("revoke", "Takes back an invitation that is not yet used");
        revoke->add_option("invitation", invitationId, "Its number, as the list shows it")->required();
        shutOut = app.add_subcommand("shut-out", "Shuts an account out; its saves stay");
        // `shut-out` and `let-in` fill the same `accountId`; which of them was parsed decides the
        // direction in `RunOn`.
        shutOut->add_option("account", accountId, "Its number, as the list of players shows it")->required();
        letIn = app.add_subcommand("let-in", "Lets an account that was shut out in again");
        letIn->add_option("account", accountId, "Its number, as the list of players shows it")->required();
    }

    bool IsChosen() const {
        return invite->parsed() || invitations->parsed() || players->parsed() || revoke->parsed() ||
               shutOut->parsed() || letIn->parsed();
    }

    // False means that the command did not do its work, and `main` turns it into a failing exit
    // status. Commands that only print or invite count as done once they return.
    bool RunOn(Context& context) const {
        if (invite->parsed()) {
            OperatorCommands::Invite(context, days, label, std::cout);
        } else if (invitations->parsed()) {
            OperatorCommands::PrintInvitations(context, std::cout);
        } else if (players->parsed()) {
            OperatorCommands::PrintPlayers(context, std::cout);
        } else if (revoke->parsed()) {
            return OperatorCommands::Revoke(context, invitationId, std::cerr);
        } else {
            // This branch serves both `shut-out`, which passes true, and `let-in`, which passes
            // false. It is also where a run without any command would land, so `IsChosen` must be
            // asked first.
            return OperatorCommands::ShutOut(context, accountId, shutOut->parsed(), std::cerr);
        }
        return true;
    }
};

/// How far a clock that reads `date` now is ahead of the real one, or behind it; none for a text that is not
/// a UTC date.
std::optional<TimeSpan> AheadOfRealClock(const std::string& date) {
    const std::optional<DateTime> start = DateTime::TryParse(date);
    if (!start || start->Kind() != DateTimeKind::Utc) {
        return std::nullopt;
    }
    // A date two hours past the present gives plus two hours, and a date gone by gives a negative
    // span.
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
    bool isOpen = false;
    app.add_flag("--open-sign-up", isOpen,
                 "Lets anyone make an account, without an invitation: only on a machine whose every user is "
                 "trusted");
    bool isExport = false;
    app.add_flag(
        "--export", isExport,
        "Writes the export of every character's save for the operator's tools into the data folder, and "
        "ends");
    // So that the data folder and the clock may follow the command, as in `local-backend invite --data-dir
    // D`, which takes them from here.
    app.fallthrough();
    OperatorCommand command;
    // This must follow `fallthrough()`, since a CLI11 subcommand copies that setting from its
    // parent when it is added.
    command.AddTo(app);
    // The bound variables hold their defaults until here. On a parse error, and also for `--help`,
    // the macro returns from `main`.
    CLI11_PARSE(app, argc, argv);
    options.signUps = isOpen ? SignUps::Open : SignUps::Invited;
    options.clockAhead = ember::TimeSpan::FromMinutes(awayMinutes);
    if (!clockStart.empty()) {
        const std::optional<ember::TimeSpan> ahead = AheadOfRealClock(clockStart);
        if (!ahead) {
            std::cerr << "local-backend: --clock takes a UTC date, such as 2026-01-05T03:00:00Z\n";
            return EXIT_FAILURE;
        }
        // The two shifts add up: `--away 90` with a `--clock` two hours ahead runs the clock three
        // and a half hours ahead.
        options.clockAhead += *ahead;
    }
    if (gifts.size() % 2 != 0) {
        std::cerr << "local-backend: --start-with takes an item and an amount\n";
        return EXIT_FAILURE;
    }
    // The values `4 100 7 20` become the pairs (4, 100) and (7, 20). The even count checked above
    // keeps `i + 1` within the list.
    for (size_t i = 0; i < gifts.size(); i += 2) {
        options.startingBalances.emplace_back(static_cast<int>(gifts[i]), gifts[i + 1]);
    }

    try {
        // `Run` is inside the `try`, so a clock file that cannot be used is reported like any
        // other failure.
        const bool isDone = Run(clockFile, [&] {
            // A command goes before `--export`, and either one keeps the server from starting.
            if (command.IsChosen()) {
                bool isDone = false;
                // The command's answer leaves the callback through `isDone`, which stays false
                // unless the callback sets it.
                OperatorCommands::OperateOn(options.dataFolder, options.clockAhead,
                                            [&](Context& context) { isDone = command.RunOn(context); });
                return isDone;
            }
            if (isExport) {
                WriteExport(options);
            } else {
                ServeUntilSignalled(options);
            }
            return true;
        });
        return isDone ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "local-backend: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
