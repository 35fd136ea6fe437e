#pragma once

namespace ember {

class TestEngine;

/// A window that the game opens by itself covers what is open, and the player closes it again by the back
/// key.
void CoverWithAWindowAndCloseIt(TestEngine& engine);

}  // namespace ember
