#pragma once

#include "engine/widgets/Outline.h"

namespace ember {

/// An outline of any number of copies, spread evenly around a circle whose radius is the outline's width.
/// Many copies keep a wide edge smooth.
class MultiOutline : public Outline {
public:
    std::vector<Vector2> Offsets() const override;

    void Bind(Bindings& b) override;

private:
    static constexpr int DEFAULT_AMOUNT = 8;

    int amount = DEFAULT_AMOUNT;
};

}  // namespace ember
