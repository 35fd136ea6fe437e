#pragma once

#include "tests/support/RecordingServices.h"

namespace ember {

/// Counts every mark, so that a test sees how many steps a rule took.
class CountingServices : public RecordingServices {
public:
    int saves = 0;

    void Save(LocalSaveDataType type) override {
        ++saves;
        RecordingServices::Save(type);
    }
};

}  // namespace ember
