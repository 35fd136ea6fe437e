#include "core/input/ScrollUserDragDetector.h"

namespace ember {

REGISTER_COMPONENT(ScrollUserDragDetector);

}  // namespace ember
