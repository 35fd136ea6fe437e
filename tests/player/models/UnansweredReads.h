#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "sdk/web/Req.h"
#include "tests/support/SessionTest.h"

namespace ember {

/// What is said of a read that a screen started and left to run.
struct Heard {
    bool refused = false;
};

/// The ways a read goes unanswered at the transfer.
enum class Failure {
    TIMED_OUT,
    SERVER_ERROR,
    NO_NETWORK
};

/// Reads over a server that fails them in each way. A `Read` has a `name`, the `url` it asks and a `start`
/// that begins it as its screen does.
template <class Read>
class UnansweredReadTest : public SessionTest, public testing::WithParamInterface<std::tuple<Read, Failure>> {
protected:
    void Fail(const std::string& url, Failure failure) {
        switch (failure) {
            case Failure::TIMED_OUT:
                network->Stall(url);
                break;
            case Failure::SERVER_ERROR:
                network->Answer(url, R"({"error":{"code":500}})", SERVER_ERROR_STATUS);
                break;
            case Failure::NO_NETWORK:
                network->Drop(url);
                break;
        }
    }

    /// Starts the read and drops it, as a screen that goes on does, then waits out the time-out.
    void ExpectHeardAsRefusal(const Read& read, Failure failure) {
        Fail(read.url, failure);
        Heard heard;
        {
            const Task<> unobserved = read.start(&heard);
        }
        StepSeconds(vantel::Req::TIMEOUT_SECONDS + 1);
        EXPECT_TRUE(heard.refused);
    }

    static constexpr int SERVER_ERROR_STATUS = 500;
};

/// Every failure, for a table of reads to be combined with.
inline auto EveryFailure() {
    return testing::Values(Failure::TIMED_OUT, Failure::SERVER_ERROR, Failure::NO_NETWORK);
}

/// A case's name: the read's, then the failure's.
template <class Read>
std::string UnansweredCaseName(const testing::TestParamInfo<std::tuple<Read, Failure>>& info) {
    static constexpr const char* FAILURES[] = {"TimedOut", "ServerError", "NoNetwork"};
    return std::string(std::get<0>(info.param).name) + FAILURES[static_cast<int>(std::get<1>(info.param))];
}

}  // namespace ember
