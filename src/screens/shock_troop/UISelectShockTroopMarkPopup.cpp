/*
 * Edits the troop's mark, made of layers that each have a part and a colour. An opening starts
 * from the stored mark; the base popup keeps the current choice in markIndexs and colorIndexs, and
 * SetGuildMark draws the preview from them. Colours are chosen in a separate popup. A confirm
 * sends both index lists, and the editor closes on success or stays open on a refusal.
 */
#include "screens/shock_troop/UISelectShockTroopMarkPopup.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "screens/arena/RankingMarkLayers.h"
#include "screens/guild/ViewGuildMarkSettingSlot.h"
#include "screens/shock_troop/UISelectShockTroopMarkColorPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/AnswerBeyondTheOpening.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

constexpr TextId REFUSED_TEXT{11375};

}  // namespace

REGISTER_COMPONENT(UISelectShockTroopMarkPopup);

void UISelectShockTroopMarkPopup::Bind(Bindings& b) {
    MarkEditorPopup::Bind(b);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
    b.Handler("OnConfirmBtnClick", &UISelectShockTroopMarkPopup::OnConfirmBtnClick);
}

void UISelectShockTroopMarkPopup::OnOpen() {
    const auto& troop = QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopDto();
    // With no troop record held, the editor starts from an empty list of marks.
    StartFrom(troop ? troop->shockTroopMarks : std::vector<vantel::ShockTroopMarkUnitDto>{});
}

void UISelectShockTroopMarkPopup::InitOnce() {
    _shockTroopMarkMap = Player::ShockTroop::BuildMarkMap();
    // Both popups may be missing, so the code tests these references before using them.
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _uISelectGuildMarkColorPopup = UIManagedPanel::Get<UISelectShockTroopMarkColorPopup>();
}

Color UISelectShockTroopMarkPopup::ColorAt(const Player::ShockTroop::MarkMap& map, int colorId) {
    const auto colors = map.find(GuildMarkType::Color);
    // Colour ids are positions in the colour list: with 10 colours, 0 to 9 are valid, while -1 and
    // 10 give white.
    if (colors == map.end() || colorId < 0 || colorId >= static_cast<int>(colors->second.size())) {
        return Color::White();
    }
    // A colour text that can't be parsed falls back to white as well.
    return Color::TryParse(colors->second[colorId].valueKey).value_or(Color::White());
}

int UISelectShockTroopMarkPopup::PartCount(GuildMarkType type) const {
    const auto parts = _shockTroopMarkMap.find(type);
    // A type without a list counts as having no parts, so callers have no index to ask PartSprite
    // for.
    return parts == _shockTroopMarkMap.end() ? 0 : static_cast<int>(parts->second.size());
}

std::string UISelectShockTroopMarkPopup::PartSprite(GuildMarkType type, int index) const {
    // The index isn't checked here, and at() throws for a type the table lacks: callers must stay
    // below PartCount.
    const vantel::ShockTroopsMarkData& part = _shockTroopMarkMap.at(type)[index];
    return MarkLayerSprite(part.markType, part.markIndex);
}

void UISelectShockTroopMarkPopup::OpenColorPicker(int type) {
    if (_uISelectGuildMarkColorPopup) {
        // The type doubles as the layer's position in colorIndexs, so the picker opens on that
        // layer's current colour.
        PushPanel(*_uISelectGuildMarkColorPopup,
                  UISelectShockTroopMarkColorPopup::Choice{type, colorIndexs[type]});
    }
}

void UISelectShockTroopMarkPopup::SetGuildMark() {
    // The order must follow the layer values of GuildMarkType, because the loop turns the same
    // number into both an image and a type.
    const MarkLayerImages preview = {ImageMarkBackground, ImageMarkDeco, ImageMark};
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        const Color color = ColorAt(_shockTroopMarkMap, colorIndexs[layer]);
        ResourceManager::SetSprite(preview[layer], ResourceType::ATLAS_PUBLIC,
                                   MarkLayerSprite(static_cast<GuildMarkType>(layer), markIndexs[layer]));
        preview[layer]->SetColor(color);
        // The layer's settings row takes the same colour as the preview.
        SettingOf(layer).SetColor(color);
    }
}

void UISelectShockTroopMarkPopup::OnConfirmBtnClick() {
    (void)AsyncModifyInfoShockTroop();
}

Task<> UISelectShockTroopMarkPopup::AsyncModifyInfoShockTroop() {
    // A confirm while a send of the same opening is on its way would send the mark again.
    if (IsSending()) {
        co_return;
    }
    ShockTroopCalls& troops = QXVantelManager::Instance().Of<ShockTroopCalls>();
    // Falls back to the session's own troop id while no troop record is held.
    const int shockTroopId = troops.MyShockTroopDto() ? troops.MyShockTroopDto()->id : troops.ShockTroopId();
    // Copied into vectors before the await, so the lists are fixed at the moment of the confirm.
    const std::vector<int> marks(markIndexs.begin(), markIndexs.end());
    const std::vector<int> colors(colorIndexs.begin(), colorIndexs.end());
    vantel::ResponseBase answer;
    {
        // Marks the send as running until this block ends. Ending it before the answer is judged
        // lets the player confirm again after a refusal.
        const BusyInOpening busy(sending, *this);
        answer = co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
            troops.AsyncChangeShockTroopMark(shockTroopId, marks, colors),
            [panel = _uIShockTroopPanel](const vantel::ResponseBase& taken) {
                // A saved mark shows on the panel even when the player left the editor before the answer.
                if (taken.IsSuccess() && panel) {
                    // The panel is captured by value and tested, so this step doesn't rely on the
                    // editor still being open.
                    panel->ReloadIfOpen(static_cast<int>(ShockTroopTabType::INFO));
                }
            });
    }
    // A refused mark keeps the editor open on the player's choice, to confirm again or close.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // Reached on success alone; closes the editor along with anything opened above it, such as the
    // colour picker.
    CloseWithAbove();
}

}  // namespace ember
