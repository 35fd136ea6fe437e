/*
 * Neither remembers which data changed nor uploads the listed kinds, so marking before uploading
 * has no effect.
 */
#include "player/ports/Saving.h"

namespace ember::Saving {

void MarkChanged(LocalSaveDataType) {}

void UploadChanged(int, const std::vector<LocalSaveDataType>&) {}

}  // namespace ember::Saving
