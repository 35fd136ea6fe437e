/*
 * Files loaded views under their dynamic class, and looks them up by that class later.
 */
#include "sdk/ui/View.h"

namespace ember::vantel {

namespace {

Resettable<std::map<std::type_index, Ref<View>>> viewMap;
Resettable<std::set<std::type_index>> localizedViews;

}  // namespace

void View::OnLoadView(const Node& node) {
    View& view = *Ref(node.GetComponent<View>());
    // A new entry is empty, and so is one whose view was destroyed; both take this view.
    if (Ref<View>& registered = (*viewMap)[typeid(view)]; !registered) {
        registered = &view;
    }
}

bool View::IsLocalized(const std::type_info& kind) {
    return localizedViews->contains(kind);
}

View* View::Registered(const std::type_info& kind, bool doLocalize) {
    if (doLocalize) {
        // Noted before the lookup, so the class counts as localized even when the lookup throws.
        localizedViews->insert(kind);
    }

    const auto found = viewMap->find(kind);
    if (found == viewMap->end()) {
        throw KeyNotFoundError("No view of the class " + TypeName(kind) + " has been loaded");
    }
    return found->second;
}

}  // namespace ember::vantel
