#pragma once

#include <array>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Node;
class UISelectShockTroopMarkColorPopup;
class UIShockTroopPanel;
class ViewGuildMarkSettingSlot;

/// The troop mark editor: a live preview over one row a layer, each row choosing its part from a list that
/// opens under it and its colour from the colour picker. Every opening starts from the troop's stored mark,
/// and only the save sends it.
class UISelectShockTroopMarkPopup : public UIManagedPanel {
public:
    static constexpr int LAYER_COUNT = 3;

    /// Opens one layer's row and closes the others; `IsSelect` false closes it.
    void SetSettingUI(vantel::GuildMarkType type, bool IsSelect);
    void RefreshColorUI(int type, int index);
    void SetGuildMark();
    void OnConfirmBtnClick();
    Task<> AsyncModifyInfoShockTroop();

    const std::array<int, LAYER_COUNT>& MarkIndexs() const { return markIndexs; }
    const std::array<int, LAYER_COUNT>& ColorIndexs() const { return colorIndexs; }
    ViewGuildMarkSettingSlot& SettingOf(int type) const;

    /// The colour at that place of the map's colour list; white for a place that the list lacks.
    static Color ColorAt(const Player::ShockTroop::MarkMap& map, int colorId);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();
    void OnSettingUI(int type, ViewGuildMarkSettingSlot& settingSlot, Ref<Node>& selector);
    Ref<Node>& SelectorOf(int type);

    std::array<int, LAYER_COUNT> markIndexs{};
    std::array<int, LAYER_COUNT> colorIndexs{};
    Player::ShockTroop::MarkMap _shockTroopMarkMap;
    Ref<ViewGuildMarkSettingSlot> _backgroundSetting;
    Ref<ViewGuildMarkSettingSlot> _decoSetting;
    Ref<ViewGuildMarkSettingSlot> _markSetting;
    Ref<Image> ImageMarkBackground;
    Ref<Image> ImageMarkDeco;
    Ref<Image> ImageMark;
    Ref<Node> selectBackgroundFxObj;
    Ref<Node> selectDecoFxObj;
    Ref<Node> selectMarkFxObj;
    Ref<Node> _trsMainScrollView;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;
    Ref<UISelectShockTroopMarkColorPopup> _uISelectGuildMarkColorPopup;
    bool isInitialized = false;
};

}  // namespace ember
