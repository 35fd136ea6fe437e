/*
 * Words the complaints of the singleton bases. RequireExactlyOne throws and so stops its caller,
 * while the others only log and let it go on.
 */
#include "core/singletons/SingletonReports.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Errors.h"
#include "engine/scene/Component.h"

namespace ember::SingletonReports {
namespace {

// The placeholder takes the type's name, both in the exception and in the log.
constexpr std::string_view MISSING = "{0} 를 찾을 수 없습니다";
constexpr std::string_view DUPLICATED = "{0} 가 2개 이상 생성되었습니다";

}  // namespace

void RequireExactlyOne(const std::type_info& type, size_t count) {
    if (count != 1) {
        // A count of 0 picks MISSING, and 2 or more picks DUPLICATED.
        throw InvalidOperationError(Format(count == 0 ? MISSING : DUPLICATED, TypeName(type)));
    }
}

void Duplicated(const std::type_info& type) {
    DebugWrapper::LogErrorFormat(DUPLICATED, TypeName(type));
}

void NotAttached(const Component& component) {
    DebugWrapper::LogErrorFormat("{0} 의 오브젝트가 컴포넌트로 붙어있지 않습니다. 확인이 필요합니다",
                                 component.GetNode().Name());
}

void Replaced(const Component& newcomer) {
    DebugWrapper::LogWarning("새로운 오브젝트로 instance 가 교체됩니다. " + newcomer.GetNode().Name());
}

}  // namespace ember::SingletonReports
