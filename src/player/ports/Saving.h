#pragma once

#include <vector>

#include "session/save/LocalSaveDataType.h"

/// What the rules need of `SaveLoadManager`.
namespace ember::Saving {

/// Its `Save`.
void MarkChanged(LocalSaveDataType type);

/// Its `SaveChangedDataToServer`.
void UploadChanged(int chance, const std::vector<LocalSaveDataType>& types);

}  // namespace ember::Saving
