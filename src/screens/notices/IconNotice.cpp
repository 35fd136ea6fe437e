/*
 * Turns an id, a type or a ready sprite into a toast with a picture and a message. The SetUI
 * methods find a sprite, mostly through a table row that names it, and hand it with the message to
 * Fill, which writes the picture and text that the toasts share. The item toast then adds its
 * count, and the level toast its sound. Bind must come first, because it connects the widgets that
 * Fill writes to.
 */
#include "screens/notices/IconNotice.h"

#include "core/resources/ResourceManager.h"
#include "core/sound/SoundNames.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "ui/UISound.h"

namespace ember {

namespace {

constexpr float ICON_NOTICE_HEIGHT = 120;

/// Makes room for the count.
constexpr Vector2 RAISED_ICON_POSITION{0, 15};

Sprite PublicSprite(std::string_view name) {
    return ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, name);
}

// The member pointer lets one lookup serve rows that keep the icon name in ResName and rows that
// keep it in IconResName. The name is read only once the row is known to exist; a null row gives
// an empty sprite.
template <class Row>
Sprite IconOf(const Row* row, std::string Row::* resName, ResourceType atlas = ResourceType::ATLAS_PUBLIC) {
    return row ? ResourceManager::GetSprite(atlas, row->*resName) : Sprite();
}

}  // namespace

REGISTER_COMPONENT(UINoticeItem);
REGISTER_COMPONENT(UINoticeSkill);
REGISTER_COMPONENT(UINoticeDoll);
REGISTER_COMPONENT(UINoticeBossDoll);
REGISTER_COMPONENT(UINoticeUserPassive);
REGISTER_COMPONENT(UINoticeRune);
REGISTER_COMPONENT(UINoticeStatUpgrade);
REGISTER_COMPONENT(UINoticeLevel);
REGISTER_COMPONENT(UINoticeImage);

IconNotice::IconNotice(NoticeType type) : NoticeBase(type, ICON_NOTICE_HEIGHT) {}

void IconNotice::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NoticeText", NoticeText);
}

void IconNotice::Fill(const Sprite& sprite, std::string_view message) {
    IconImage->SetSprite(sprite);
    CommonUI::AddRectangeFx(Color::White(), &IconImage->GetNode());
    NoticeText->SetText(message);
}

// The base connects the picture and the message, so without its call Fill would have no widgets to
// write to.
void UINoticeItem::Bind(Bindings& b) {
    IconNotice::Bind(b);
    b("CountText", CountText);
}

void UINoticeItem::SetUI(int64_t itemId, Decimal itemCount, std::string_view message) {
    Fill(IconOf(TableManager::ItemInfoTable().GetValue(itemId), &ItemInfoData::ResName), message);

    // Position and text are set in both cases, so nothing stays from a count shown before. A count
    // of 1 puts the picture at (0, 0) with an empty text; a count of 5 lifts it by 15 and writes
    // the number.
    const bool showsCount = itemCount > 1;
    IconImage->Rt().SetAnchoredPosition(showsCount ? RAISED_ICON_POSITION : Vector2());
    CountText->SetText(showsCount ? CommonUI::GetCostText(itemCount) : "");
}

void UINoticeSkill::SetUI(int64_t skillId, std::string_view message) {
    Fill(IconOf(TableManager::SkillInfoTable().GetValue(skillId), &SkillInfoData::IconResName), message);
}

void UINoticeDoll::SetUI(int64_t dollId, std::string_view message) {
    const DollInfoData* doll = TableManager::DollInfoTable().GetValue(dollId);
    Fill(IconOf(doll, &DollInfoData::IconResName, ResourceType::ATLAS_PUBLIC), message);
}

void UINoticeBossDoll::SetUI(int64_t bossDollId, std::string_view message) {
    const BossDollInfoData* doll = TableManager::BossDollInfoTable().GetValue(bossDollId);
    Fill(IconOf(doll, &BossDollInfoData::IconResName), message);
}

// The enum's number serves as the row's id, so the enum and the table must stay in step.
void UINoticeUserPassive::SetUI(UserPassiveType passiveType, std::string_view message) {
    const auto* passive = TableManager::UserPassiveInfoTable().GetValue(static_cast<int64_t>(passiveType));
    Fill(IconOf(passive, &UserPassiveInfoData::ResName), message);
}

void UINoticeRune::SetUI(int64_t runeId, std::string_view message) {
    Fill(IconOf(TableManager::RuneInfoTable().GetValue(runeId), &RuneInfoData::ResName), message);
}

void UINoticeStatUpgrade::SetUI(StatUpgradeType upgradeType, std::string_view message) {
    const auto* upgrade = TableManager::StatUpgradeInfoTable().GetValue(static_cast<int64_t>(upgradeType));
    Fill(IconOf(upgrade, &StatUpgradeInfoData::ResName), message);
}

// A stat's icon name comes from a helper, with no table row between, unlike the overload for an
// upgrade type.
void UINoticeStatUpgrade::SetUI(StatType statType, std::string_view message) {
    Fill(PublicSprite(CommonUI::GetStatIconResName(statType)), message);
}

// The caller gives no id: the picture follows the promotion held in the player's records at this
// moment, so a new promotion must be stored there before the call.
void UINoticeLevel::SetUI(std::string_view message) {
    const int64_t promotion = UserInfoManager::Instance().Records().userStatInfo.Promotion;
    Fill(PublicSprite(CommonUI::GetPromotionIcon(promotion)), message);
    PlayUISound(SoundNames::SoundName_LevelUpNotice);
}

void UINoticeImage::SetUI(ResourceType atlasName, std::string_view resName, std::string_view message) {
    Fill(ResourceManager::GetSprite(atlasName, resName), message);
}

void UINoticeImage::SetUI(const Sprite& sprite, std::string_view message) {
    Fill(sprite, message);
}

}  // namespace ember
