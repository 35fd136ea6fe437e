#pragma once

namespace ember {

class PlayerState;

/// Rebuilds every stat source that follows from the saved records, as is needed after a load. It leaves alone
/// the effects, the sources that the server holds, and the stored battle power.
void RebuildStatSources(PlayerState& state);

}  // namespace ember
