#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "screens/guild/GuildMarkPicture.h"
#include "sdk/cloud/guild/GuildMarkUnitDto.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Node;
class ViewGuildMarkSettingSlot;

/// A group's mark editor: a live preview over one row a layer, each row choosing its part from a list that
/// opens under it and its colour from the colour picker. Every opening starts from the group's stored
/// mark, and only the confirm sends it.
class MarkEditorPopup : public UIManagedPanel {
public:
    static constexpr int LAYER_COUNT = GuildMarkPicture::LAYER_COUNT;

    /// Opens one layer's row and closes the others; `open` false closes it.
    void SetSettingUI(vantel::GuildMarkType type, bool open);
    void RefreshColorUI(int type, int index);
    /// Draws the preview and each row's colour from the choices.
    virtual void SetGuildMark() = 0;

    const std::array<int, LAYER_COUNT>& MarkIndexs() const { return markIndexs; }
    const std::array<int, LAYER_COUNT>& ColorIndexs() const { return colorIndexs; }
    ViewGuildMarkSettingSlot& SettingOf(int type) const;

    void Bind(Bindings& b) override;

protected:
    void OnClose() override {}

    /// Starts from the stored mark: the background's row open and the preview drawn.
    void StartFrom(const std::vector<vantel::GuildMarkUnitDto>& marks);

    bool IsSending() const { return sending.Holds(); }

    /// Reads the group's mark table, and fetches what the editor opens; once, at the first opening.
    virtual void InitOnce() = 0;
    virtual int PartCount(vantel::GuildMarkType type) const = 0;
    /// The sprite of a layer's part at that place of its list.
    virtual std::string PartSprite(vantel::GuildMarkType type, int index) const = 0;
    virtual void OpenColorPicker(int type) = 0;

    std::array<int, LAYER_COUNT> markIndexs{};
    std::array<int, LAYER_COUNT> colorIndexs{};
    /// The opening whose send is on its way.
    PanelOpening sending;

private:
    void OnSettingUI(int type, ViewGuildMarkSettingSlot& settingSlot, Ref<Node>& selector);
    Ref<Node>& SelectorOf(int type);

    Ref<ViewGuildMarkSettingSlot> _backgroundSetting;
    Ref<ViewGuildMarkSettingSlot> _decoSetting;
    Ref<ViewGuildMarkSettingSlot> _markSetting;
    Ref<Node> selectBackgroundFxObj;
    Ref<Node> selectDecoFxObj;
    Ref<Node> selectMarkFxObj;
    Ref<Node> _trsMainScrollView;
    bool isInitialized = false;
};

}  // namespace ember
