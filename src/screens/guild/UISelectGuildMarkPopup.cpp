/*
 * Lets the player compose the guild's mark from layers and sends the result to the server. Opening
 * starts from the guild's present marks; choices change the part and colour indexes inherited from
 * MarkEditorPopup, and SetGuildMark draws the preview from them. Confirming sends both index
 * lists, and only an accepted mark closes the editor and reloads the guild panel.
 */
#include "screens/guild/UISelectGuildMarkPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/UISelectGuildMarkColorPopup.h"
#include "screens/guild/ViewGuildMarkSettingSlot.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/wording/Icons.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId REFUSED_TEXT{11375};

}  // namespace

REGISTER_COMPONENT(UISelectGuildMarkPopup);

void UISelectGuildMarkPopup::Bind(Bindings& b) {
    MarkEditorPopup::Bind(b);
    b("_previewImages", _previewImages);
    b.Handler("OnConfirmBtnClick", &UISelectGuildMarkPopup::OnConfirmBtnClick);
}

void UISelectGuildMarkPopup::OnOpen() {
    const auto& guild = QXVantelManager::Instance().Of<GuildCalls>().MyGuildDto();
    // Without a guild record the editor starts from an empty list of marks.
    StartFrom(guild ? guild->guildMarks : std::vector<vantel::GuildMarkUnitDto>{});
}

void UISelectGuildMarkPopup::InitOnce() {
    _guildMarkMap = GuildMarkPicture::BuildMarkMap();
}

int UISelectGuildMarkPopup::PartCount(vantel::GuildMarkType type) const {
    // A type absent from the map counts as having 0 parts.
    const auto parts = _guildMarkMap.find(type);
    return parts == _guildMarkMap.end() ? 0 : static_cast<int>(parts->second.size());
}

std::string UISelectGuildMarkPopup::PartSprite(vantel::GuildMarkType type, int index) const {
    // The index is not checked, so it must lie from 0 to PartCount(type) - 1; a type absent from
    // the map makes at() throw.
    const vantel::GuildMarkData& part = _guildMarkMap.at(type)[index];
    return CommonUI::GetGuildMarkIdIcon(static_cast<int>(part.guildMarkType), part.markIndex);
}

void UISelectGuildMarkPopup::OpenColorPicker(int type) {
    // The picker gets the layer and its present colour, and hands its choice back through
    // RefreshColorUI.
    PushPanel<UISelectGuildMarkColorPopup>(UISelectGuildMarkColorPopup::Choice{type, colorIndexs[type]});
}

void UISelectGuildMarkPopup::SetGuildMark() {
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        // Looked up once per layer, so the preview and the setting slot show the same colour.
        const Color color = GuildMarkPicture::ColorAt(_guildMarkMap, colorIndexs[layer]);
        GuildMarkPicture::DrawLayer(*_previewImages[layer], layer, markIndexs[layer], color);
        SettingOf(layer).SetColor(color);
    }
}

void UISelectGuildMarkPopup::OnConfirmBtnClick() {
    (void)AsyncModifyInfoGuild();
}

Task<> UISelectGuildMarkPopup::AsyncModifyInfoGuild() {
    // A confirm while a send of the same opening is on its way would send the mark again.
    if (IsSending()) {
        co_return;
    }
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    // Position n in both lists belongs to layer n, as in SetGuildMark.
    const std::vector<int> marks(markIndexs.begin(), markIndexs.end());
    const std::vector<int> colors(colorIndexs.begin(), colorIndexs.end());
    vantel::ResponseBase answer;
    {
        // The inner scope ends the busy state as soon as the answer is in, so a refused mark can
        // be confirmed again.
        const BusyInOpening busy(sending, *this);
        answer = co_await guild.AsyncChangeGuildMark(guild.GuildId(), marks, colors);
    }
    // A refused mark keeps the editor open on the player's choice, to confirm again or close.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    CloseWithAbove();
    // The editor is closed first; the panel, if there is one, then asks for the guild again and
    // shows the new mark.
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO);
    }
}

}  // namespace ember
