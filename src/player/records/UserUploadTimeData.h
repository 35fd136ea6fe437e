#pragma once

#include "engine/json/Fields.h"

namespace ember {

/// When the save was last uploaded, which tells whether the cloud copy is the newer one.
struct UserUploadTimeData {
    int64_t UploadTime = 0;  // Server ticks.

    bool IsValidData() const { return UploadTime > 0; }

    void Describe(Fields& f);
};

}  // namespace ember
