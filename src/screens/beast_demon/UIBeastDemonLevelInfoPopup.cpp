/*
 * Sets two star grades of one beast demon side by side: the one it has and the one paged to. Open
 * copies the values it needs out of the record and has the base class start paging at its star
 * grade. RefreshUI then picks a row for each side and draws both slots and both descriptions,
 * while RowCount tells the base class how many rows there are.
 */
#include "screens/beast_demon/UIBeastDemonLevelInfoPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/BeastDemonNeighbours.h"
#include "screens/soul/CompanionSlotViews.h"
#include "tables/wording/GradeColors.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId STAR_GRADE_TEXT{32016};

/// "★2 Name", or the bare name at star grade 0.
std::string RowName(int starGrade, const std::string& name) {
    // The number shown is one above the star grade: star grade 1 puts 2 into the text.
    return starGrade < 1 ? name : Localization::Dev(STAR_GRADE_TEXT, starGrade + 1) + " " + name;
}

}  // namespace

REGISTER_COMPONENT(UIBeastDemonLevelInfoPopup);

void UIBeastDemonLevelInfoPopup::Bind(Bindings& b) {
    CompanionLevelInfoPopup::Bind(b);
    b("_currentSlot", _currentSlot);
    b("_nextSlot", _nextSlot);
}

void UIBeastDemonLevelInfoPopup::Open(const Player::BeastDemonCache& beastDemonCache, bool hasBeastDemon) {
    _starGrade = beastDemonCache.StarGrade();
    _grade = beastDemonCache.Grade();
    _name = beastDemonCache.Name();
    _resName = beastDemonCache.ResName();
    // Set before the calls below, as RowCount and RefreshUI look the rows up by this id.
    _id = beastDemonCache.Id();
    StartAt(beastDemonCache.Id(), _starGrade, hasBeastDemon);
    RefreshUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

int UIBeastDemonLevelInfoPopup::RowCount() const {
    return static_cast<int>(Player::BeastDemon::BeastDemonUpgradeIdMap->At(_id).size());
}

void UIBeastDemonLevelInfoPopup::RefreshUI() {
    const auto& rows = Player::BeastDemon::BeastDemonUpgradeIdMap->At(_id);
    // A beast demon that isn't owned is compared from row 0, whatever star grade its record
    // carries; the other side follows _curLevel.
    const Player::BeastDemonUpgradeCache& present = RowAt(rows, _hasDemonPower ? _starGrade : 0);
    const Player::BeastDemonUpgradeCache& preview = RowAt(rows, _curLevel);
    // A Side points into its row for the types, values and parameters, so the rows must outlive
    // the call to ShowSides.
    const auto sideOf = [this](const Player::BeastDemonUpgradeCache& row) {
        return Side{.step = row.StarGrade(),
                    .name = RowName(row.StarGrade(), _name),
                    .equipTypes = &row.EquipEffecttTypes(),
                    .equipValues = &row.EquipEffecttValues(),
                    .skill = row.SoulSkillData(),
                    .skillParams = &row.SkillParams()};
    };
    SetSlot(*_currentSlot, present.StarGrade());
    SetSlot(*_nextSlot, preview.StarGrade());
    ShowSides(sideOf(present), sideOf(preview));
}

// Both slots show the same icon and grade colour and differ only in star grade; the count, gauge
// and state marks are switched off.
void UIBeastDemonLevelInfoPopup::SetSlot(ViewBeastDemonSlot& slot, int starGrade) const {
    slot.SetTextCount("")
        .SetActiveEquip(false)
        .SetActiveLock(false)
        .SetActiveGauge(false)
        .SetActiveRelease(false)
        .SetActiveSelect(false)
        .SetActiveIcon(true)
        .SetStarGrade(starGrade)
        .SetActive(true);
    slot.RedDot->Show(false);
    CommonUI::SetGradeColor(&*slot.ImageGrade, _grade);
    slot.ImageIcon->SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, _resName));
}

bool HasBeastDemonLevelInfo() {
    return true;
}

void OpenBeastDemonLevelInfo(Player::BeastDemonCache& cache, bool owned) {
    if (Ref<UIBeastDemonLevelInfoPopup> popup = UIManagedPanel::Get<UIBeastDemonLevelInfoPopup>()) {
        popup->Open(cache, owned);
    }
}

}  // namespace ember
