#include "tools/dev/demo/SpriteFontDemo.h"

#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Input.h"
#include "sdk/ui/SpriteFontManager.h"

namespace ember {

REGISTER_COMPONENT(SpriteFontDemo);
REGISTER_COMPONENT(image);

void SpriteFontDemo::OnStart() {
    camera = Camera::Main();
}

void SpriteFontDemo::Update() {
    if (!Input::WasPressed() || camera == nullptr) {
        return;
    }
    const Vector3 world = camera->CanvasToWorld(Input::PointerPosition());
    const std::string_view value =
        values[static_cast<size_t>(Random::Range(0, static_cast<int>(values.size())))];
    vantel::SpriteFontManager::Instance().DrawFont({world.x, world.y}, value, velocity,
                                                   vantel::SpriteFontKey::Hit0);
}

}  // namespace ember
