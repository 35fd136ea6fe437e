/*
 * Fills one buff row, either from the `vipBuffData` table by index or from plain values. The table
 * path runs through SetBuff, which writes only the widgets it is handed, so the same fill serves
 * the shown value and the replaced one. The level lock is redrawn on each table fill from the
 * user's current level.
 */
#include "screens/vip/UIBuffSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"

namespace ember {
namespace {

constexpr TextId MIN_LEVEL_TEXT{15621};
constexpr const char* PLAIN_VALUE_FORMAT = "+{0}%";

// The id is the row's position in the table: with 10 rows, 0 to 9 give a row, while -1 and 10 give
// null, which callers take as nothing to draw.
const vantel::VipBuffData* BuffRow(int id) {
    const auto& rows = SharedData().vipBuffData;
    return id >= 0 && id < static_cast<int>(rows.size()) ? &rows[id] : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIBuffSlot);

void UIBuffSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textValue", _textValue);
    b("_textPrevValue", _textPrevValue);
    b("_imageBuffIcon", _imageBuffIcon);
    b("_goNew", _goNew);
    b("_textMinLevel", _textMinLevel);
    b("_goMinLevel", _goMinLevel);
}

void UIBuffSlot::SetUI(int id) {
    if (!BuffRow(id)) {
        return;
    }
    SetBuff(id, _textValue.Get(), _textName.Get(), _imageBuffIcon.Get());
    _textPrevValue->GetNode().SetActive(false);
}

void UIBuffSlot::SetUI(int id, int prevId) {
    SetUI(id);
    SetBuff(prevId, _textPrevValue.Get(), nullptr, nullptr);
    // The replaced buff's fill drew its own lock; the lock is the shown buff's.
    if (const vantel::VipBuffData* shown = BuffRow(id)) {
        ShowLevelLock(shown->minLevel);
    }
    // Compares the finished texts, not the ids, so two different rows that both read "+5%" show
    // the value once.
    _textPrevValue->GetNode().SetActive(_textPrevValue->GetText() != _textValue->GetText());
}

void UIBuffSlot::SetBuff(int id, Text* targetValueText, Text* targetNameText, Image* targetIconImage) {
    const vantel::VipBuffData* row = BuffRow(id);
    if (!row) {
        return;
    }
    // Only the first value is shown; a row without values reads as 0.
    const float value = row->buffValues.empty() ? 0 : row->buffValues.front();
    if (targetIconImage) {
        ResourceManager::SetSprite(targetIconImage, ResourceType::ATLAS_PUBLIC, row->resName);
    }
    if (targetNameText) {
        targetNameText->SetText(Localization::Dev(row->titleLmk));
    }
    if (targetValueText) {
        targetValueText->SetText(Localization::Dev(row->defaultFormLmk, value));
    }
    ShowLevelLock(row->minLevel);
}

// The needed level itself unlocks: with a minimum of 10, level 9 is covered and level 10 is not.
void UIBuffSlot::ShowLevelLock(int minLevel) {
    const int userLevel = UserInfoManager::Instance().Character().GetUserLevel();
    _goMinLevel->SetActive(userLevel < minLevel);
    _textMinLevel->SetText(Localization::Dev(MIN_LEVEL_TEXT, minLevel));
}

void UIBuffSlot::SetBuff(std::string_view targetName, double targetValue, std::string_view targetIconImage) {
    ResourceManager::SetSprite(_imageBuffIcon, ResourceType::ATLAS_PUBLIC, targetIconImage);
    _textName->SetText(targetName);
    _textValue->SetText(Format(PLAIN_VALUE_FORMAT, targetValue));
    // Plain values carry no level and no predecessor, so whatever an earlier table fill showed is
    // hidden.
    _goMinLevel->SetActive(false);
    _textPrevValue->GetNode().SetActive(false);
}

void UIBuffSlot::SetValueTextColor(Color color) {
    _textValue->SetColor(color);
}

void UIBuffSlot::SetActiveNew(bool active) {
    _goNew->SetActive(active);
}

}  // namespace ember
