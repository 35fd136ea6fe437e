#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class SpecialAppearanceCache;
}

namespace ember {

class Image;
class Text;
class ViewSoulEffectSlot;

/// A special look before it is owned: its preview, its name, where it is obtained and what holding its first
/// level gives.
class UISpecialAppearanceInfoPopup : public UIManagedPanel {
public:
    void Open(const Player::SpecialAppearanceCache& cache);
    void SetUI() { RefreshUI(); }
    void RefreshUI();

    void Bind(Bindings& b) override;

private:
    void SetEffect();

    Ref<Image> _characterImage;
    Ref<Text> _textTitle;
    std::vector<Ref<ViewSoulEffectSlot>> _holdingEffecttViewSoulEffectSlots;
    Ref<Node> _goHoldingEffectEmptyText;
    Ref<Text> _textObtained;
    int _id = 0;
};

}  // namespace ember
