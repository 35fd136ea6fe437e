#include "tools/dev/demo/DemoReturn.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Scenes.h"

namespace ember {

REGISTER_COMPONENT(DemoReturn);

void DemoReturn::Bind(Bindings& b) {
    b.Handler("OnBackClick", &DemoReturn::OnBackClick);
}

void DemoReturn::OnBackClick() {
    Scenes::Load(std::string(TOOL_SCENE));
}

}  // namespace ember
