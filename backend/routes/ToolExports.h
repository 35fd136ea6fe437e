#pragma once

#include "backend/framework/Context.h"
#include "engine/json/JsonValue.h"

namespace ember::backend {

/// The export of every character's save that the operator's audit tool reads, as one document and split into
/// a file a player. A player goes by the character's id; the key that signs in is in neither.
namespace ToolExports {

/// Writes both anew into the operator's folder, and answers where they are and how many players they hold.
JsonObject Write(Context& context);

}  // namespace ToolExports
}  // namespace ember::backend
