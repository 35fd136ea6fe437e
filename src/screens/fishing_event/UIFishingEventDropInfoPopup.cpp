/*
 * Fills the fishing event's drop table from the shared static data. Opening the popup runs SetUI,
 * which writes a label and its rows for the normal fish, then the same for the mythic ones. Labels
 * and rows are made from templates under one contents node the first time they are needed, then
 * kept and refilled on later openings. A click on a row opens an item popup with the picture, name
 * and description that the row stored.
 */
#include "screens/fishing_event/UIFishingEventDropInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/fishing_event/FishingEventPopups.h"
#include "screens/items/UIItemInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailBundles.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/wording/GradeColors.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId NORMAL_LABEL_TEXT{32010};
constexpr TextId MYTHIC_LABEL_TEXT{32011};
// Mythic rows are drawn with this fixed grade, while normal rows bring their own from the table.
constexpr int MYTHIC_GRADE = 6;
constexpr const char* ATLAS = "PublicAtlas";

/// The fish coins of a catch's reward bundle; a missing bundle gives none.
Decimal FishCoinsOf(int mailBundleId) {
    // Adds up the lines of the coin item and passes over the others: lines of 5 and 3 coins beside
    // another item give 8.
    Decimal coins;
    for (const vantel::MailBundleDto& entry : GameExtensions::GetMailBundleDtoArrayById(mailBundleId)) {
        if (entry.itemId == GameVariables::FishCoinItemId) {
            coins += entry.itemCount;
        }
    }
    return coins;
}

// Takes the loot type that both tables' rows can be passed as, with the grade apart because the
// two sections get it differently. The rate is shown as it stands with two decimals, so 1.5 reads
// "1.50%"; it is not multiplied by 100.
void FillRow(ViewFishingEventDropInfoSlot& row, const vantel::FishingEventLootData& loot, int grade) {
    row.SetUI(loot.iconResName, grade, Localization::Dev(loot.nameLmk), Localization::Dev(loot.descLmk),
              Format("{0:F2}%", loot.rate), Format("{0}", loot.point),
              FishCoinsOf(loot.rewardMailBundleId).ToString());
}

}  // namespace

REGISTER_COMPONENT(ViewFishingEventDropInfoLabelSlot);
REGISTER_COMPONENT(ViewFishingEventDropInfoSlot);
REGISTER_COMPONENT(UIFishingEventDropInfoPopup);

void FishingEventPopups::OpenDropInfoPopup() {
    PushPanel<UIFishingEventDropInfoPopup>();
}

void ViewFishingEventDropInfoLabelSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("labelText", labelText);
}

void ViewFishingEventDropInfoLabelSlot::SetUI(const std::string& label) {
    labelText->SetText(label);
}

void ViewFishingEventDropInfoSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("fishIcon", fishIcon);
    b("GradeImage", GradeImage);
    b("fishName", fishName);
    b("fishRate", fishRate);
    b("fishPoint", fishPoint);
    b("fishCoin", fishCoin);
    b.Handler("OnClickFishInfo", &ViewFishingEventDropInfoSlot::OnClickFishInfo);
}

void ViewFishingEventDropInfoSlot::SetUI(const std::string& iconName, int grade, const std::string& name,
                                         const std::string& info, const std::string& rate,
                                         const std::string& point, const std::string& coin) {
    // Kept for OnClickFishInfo, which runs long after this call; the description appears nowhere
    // on the row itself.
    _iconName = iconName;
    _name = name;
    _info = info;
    fishIcon->SetSprite(Sprites::Get(ATLAS, iconName));
    fishName->SetText(name);
    fishRate->SetText(rate);
    fishPoint->SetText(point);
    fishCoin->SetText(coin);
    CommonUI::SetGradeColor(GradeImage, grade);
}

void ViewFishingEventDropInfoSlot::OnClickFishInfo() {
    if (const Ref<UIItemInfoPopup> popup = PushPanel<UIItemInfoPopup>()) {
        popup->SetUI(Sprites::Get(ATLAS, _iconName), _name, _info);
    }
}

void UIFishingEventDropInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("labelSlot", labelSlot);
    b("infoSlot", infoSlot);
    b("contents", contents);
}

// Takes the label held so far, which is null on the first opening, and returns the one to keep.
// The caller must store the result, or the next opening would make another label.
Ref<ViewFishingEventDropInfoLabelSlot> UIFishingEventDropInfoPopup::ShowLabel(
    Ref<ViewFishingEventDropInfoLabelSlot> label, TextId text) {
    if (!label) {
        label = labelSlot.Instantiate<ViewFishingEventDropInfoLabelSlot>(contents.Get());
    }
    label->GetNode().SetActive(true);
    label->SetUI(Localization::Dev(text));
    return label;
}

// Adds at most one row a call, so the index may not go past the current size: callers count up
// from 0. With 3 rows held, index 3 makes the fourth, and index 1 reuses the second.
ViewFishingEventDropInfoSlot& UIFishingEventDropInfoPopup::RowAt(
    std::vector<Ref<ViewFishingEventDropInfoSlot>>& rows, size_t index) {
    if (rows.size() <= index) {
        rows.emplace_back(infoSlot.Instantiate<ViewFishingEventDropInfoSlot>(contents.Get()));
    }
    rows[index]->GetNode().SetActive(true);
    return *rows[index];
}

// Made in this order on the first opening, the contents list the normal fish before the mythic ones.
void UIFishingEventDropInfoPopup::SetUI() {
    const vantel::SharedStaticDataWrapper& shared = vantel::VantelStaticData::Get().Shared();
    normalFishingLabel = ShowLabel(normalFishingLabel, NORMAL_LABEL_TEXT);
    size_t index = 0;
    for (const vantel::FishingEventNormalLootData& loot : shared.fishingEventNormalLootData) {
        FillRow(RowAt(normalFishingSlots, index++), loot, loot.grade);
    }
    mythicFishingLabel = ShowLabel(mythicFishingLabel, MYTHIC_LABEL_TEXT);
    // Starts again from 0 because the mythic rows have a list of their own; carrying on from the
    // normal count would index past its end.
    index = 0;
    for (const vantel::FishingEventMythicLootData& loot : shared.fishingEventMythicLootData) {
        FillRow(RowAt(mythicFishingSlots, index++), loot, MYTHIC_GRADE);
    }
}

}  // namespace ember
