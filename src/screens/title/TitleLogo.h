#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class RectTransform;

/// The game's logo in each language, by the language's number: only the player's one shows.
class TitleLogo : public Component {
public:
    void ShowLogo(bool show);
    void SetAlpha(float alpha);

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<Node>> titleObjs;
};

/// Keeps the title's background a square that covers the screen in any shape.
class TitleSceneBG : public Component {
public:
    void SetSize();

    void Bind(Bindings& b) override;

private:
    void OnCreate() override { SetSize(); }
    void Update() override { SetSize(); }

    Ref<RectTransform> titleBG;
    Ref<RectTransform> baseRect;
};

}  // namespace ember
