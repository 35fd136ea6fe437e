/*
 * Draws a passive's icon from its table row, either alone with a tap handler or inside a list line
 * that adds its name and description. Both types look the row up through `RowOf`, which gives null
 * for an unknown type.
 */
#include "screens/passives/UIUserPassiveSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/EffectTexts.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};

const UserPassiveInfoData* RowOf(UserPassiveType type) {
    return TableManager::UserPassiveInfoTable().TryGetValue(static_cast<int64_t>(type));
}

}  // namespace

REGISTER_COMPONENT(UIUserPassiveSlot);

void UIUserPassiveSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("LevelText", LevelText);
    b("CoverImage", CoverImage);
    b.Handler("OnSlotClick", &UIUserPassiveSlot::OnSlotClick);
}

// Type, level and handler are stored before the lookup, so a tap reports them even when the type
// has no row.
void UIUserPassiveSlot::SetUI(UserPassiveType type, int level, OnClick callback) {
    Type = type;
    Level = level;
    onClick = std::move(callback);
    const UserPassiveInfoData* row = RowOf(type);
    if (!row) {
        return;
    }
    // Set both ways because a slot can be filled again: level 0 after level 3 must hide the label.
    LevelText->GetNode().SetActive(level >= 1);
    if (level >= 1) {
        LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
}

void UIUserPassiveSlot::SetCoverImage(bool active) {
    CoverImage->SetActive(active);
}

void UIUserPassiveSlot::OnSlotClick() {
    // The copy keeps the handler alive while it runs, even if it calls `SetUI` on this slot.
    if (const OnClick handler = onClick) {
        handler(*this);
    }
}

REGISTER_COMPONENT(UIUserPassiveInfoPopupSlot);

void UIUserPassiveInfoPopupSlot::Bind(Bindings& b) {
    b("slot", slot);
    b("NameText", NameText);
    b("DescText", DescText);
}

void UIUserPassiveInfoPopupSlot::SetUI(const PassiveData& data) {
    const UserPassiveInfoData* row = RowOf(data.Type);
    if (row) {
        // Level 0 hides the icon's own label, as the name below already carries the level.
        slot->SetUI(data.Type, 0, {});
    }
    const std::string name = row ? Localization::Dev(row->Name) : std::string();
    // For level 3 and a passive named X, `{0}` becomes the level text filled with 3 and `{1}`
    // becomes X. Without a row only the level is shown.
    NameText->SetText(Localization::Dev("{0} {1}", Localization::Dev(LEVEL_TEXT, data.Level), name));
    DescText->SetText(CommonGame::GetUserPassiveDesc(data.Type, data.Level));
}

}  // namespace ember
