#pragma once

#include <typeinfo>

namespace ember {
class Component;
}

/// What the singleton bases say when they are misused, kept out of the templates.
namespace ember::SingletonReports {

/// Throws `InvalidOperationError` for any other count.
void RequireExactlyOne(const std::type_info& type, size_t count);

void Duplicated(const std::type_info& type);
void NotAttached(const Component& component);
void Replaced(const Component& newcomer);

}  // namespace ember::SingletonReports
