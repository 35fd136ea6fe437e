#include "core/log/TextDump.h"

#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace ember::KvUtill {

void SaveStringToFile(std::string_view title, std::string_view content) {
    const char* home = std::getenv("HOME");
    if (!home) {
        throw FileError("There is no home folder to save to");
    }

    const std::string name = Format("{0}_{1:yyyyMMdd_HHmmss}.txt", title, Clock::Now());
    const std::string path = Files::PathInside(Format("{0}/Downloads", home), name);
    Files::Write(path, content);
    Log::Info("File saved to: " + path);
}

}  // namespace ember::KvUtill
