#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "screens/guild/GuildMarkPicture.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Node;
class ViewGuildMarkSettingSlot;

/// The guild mark editor: a live preview over one row a layer, each row choosing its part from a list
/// that opens under it and its colour from the colour picker. Every opening starts from the guild's stored
/// mark, and only the confirm sends it.
class UISelectGuildMarkPopup : public UIManagedPanel {
public:
    /// Opens one layer's row and closes the others; `open` false closes it.
    void SetSettingUI(vantel::GuildMarkType type, bool open);
    void RefreshColorUI(int type, int index);
    void SetGuildMark();
    void OnConfirmBtnClick();
    /// Every part may be chosen.
    static bool CanChangeAppearance(int /*markId*/) { return true; }
    Task<> AsyncModifyInfoGuild();

    const std::array<int, GuildMarkPicture::LAYER_COUNT>& MarkIndexs() const { return markIndexs; }
    const std::array<int, GuildMarkPicture::LAYER_COUNT>& ColorIndexs() const { return colorIndexs; }
    ViewGuildMarkSettingSlot& SettingOf(int type) const;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();
    void OnSettingUI(int type, ViewGuildMarkSettingSlot& row, Ref<Node>& selector);
    Ref<Node>& SelectorOf(int type);

    std::array<int, GuildMarkPicture::LAYER_COUNT> markIndexs{};
    std::array<int, GuildMarkPicture::LAYER_COUNT> colorIndexs{};
    GuildMarkMap _guildMarkMap;

    Ref<ViewGuildMarkSettingSlot> _backgroundSetting;
    Ref<ViewGuildMarkSettingSlot> _decoSetting;
    Ref<ViewGuildMarkSettingSlot> _markSetting;
    std::vector<Ref<Image>> _previewImages;
    Ref<Node> selectBackgroundFxObj;
    Ref<Node> selectDecoFxObj;
    Ref<Node> selectMarkFxObj;
    Ref<Node> _trsMainScrollView;
    bool isInitialized = false;
};

}  // namespace ember
