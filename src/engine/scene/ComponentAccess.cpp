/*
 * Finishes a built or cloned subtree: OnBound reaches its components, inactive ones included,
 * before the root's active flag is set.
 */
#include "engine/scene/ComponentAccess.h"

namespace ember {

void ComponentAccess::Launch(Node& root, Spawn spawn, bool activeAsIs) {
    for (Component* component : root.GetComponentsInChildren<Component>(Inactive::INCLUDE)) {
        // An earlier OnBound may have destroyed this one.
        if (component->IsAlive()) {
            component->CallHook(&Component::OnBound);
        }
    }
    root.SetActive(spawn == Spawn::AS_IS ? activeAsIs : spawn == Spawn::ACTIVE);
}

}  // namespace ember
