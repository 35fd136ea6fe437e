/*
 * Registers the slot as a component; its code is all in headers.
 */
#include "screens/covenant/ViewCovenantofBloodRecordSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewCovenantofBloodRecordSlot);

}  // namespace ember
