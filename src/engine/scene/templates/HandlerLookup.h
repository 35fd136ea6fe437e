#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "engine/scene/ControlEvent.h"
#include "engine/scene/templates/BuiltNode.h"

namespace ember {

/// Resolves `OnClick`, `OnTab(2)` or `node.OnClick`, written on a control whose event carries a value of
/// the given type, or none. Absent when no component offers it; throws `Error` when it does not fit.
std::optional<BoundHandler> FindHandler(std::string_view text, const BuiltNode& control,
                                        const TemplateScope* scope, const std::type_info* eventValue);

}  // namespace ember
