#pragma once

namespace ember::vantel {
struct ContentsLock;
}

namespace ember {

/// The user state's `SetContentsLockData`, which copies every content switch.
void SetContentsLockData(const vantel::ContentsLock& contentsLock);

}  // namespace ember
