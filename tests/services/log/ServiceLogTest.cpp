/*
 * Writes entries to the service log and reads them all back, to check which fields are kept and
 * that the size stays bounded.
 */
#include "services/log/ServiceLog.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using ServiceLogTest = EngineTest;

TEST_F(ServiceLogTest, SecretsAreLeftOutAndTheRestIsKept) {
    // AuthKey is dropped while a plain key stays, so the word key in a name is not enough to make
    // a secret.
    ServiceLog::Write("test", "entry",
                      {{"fcmToken", "t-1"}, {"receipt", "r-1"}, {"AuthKey", "a-1"}, {"key", "mission-3"}});
    const std::string log = ServiceLog::ReadAll();
    EXPECT_EQ(log.find("t-1"), std::string::npos);
    EXPECT_EQ(log.find("r-1"), std::string::npos);
    EXPECT_EQ(log.find("a-1"), std::string::npos);
    EXPECT_NE(log.find(R"("key":"mission-3")"), std::string::npos);
}

TEST_F(ServiceLogTest, TheLogStaysWithinTwoFiles) {
    const std::string filler(1024, 'x');
    // Writes three times the limit in filler alone, more than two files may hold, so old entries
    // have to go.
    for (size_t written = 0; written < 3 * ServiceLog::MOST_BYTES; written += filler.size()) {
        ServiceLog::Write("test", "entry", {{"filler", filler}});
    }
    // The slack lets each file pass its limit by about one entry.
    EXPECT_LE(ServiceLog::ReadAll().size(), 2 * ServiceLog::MOST_BYTES + 2 * filler.size());
}

}  // namespace
}  // namespace ember
