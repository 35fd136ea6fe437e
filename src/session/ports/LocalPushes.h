#pragma once

namespace ember {

/// `LocalPushManager::RefreshLocalPushes`: plans the local notifications anew from the shared tables.
void RefreshLocalPushes();

}  // namespace ember
