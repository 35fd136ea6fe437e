#pragma once

#include <string>

#include "backend/framework/Context.h"

namespace ember::backend {

struct Call;

/// The operator of the backend, who proves it with a key that the backend keeps in its data folder, readable
/// by its owner alone. No player's token reaches an operator's call, and no route gives the key out.
namespace Operators {

/// The file beside the database that holds the key.
constexpr const char* KEY_FILE = "operator.key";

/// At each start: makes the key at the first one, and notes the folder where operators' files go.
void Start(Context& context, const std::string& dataFolder);

/// Refuses a call without the key (401) and one that comes with a player's token (403).
void Admit(Call& call);

/// Where the operator's exports are written.
std::string FolderOf(Context& context);

}  // namespace Operators
}  // namespace ember::backend
