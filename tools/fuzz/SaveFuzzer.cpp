// Feeds the reader of saved records arbitrary text, as a damaged preference or a cloud save could bring it:
// Base64 of GZip, which unpacks to the JSON of a record. Each step may refuse the text with an Error, and
// must do nothing worse.

#include <cstdlib>

#include "core/save/Compresson.h"
#include "engine/base/Unicode.h"
#include "engine/json/JsonValue.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    std::string json;
    if (!ember::Compresson::CheckBase64AndDecompress({data, size}, json)) {
        return 0;
    }
    if (!ember::IsValidUtf8(json)) {
        std::abort();
    }
    try {
        ember::Json::Parse<ember::JsonValue>(json);
    } catch (const ember::JsonError&) {
    }
    return 0;
}
