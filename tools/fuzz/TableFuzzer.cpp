// Feeds the readers of table files arbitrary bytes: the stored file that the game downloads, and the
// tab-separated source that its holders ship in. The first line names the table. Either reader may refuse the
// bytes with an Error, and must do nothing worse.

#include "tables/format/TableFormat.h"

namespace ember {
namespace {

const TableFormat* FormatNamed(std::string_view name) {
    for (const TableFormat* format : TableFormat::All()) {
        if (format->Name() == name) {
            return format;
        }
    }
    return nullptr;
}

void Read(const TableFormat& format, std::string_view bytes) {
    try {
        format.Deserialize(bytes);
    } catch (const Error&) {
    }
    try {
        format.ReadHolder(bytes, [](std::string_view) {});
    } catch (const Error&) {
    }
}

}  // namespace
}  // namespace ember

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const std::string_view input(data, size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) {
        return 0;
    }
    if (const ember::TableFormat* format = ember::FormatNamed(input.substr(0, lineEnd))) {
        ember::Read(*format, input.substr(lineEnd + 1));
    }
    return 0;
}
