#pragma once

#include "engine/base/Format.h"

namespace ember {
class Node;
}

/// The door for the game's diagnostic messages; no call throws, and any thread may use those without a
/// context. Errors and warnings with a context, and `LogWarningFormat`, are always written. Other errors are
/// written in development builds, and the rest only when verbose.
namespace ember::DebugWrapper {

/// At first, whether the environment variable EMBERHORN_VERBOSE is set.
void SetVerbose(bool verbose);

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// The entry names the node that the message is about.
void Log(std::string_view message, const Node& context);
void LogWarning(std::string_view message, const Node& context);
void LogError(std::string_view message, const Node& context);

/// The formatted text, or the format as it stands when the arguments do not fit it.
std::string Compose(std::string_view format, std::initializer_list<FormatArgument> args);

/// Unlike `LogWarning`, this does not wait to be asked for.
void WriteWarning(std::string_view message);

template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
    Log(Compose(format, {args...}));
}

template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args) {
    WriteWarning(Compose(format, {args...}));
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(Compose(format, {args...}));
}

template <class... Args>
void LogFormat(const Node& context, std::string_view format, const Args&... args) {
    Log(Compose(format, {args...}), context);
}

template <class... Args>
void LogWarningFormat(const Node& context, std::string_view format, const Args&... args) {
    LogWarning(Compose(format, {args...}), context);
}

template <class... Args>
void LogErrorFormat(const Node& context, std::string_view format, const Args&... args) {
    LogError(Compose(format, {args...}), context);
}

}  // namespace ember::DebugWrapper
