#include "core/log/DebugWrapper.h"

#include <atomic>
#include <cstdlib>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Node.h"

namespace ember::DebugWrapper {
namespace {

#ifdef NDEBUG
constexpr bool IS_DEVELOPMENT_BUILD = false;
#else
constexpr bool IS_DEVELOPMENT_BUILD = true;
#endif

struct Verbosity {
    std::atomic<bool> isOn = std::getenv("EMBERHORN_VERBOSE") != nullptr;
};

Resettable<Verbosity> verbosity;

std::string About(std::string_view message, const Node& context) {
    return Format("{0} (at {1})", message, context.Path());
}

}  // namespace

void SetVerbose(bool verbose) {
    verbosity->isOn = verbose;
}

void Log(std::string_view message) {
    if (verbosity->isOn) {
        Log::Info(message);
    }
}

void LogWarning(std::string_view message) {
    if (verbosity->isOn) {
        Log::Warning(message);
    }
}

void LogError(std::string_view message) {
    if (IS_DEVELOPMENT_BUILD || verbosity->isOn) {
        Log::Error(message);
    }
}

void Log(std::string_view message, const Node& context) {
    Log(About(message, context));
}

void LogWarning(std::string_view message, const Node& context) {
    Log::Warning(About(message, context));
}

void LogError(std::string_view message, const Node& context) {
    Log::Error(About(message, context));
}

std::string Compose(std::string_view format, std::initializer_list<FormatArgument> args) {
    try {
        return FormatList(format, args);
    } catch (const FormatError&) {
        return std::string(format);
    }
}

void WriteWarning(std::string_view message) {
    Log::Warning(message);
}

}  // namespace ember::DebugWrapper
