#pragma once

#include "engine/async/Cancellation.h"
#include "engine/scene/Component.h"

namespace ember {

class Text;

/// A news ticker: its text crosses its parent from right to left, over and over, until it is stopped or
/// hidden. The text must be anchored and pivoted on the left.
class ScrollText : public Component {
public:
    void PlayScrollText(std::string_view message);
    void StopScrollText();

    void Bind(Bindings& b) override;

    /// Cancelling it stops the ticker too.
    CancellationToken token;

private:
    void OnDisable() override { isScrolling = false; }
    void Update() override;

    void MoveTextTo(float x) const;

    Ref<Text> textMessage;
    /// Units for each second of fixed steps. Every drawn frame counts as one step.
    float speed = 100;
    float panelWidth = 0;
    float textWidth = 0;
    bool isScrolling = false;
};

}  // namespace ember
