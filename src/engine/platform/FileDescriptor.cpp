/*
 * Closes the held descriptor on destruction, unless its number is negative.
 */
#include "engine/platform/FileDescriptor.h"

#include <unistd.h>

namespace ember {

FileDescriptor::~FileDescriptor() {
    if (IsOpen()) {
        close(number);
    }
}

}  // namespace ember
