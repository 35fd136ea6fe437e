/*
 * Names the one saved field, which must exceed 0 for `IsValidData` to hold.
 */
#include "player/records/UserUploadTimeData.h"

namespace ember {

void UserUploadTimeData::Describe(Fields& f) {
    f("UploadTime", UploadTime);
}

}  // namespace ember
