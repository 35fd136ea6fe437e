/*
 * Swaps in its own log sink and nests two collectors: every line is logged, but only reported
 * errors are collected, by the innermost collector.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"

namespace ember {
namespace {

using testing::ElementsAre;

TEST(LogTest, OnlyReportedErrorsAreCollectedAndOnlyByTheNewestCollector) {
    std::vector<std::string> logged;
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    ErrorCollector outer;
    {
        ErrorCollector inner;
        Log::Error("handled");
        ReportError("expected");
        EXPECT_THAT(inner.Take(), ElementsAre("expected"));
    }
    ReportError("defect");
    // The sink refers to the local logged, so it must be replaced before that ends.
    Log::SetSink(previous);

    EXPECT_THAT(outer.Take(), ElementsAre("defect"));
    EXPECT_THAT(logged, ElementsAre("handled", "expected", "defect"));
}

}  // namespace
}  // namespace ember
