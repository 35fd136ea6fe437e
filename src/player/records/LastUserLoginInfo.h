#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

class Fields;

/// Who signed in last, and on which device. The times are server ticks.
struct LastUserLoginInfo {
    std::optional<std::string> AuthKey;
    std::optional<std::string> UserName;
    std::optional<std::string> DeviceId;
    int64_t LastConnectTime = 0;
    int64_t LastDataSaveTime = 0;
    std::vector<int64_t> LoadDataFromServerTimeList;

    void Describe(Fields& f);
};

}  // namespace ember
