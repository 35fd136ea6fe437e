#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// The scene that is loaded when the game must stop. It says why, and offers only to close the game.
class GetOutScene : public Component {
public:
    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnQuitClick();

    Ref<Text> textNotice;
};

}  // namespace ember
