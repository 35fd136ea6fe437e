#pragma once

namespace ember {

namespace vantel {
class SharedStaticDataWrapper;
}

/// The shared tables that the backend session holds now. Only valid once the start-up has loaded them.
const vantel::SharedStaticDataWrapper& SharedData();

}  // namespace ember
