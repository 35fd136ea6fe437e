/*
 * Sends log lines to a replaceable sink or to standard error, and gathers reported errors for
 * tests. One state, behind one mutex, holds the sink and a stack of collectors. ReportError hands
 * its message to the newest collector and then logs it like any other error.
 */
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace ember {
namespace {

struct LogState {
    // Recursive because ReportError holds it while Log::Error locks it again, and because a sink,
    // which is called under the lock, may itself log.
    std::recursive_mutex mutex;
    Log::Sink sink;
    std::vector<ErrorCollector*> collectors;
};

// Never destroyed, so that other statics may log as they go.
LogState& State() {
    static auto* const state = new LogState;
    return *state;
}

void WriteToStandardError(LogLevel level, std::string_view message) {
    // Indexed by LogLevel, so the order must match that of the enum.
    constexpr std::string_view LEVEL_NAMES[] = {"info", "warning", "error"};
    const std::string line = fmt::format("[{}] {}\n", LEVEL_NAMES[static_cast<int>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(State().mutex);
    if (State().sink) {
        State().sink(level, message);
    } else {
        WriteToStandardError(level, message);
    }
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

void ReportError(std::string_view message) {
    const std::lock_guard lock(State().mutex);
    if (!State().collectors.empty()) {
        State().collectors.back()->errors.emplace_back(message);
    }
    Log::Error(message);
}

void ReportCurrentException(std::string_view context) {
    try {
        // Rethrows the exception being handled to learn its type. With none in flight this ends
        // the program, hence the need for a `catch` block.
        throw;
    } catch (const std::exception& error) {
        ReportError(fmt::format("{}: {}", context, error.what()));
    } catch (...) {
        ReportError(fmt::format("{}: unknown exception", context));
    }
}

ErrorCollector::ErrorCollector() {
    const std::lock_guard lock(State().mutex);
    State().collectors.push_back(this);
}

ErrorCollector::~ErrorCollector() {
    const std::lock_guard lock(State().mutex);
    // Erases by address instead of popping the last, so collectors may die in any order.
    std::erase(State().collectors, this);
}

std::vector<std::string> ErrorCollector::Take() {
    const std::lock_guard lock(State().mutex);
    return std::exchange(errors, {});
}

}  // namespace ember
