#include "ui/lists/ListSource.h"

namespace ember {

void ListSource::Show(int index, Node& item) const {
    const bool exists = index >= 0 && index < Count();
    item.SetActive(exists);

    // A copy, as filling a slot may give its list another source.
    if (const auto fill = onUpdateItem; exists && fill) {
        fill(index, item);
    }
}

}  // namespace ember
