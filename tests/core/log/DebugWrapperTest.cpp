/*
 * Captures log entries through a temporary sink to check which calls get through while verbose is
 * off and how their text is formed.
 */
#include "core/log/DebugWrapper.h"
#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using DebugWrapperTest = EngineTest;

TEST_F(DebugWrapperTest, WritesChatterOnlyWhenVerboseAndNeverThrows) {
    std::vector<std::string> entries;
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view text) { entries.emplace_back(text); });

    DebugWrapper::SetVerbose(false);
    DebugWrapper::Log("quiet");
    DebugWrapper::LogWarning("quiet");
    // The second argument is missing, so the pattern is written unfilled instead of throwing.
    DebugWrapper::LogWarningFormat("{0} of {1}", 1);
    DebugWrapper::LogErrorFormat(*Node::Create("slot"), "{0} left", 3);
    DebugWrapper::SetVerbose(true);
    DebugWrapper::LogFormat("{0}", "loud");
    // The sink refers to the local entries, so it must be removed before they go away.
    Log::SetSink(previous);

    EXPECT_THAT(entries, testing::ElementsAre("{0} of {1}", "3 left (at slot)", "loud"));
}

}  // namespace
}  // namespace ember
