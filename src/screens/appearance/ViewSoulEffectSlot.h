#pragma once

#include <string>

#include "screens/widgets/EffectValueRow.h"

namespace ember {

class Image;

/// One effect row of the demon-power, golem and appearance screens: the effect's name, its value and, beside
/// an arrow, the next value or the change.
class ViewSoulEffectSlot : public EffectValueRow {
public:
    /// The value now, the next one and the change: up in green, down in red.
    void SetDemonPowerUI(const std::string& name, double curValue, double nextValue,
                         const std::string& format);

    void Bind(Bindings& b) override;

private:
    Ref<Image> imageArrow;
};

}  // namespace ember
