/*
 * Fills one result row by handing its index and data to the audit tool's static formatters and
 * putting the strings into two text references, both of which must be set before SetUI runs.
 */
#include "tools/dev/window/UIDatabaseToolSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "tools/dev/audit/DatabaseDataTool.h"

namespace ember {

REGISTER_COMPONENT(UIDatabaseToolSlot);

void UIDatabaseToolSlot::Bind(Bindings& b) {
    b("DefaultText", DefaultText);
    b("ValueText", ValueText);
}

void UIDatabaseToolSlot::SetUI(int index, const DatabaseDataToolSlotData& row) {
    DefaultText->SetText(DatabaseDataTool::DefaultTextOf(index, row));
    ValueText->SetText(DatabaseDataTool::ValueTextOf(row));
}

}  // namespace ember
