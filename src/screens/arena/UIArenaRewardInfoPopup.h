#pragma once

#include <string>
#include <vector>

#include "tables/shared/ArenaRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIItemSlot;
class UIReuseScrollView;

/// One tier of the world arena's reward table: its badge, name and season reward.
class UIArenaRewardInfoPopupSlot : public Component {
public:
    UIArenaRewardInfoPopupSlot& SetTextTier(const std::string& text);
    const std::vector<Ref<UIItemSlot>>& ItemSlotList() const { return _itemSlotList; }
    Ref<Image> ImageTier() const { return _imageTier; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _tierText;
    std::vector<Ref<UIItemSlot>> _itemSlotList;
    Ref<Image> _imageTier;
};

/// The world arena's reward table: the player's tier and its reward on top, every tier below, highest first.
/// It asks the server nothing: the tier is the last status received.
class UIArenaRewardInfoPopup : public UIManagedPanel {
public:
    void OnUpdateItem(int index, UIArenaRewardInfoPopupSlot& slot);
    int OnGetItemCount() const;

    const std::vector<vantel::ArenaTierData>& SortedArenaTierData() const { return sortedArenaTierData; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    /// The player's tier and its reward, from the arena's status as the server last gave it.
    void Redraw() override { SetUI(); }

private:
    void Init();
    void SetUI();

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Text> _textTier;
    Ref<Image> _imageTier;
    Ref<UIArenaRewardInfoPopupSlot> _currentTierRewardSlot;
    std::vector<vantel::ArenaTierData> sortedArenaTierData;
    bool isInitialized = false;
};

}  // namespace ember
