/*
 * Logs what a holder's rebuild tolerates: keys without a value get a default one, surplus values
 * are ignored, and the first of several equal keys wins.
 */
#include "core/containers/BaseDictionarySO.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace ember::detail {

void LogHolderLengthMismatch(std::string_view holder, size_t keyCount, size_t valueCount) {
    Log::Error(Format("{0}: 키와 값의 개수가 일치하지 않습니다.(key : {1}, value : {2})", holder, keyCount,
                      valueCount));
}

void LogHolderDuplicateKey(std::string_view holder, const std::string& key) {
    Log::Warning(Format("{0}: 중복 키({1})가 존재합니다.", holder, key));
}

}  // namespace ember::detail
