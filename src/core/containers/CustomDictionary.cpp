/*
 * Reports the container's failures outside the template: a missing key warns, a null source logs
 * an error and leaves the entries as they were, and a change during a walk throws.
 */
#include "core/containers/CustomDictionary.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace ember::detail {

void WarnOfMissingKey(const std::string& key) {
    DebugWrapper::LogWarning(Format("{0} : {1} 의 값을 가진 데이터가 존재하지 않습니다", "key", key));
}

void ReportMissingContainer() {
    DebugWrapper::LogError("인자로 전달받은 컨테이너가 null 이므로 변환할 수 없습니다");
}

void ThrowChangedDuringWalk() {
    throw InvalidOperationError("The dictionary was changed during a walk over it");
}

}  // namespace ember::detail
