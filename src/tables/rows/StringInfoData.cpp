/*
 * Lists the two columns of a named Korean text; Key doubles as the row's key.
 */
#include "tables/rows/StringInfoData.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(StringInfoData, Key, Kr)

}  // namespace ember
