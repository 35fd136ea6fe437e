/*
 * Builds readable type names and the error for using an absent `Ref`.
 */
#include "engine/async/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/base/Errors.h"

namespace ember {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view OWN_NAMESPACE = "ember::";

    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Demangling gives null on failure, and then the raw name has to do.
    std::string name = readable ? readable.get() : type.name();
    return name.starts_with(OWN_NAMESPACE) ? name.substr(OWN_NAMESPACE.size()) : name;
}

void ThrowAbsentRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    // The type is that of a pointer, so the trailing asterisk goes: "Node*" becomes "Node".
    name.pop_back();
    throw NullReferenceError("Used a Ref<" + name + "> " +
                             (wasSet ? "whose object is destroyed" : "that is not set"));
}

}  // namespace ember
