/*
 * Supplies the guild's own parts, sprites, preview and sending to the shared mark editor.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "screens/guild/MarkEditorPopup.h"

namespace ember {

class Image;

/// The guild mark editor: see `MarkEditorPopup`.
class UISelectGuildMarkPopup : public MarkEditorPopup {
public:
    void SetGuildMark() override;
    void OnConfirmBtnClick();
    /// Every part may be chosen.
    static bool CanChangeAppearance(int /*markId*/) { return true; }
    Task<> AsyncModifyInfoGuild();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void InitOnce() override;
    int PartCount(vantel::GuildMarkType type) const override;
    std::string PartSprite(vantel::GuildMarkType type, int index) const override;
    void OpenColorPicker(int type) override;

    // Filled by InitOnce, which has to run before parts are counted or drawn.
    GuildMarkMap _guildMarkMap;
    // Indexed by layer without a check, so the layout must bind at least LAYER_COUNT images.
    std::vector<Ref<Image>> _previewImages;
};

}  // namespace ember
