#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

enum class LogLevel {
    Info,
    Warning,
    Error,
};

/// The game's log, which any thread may write to. By default it goes to the standard error stream.
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view message)>;

void Info(std::string_view message);
void Warning(std::string_view message);
/// For a failure that the caller handles, such as a refused request. It fails no test.
void Error(std::string_view message);

/// Returns the sink that was in use. An empty one stands for the default. Calls to a sink never overlap.
Sink SetSink(Sink sink);

}  // namespace Log

/// Logs a defect: an exception that nothing caught, or content that is missing or broken. The game goes on,
/// but tests and `drive` collect these and fail.
void ReportError(std::string_view message);

/// Inside a `catch` block: reports the exception as "context: what it says".
void ReportCurrentException(std::string_view context);

/// Gathers what `ReportError` is given, from any thread, for as long as it lives. Only the newest
/// collector receives, so a test that expects an error can keep it from its fixture.
class ErrorCollector {
public:
    ErrorCollector();
    ~ErrorCollector();
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;

    /// The errors since the last call.
    std::vector<std::string> Take();

private:
    friend void ReportError(std::string_view message);

    std::vector<std::string> errors;
};

}  // namespace ember
