#include "screens/guild/UISelectGuildMarkPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/UISelectGuildMarkColorPopup.h"
#include "screens/guild/ViewGuildMarkSettingSlot.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/wording/Icons.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UISelectGuildMarkPopup);

void UISelectGuildMarkPopup::Bind(Bindings& b) {
    MarkEditorPopup::Bind(b);
    b("_previewImages", _previewImages);
    b.Handler("OnConfirmBtnClick", &UISelectGuildMarkPopup::OnConfirmBtnClick);
}

void UISelectGuildMarkPopup::OnOpen() {
    const auto& guild = QXVantelManager::Instance().Of<GuildCalls>().MyGuildDto();
    StartFrom(guild ? guild->guildMarks : std::vector<vantel::GuildMarkUnitDto>{});
}

void UISelectGuildMarkPopup::InitOnce() {
    _guildMarkMap = GuildMarkPicture::BuildMarkMap();
}

int UISelectGuildMarkPopup::PartCount(vantel::GuildMarkType type) const {
    const auto parts = _guildMarkMap.find(type);
    return parts == _guildMarkMap.end() ? 0 : static_cast<int>(parts->second.size());
}

std::string UISelectGuildMarkPopup::PartSprite(vantel::GuildMarkType type, int index) const {
    const vantel::GuildMarkData& part = _guildMarkMap.at(type)[index];
    return CommonUI::GetGuildMarkIdIcon(static_cast<int>(part.guildMarkType), part.markIndex);
}

void UISelectGuildMarkPopup::OpenColorPicker(int type) {
    PushPanel<UISelectGuildMarkColorPopup>(UISelectGuildMarkColorPopup::Choice{type, colorIndexs[type]});
}

void UISelectGuildMarkPopup::SetGuildMark() {
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        const Color color = GuildMarkPicture::ColorAt(_guildMarkMap, colorIndexs[layer]);
        GuildMarkPicture::DrawLayer(*_previewImages[layer], layer, markIndexs[layer], color);
        SettingOf(layer).SetColor(color);
    }
}

void UISelectGuildMarkPopup::OnConfirmBtnClick() {
    (void)AsyncModifyInfoGuild();
}

Task<> UISelectGuildMarkPopup::AsyncModifyInfoGuild() {
    if (IsSending()) {
        co_return;
    }
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const std::vector<int> marks(markIndexs.begin(), markIndexs.end());
    const std::vector<int> colors(colorIndexs.begin(), colorIndexs.end());
    {
        const Sending sending(*this);
        co_await guild.AsyncChangeGuildMark(guild.GuildId(), marks, colors);
        if (!sending.IsOpeningHeld()) {
            co_return;
        }
    }
    CloseWithAbove();
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO);
    }
}

}  // namespace ember
