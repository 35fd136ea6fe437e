#pragma once

#include <memory>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class OrbCache;
}

class Image;
class Text;
class UICraftingOrbPopupSlot;

/// One orb's set with its steps, reached up to the set orbs on the companions in use.
class UIOrbSetInfoPopup : public UIManagedPanel {
public:
    /// An orb on a companion in use shows its set's real count; any other the count it is opened with.
    void Open(std::shared_ptr<Player::OrbCache> orbCache, int orbCount);

    void Bind(Bindings& b) override;

protected:
    /// The set's steps, reached up to the count that the companions in use hold now.
    void Redraw() override;

private:
    void OnSetListBtnClick();

    Ref<Image> _imageSetIcon;
    std::vector<Ref<UICraftingOrbPopupSlot>> _setEffectSlots;
    Ref<Text> _textTitle;
    std::shared_ptr<Player::OrbCache> _orbCache;
    /// The count that the opener gave, for an orb on no companion in use.
    int _givenCount = 0;
};

}  // namespace ember
