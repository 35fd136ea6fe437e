#pragma once

#include <cstdint>
#include <functional>

#include "screens/collection/UICollectionEntrySlot.h"

namespace ember {

class Image;

/// One entry of the rune collection: the rune, under a cover until it is collected; its level, points and
/// stat; and the reward that levelling it up now pays, on the button that does it.
class UIRuneCollectionPanelSlot : public UICollectionEntrySlot {
public:
    void SetUI(int64_t runeId, std::function<void()> onLevelUp);
    void OnRewardBtnClick();

    int64_t RuneId() const { return runeId; }

    void Bind(Bindings& b) override;

private:
    Ref<Image> RuneImage;

    int64_t runeId = 0;
    std::function<void()> onLevelUp;
};

}  // namespace ember
