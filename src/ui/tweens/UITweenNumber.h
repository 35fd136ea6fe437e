#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// Makes the text on its node follow a live number: on each change it swells, and counts to the new value.
class UITweenNumber : public Component {
public:
    /// The function is asked on every frame.
    void Register(std::function<int64_t()> getNumber) { onGetNumber = std::move(getNumber); }

    void Bind(Bindings& b) override;

    float TweenTime = 0.5f;
    float Scale = 1.2f;
    float ScaleTweenTime = 0.5f;
    /// Groups the thousands.
    bool UseMoneyNumber = false;

private:
    void OnCreate() override;
    void Update() override;

    void UpdateNumberText();
    void UpdateScale() const;

    Ref<Text> numberText;
    std::function<int64_t()> onGetNumber;
    int64_t start = 0;
    int64_t cur = 0;
    int64_t target = 0;
    float timer = 0;
};

}  // namespace ember
