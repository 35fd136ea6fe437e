#pragma once

#include <string>

#include "engine/base/Clock.h"

namespace ember {

/// A clock in a file that several processes map at once, so that the games of a test and the backend that
/// they share keep one time however fast the machine runs them. The file holds the UTC time as the 8 bytes
/// of a tick count (100 ns since the start of year 1) in the machine's byte order, read and written whole.
/// It moves only when told to; one process at a time moves it.
class SharedClock : public ClockSource {
public:
    /// Maps the file, which must exist and hold a time. Throws FileError, naming it, when it does not.
    explicit SharedClock(const std::string& path);
    ~SharedClock() override;
    SharedClock(const SharedClock&) = delete;
    SharedClock& operator=(const SharedClock&) = delete;

    DateTime UtcNow() const override;
    void SetUtcNow(DateTime utc) override;
    void Advance(TimeSpan span);

private:
    std::string path;
    int64_t* ticks;
};

}  // namespace ember
