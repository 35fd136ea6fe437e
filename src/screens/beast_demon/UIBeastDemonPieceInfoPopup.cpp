/*
 * Shows what the pieces of one kind of beast demon can be crafted into, and crafts a chosen
 * number. Open keeps only the id and the owned flag; Piece, PiecesPerCraft and ShownUpgrade look
 * the rest up on each call, so a redraw follows the model. DrawPiece works out the greatest number
 * of crafts, and ChooseQuantity, which reads it, has to come after. OnClickCraft checks the
 * amount, the pieces and the bag before CraftRoutine sends the request, closes the popup and shows
 * the result.
 */
#include "screens/beast_demon/UIBeastDemonPieceInfoPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/orbs/Orb.h"
#include "player/ports/CompanionScreens.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/beast_demon/BeastDemonEffectRows.h"
#include "screens/beast_demon/UIBulkBeastDemonResultPopup.h"
#include "screens/soul/CompanionSkillTexts.h"
#include "screens/soul/CompanionSlotViews.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "screens/widgets/CountGauge.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/QuantityController.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId NO_SKILL_TEXT{12771};
constexpr TextId CRAFT_AMOUNT_TEXT{31805};
constexpr TextId SHORT_OF_PIECES_TEXT{31806};
constexpr TextId NOTHING_TO_CRAFT_TEXT{31871};
constexpr TextId BAG_SHORT_TEXT{15546};

using Player::BeastDemon;

}  // namespace

REGISTER_COMPONENT(UIBeastDemonPieceInfoPopup);

void CompanionScreens::OpenBeastDemonPieceInfoPopup(Player::BeastDemonCache& cache, bool hasBeastDemon) {
    if (Ref<UIBeastDemonPieceInfoPopup> popup = UIManagedPanel::Get<UIBeastDemonPieceInfoPopup>()) {
        popup->Open(cache, hasBeastDemon);
    }
}

void UIBeastDemonPieceInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_pieceSlot", _pieceSlot);
    b("_textTitle", _textTitle);
    b("_equipEffectSlots", _equipEffectSlots);
    b("_goEquipEffectEmptyText", _goEquipEffectEmptyText);
    b("_textSkillName", _textSkillName);
    b("_textSkillDesc", _textSkillDesc);
    b("_textCoolTime", _textCoolTime);
    b("_goEquipSkillEmptyText", _goEquipSkillEmptyText);
    b("_textEmpty", _textEmpty);
    b("_quantityController", _quantityController);
    b("_textCraftAmount", _textCraftAmount);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_buttonCraft", _buttonCraft);
    b.Handler("SetQuantityView", &UIBeastDemonPieceInfoPopup::SetQuantityView);
    b.Handler("OnClickCraft", &UIBeastDemonPieceInfoPopup::OnClickCraft);
}

void UIBeastDemonPieceInfoPopup::Open(const Player::BeastDemonCache& beastDemonCache, bool hasBeastDemon) {
    _pieceId = beastDemonCache.Id();
    _hasBeastDemon = hasBeastDemon;
    UIPanelStackManager::Instance().PushPanel(this);
    RefreshUI();
}

// Null before the first Open and for an id the model doesn't have. The pointer is borrowed from
// the model, so look it up again after a request rather than keeping it.
const Player::BeastDemonCache* UIBeastDemonPieceInfoPopup::Piece() const {
    const auto* cache = _pieceId ? BeastDemon::BeastDemonIdMap->Find(*_pieceId) : nullptr;
    return cache ? cache->get() : nullptr;
}

// 0 stands for no recipe; callers must test for it before dividing.
int UIBeastDemonPieceInfoPopup::PiecesPerCraft() const {
    const auto* recipe = _pieceId ? BeastDemon::BeastDemonPieceCraftIdMap->Find(*_pieceId) : nullptr;
    return recipe ? (*recipe)->UpgradePieceAmount() : 0;
}

// The rows belong to the beast demon that the recipe yields, not to the piece's own id. When
// owned, the piece's star grade picks the row, held within the rows: with five rows, star grade 7
// gives row 4. Piece() is read unchecked there, so call this only once Piece() is known to exist.
const Player::BeastDemonUpgradeCache* UIBeastDemonPieceInfoPopup::ShownUpgrade() const {
    const auto* recipe = _pieceId ? BeastDemon::BeastDemonPieceCraftIdMap->Find(*_pieceId) : nullptr;
    const auto* upgrades =
        recipe ? BeastDemon::BeastDemonUpgradeIdMap->Find((*recipe)->ObtainBeastDemonId()) : nullptr;
    if (!upgrades || upgrades->empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(upgrades->size()) - 1;
    const int row = _hasBeastDemon ? std::clamp(Piece()->StarGrade(), 0, last) : 0;
    return (*upgrades)[static_cast<size_t>(row)].get();
}

void UIBeastDemonPieceInfoPopup::RefreshUI() {
    if (Piece()) {
        DrawPiece();
        ChooseQuantity(_maxQuantity);
    }
}

void UIBeastDemonPieceInfoPopup::Redraw() {
    if (!Piece()) {
        return;
    }
    // Left at the most, the number goes on following the most; one the player chose stays within it.
    const int chosen = _quantityController->GetCurrentQuantity();
    // Compared before DrawPiece writes a new maximum. If the maximum goes from 5 to 8, a chosen 5
    // becomes 8 and a chosen 3 stays 3; if it falls to 2, both become 2.
    const bool isAtTheMost = chosen == _maxQuantity;
    DrawPiece();
    ChooseQuantity(isAtTheMost ? _maxQuantity : std::min(chosen, _maxQuantity));
}

// Max goes to every whole craft the pieces allow; the amount chosen is set apart from it.
void UIBeastDemonPieceInfoPopup::ChooseQuantity(int quantity) {
    _quantityController->Initialize(_minQuantity, _maxQuantity, _maxQuantity);
    _quantityController->SetToCurrentQuantity(quantity);
    // The text is written here directly, without waiting for the controller to report the new
    // amount.
    SetQuantityView(quantity);
}

void UIBeastDemonPieceInfoPopup::DrawPiece() {
    const Player::BeastDemonCache* piece = Piece();
    if (!piece) {
        return;
    }
    const int perCraft = PiecesPerCraft();
    ViewBeastDemonSlot& slot = *_pieceSlot;
    slot.SetTextCount("")
        .SetActiveEquip(piece->IsEquip() && _hasBeastDemon)
        .SetStarGrade(0)
        .SetActive(true)
        .SetTextCount(CountGauge::Pair(piece->Count(), perCraft));
    slot.RedDot->Show(false);
    // A kind without a recipe shows an empty gauge rather than dividing by nothing.
    slot.ImageGauge->SetFillAmount(
        perCraft > 0 ? std::min(1.0f, static_cast<float>(piece->Count()) / static_cast<float>(perCraft))
                     : 0.0f);

    const Player::BeastDemonUpgradeCache* upgrade = ShownUpgrade();
    SetEffect(upgrade);
    const int starGrade = upgrade ? upgrade->StarGrade() : 0;
    _textTitle->SetText(starGrade < 1 ? piece->Name() : Format("+{0} {1}", starGrade, piece->Name()));
    CommonUI::SetGradeColor(&*slot.ImageGrade, piece->Grade());
    const Sprite icon = ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, piece->ResName());
    slot.ImageIcon->SetSprite(icon);

    _buttonCraft->SetActive(_hasBeastDemon);
    _quantityController->GetNode().SetActive(_hasBeastDemon);
    _minQuantity = 0;
    // Whole crafts only: 120 pieces at 50 each allow 2, with the gauge full at 1.0, while 30
    // pieces allow 0 and fill it to 0.6. The minimum is 0 as well, so too few pieces leave a range
    // of just 0.
    _maxQuantity = perCraft > 0 ? piece->Count() / perCraft : 0;
    _textCost->SetText(Format("{0:N0}", perCraft));
    _imageCost->SetSprite(icon);
}

void UIBeastDemonPieceInfoPopup::SetEffect(const Player::BeastDemonUpgradeCache* upgrade) {
    // The same upgrade goes in as current and next, as this popup shows a single star grade.
    const std::vector<EffectRow> rows =
        upgrade ? BeastDemonEffectRows(*upgrade, *upgrade) : std::vector<EffectRow>{};
    ShowEffectRows(rows, _hasBeastDemon, _equipEffectSlots, *_goEquipEffectEmptyText);

    const vantel::SoulSkillData* skill = upgrade ? upgrade->SoulSkillData() : nullptr;
    _goEquipSkillEmptyText->SetActive(skill == nullptr);
    _textEmpty->SetText(NO_SKILL_TEXT);
    // Cleared first, so that no text of an earlier skill remains when the method returns below;
    // the name stays blank even with a skill.
    _textSkillName->SetText(std::string_view{});
    _textSkillDesc->SetText(std::string_view{});
    _textCoolTime->SetText(std::string_view{});
    if (!skill) {
        return;
    }
    // A skill is found only through an upgrade, so upgrade can't be null here.
    const CompanionSkillTexts::SkillTexts texts =
        CompanionSkillTexts::General(*skill, upgrade->SkillParams());
    _textSkillDesc->SetText(texts.description);
    _textCoolTime->SetText(texts.coolTime);
}

void UIBeastDemonPieceInfoPopup::SetQuantityView(int value) {
    _textCraftAmount->SetText(Localization::Dev(CRAFT_AMOUNT_TEXT, Format("{0:N0}", value)));
}

void UIBeastDemonPieceInfoPopup::OnClickCraft() {
    const Player::BeastDemonCache* piece = Piece();
    const int amount = _quantityController->GetCurrentQuantity();
    if (!piece || amount < 1) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_CRAFT_TEXT);
        return;
    }
    const int perCraft = PiecesPerCraft();
    // A missing recipe counts as 0 pieces per craft, and 0 times the amount would pass the
    // comparison, so it is refused first. At 50 per craft, an amount of 3 needs 150 pieces.
    if (perCraft < 1 || piece->Count() < perCraft * amount) {
        UINoticeManager::ShowDefaultNotice(SHORT_OF_PIECES_TEXT);
        return;
    }
    const Player::BeastDemonCharacterStatusCache& status = *BeastDemon::StatusCache;
    // The bag is asked about the whole amount, not about one more beast demon.
    if (status.CheckBagCapacityIsFull(amount)) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(BAG_SHORT_TEXT, status.LeftBagCapacities()));
        return;
    }
    Task<> craft = CraftRoutine(piece->Id(), amount);
}

Task<> UIBeastDemonPieceInfoPopup::CraftRoutine(int pieceId, int amount) {
    const InputLock lock(true);
    const bool done = (co_await BeastDemon::AsyncCraftBeastDemonPiece(pieceId, amount)).IsSuccess();
    // The popup closes whether or not the craft succeeded; the result popup follows only on
    // success.
    OnBackBtnClick();
    if (!done) {
        co_return;
    }
    // Looked up by id after the wait, as a record held from before the request might have been
    // replaced.
    const auto* piece = BeastDemon::BeastDemonIdMap->Find(pieceId);
    Ref<UIBulkBeastDemonResultPopup> result = UIManagedPanel::Get<UIBulkBeastDemonResultPopup>();
    if (piece && result) {
        UIPanelStackManager::Instance().PushPanel(&*result);
        result->SetBeastDemonPieceCombineUI(**piece, amount);
    }
}

}  // namespace ember
