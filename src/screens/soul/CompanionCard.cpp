/*
 * Implements the part that companion cards share: binding, the detail click and the setters. Each
 * setter returns the concrete card through Self(), so calls can be chained without losing the
 * derived type.
 */
#include "screens/soul/CompanionCard.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/presets/ViewPresetObjectSlot.h"
#include "screens/soul/CompanionSlotViews.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

void ShowStarGrade(const std::vector<Ref<Node>>& stars, int starGrade) {
    for (size_t i = 0; i < stars.size(); ++i) {
        // The grade counts from zero: 0 lights one star, 2 lights three, and -1 lights none.
        stars[i]->SetActive(static_cast<int>(i) <= starGrade);
    }
}

template <class Card>
void CompanionCard<Card>::BindCard(Bindings& b) {
    b("GoStars", GoStars);
    b("RedDot", RedDot);
    b("_textCount", _textCount);
    b("_goEquip", _goEquip);
    b("_buttonDetail", _buttonDetail);
    b("_goLock", _goLock);
    b.Handler("OnClickDetail", &CompanionCard::OnClickDetail);
}

template <class Card>
Card& CompanionCard<Card>::SetTextCount(const std::string& text) {
    _textCount->SetText(text);
    return Self();
}

template <class Card>
Card& CompanionCard<Card>::SetOnClickDetail(OnClick action) {
    onClickDetail = std::move(action);
    return Self();
}

template <class Card>
void CompanionCard<Card>::OnClickDetail() {
    // A card without a detail action ignores the click.
    if (onClickDetail) {
        onClickDetail();
    }
}

template <class Card>
Card& CompanionCard<Card>::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return Self();
}

template <class Card>
Card& CompanionCard<Card>::SetActiveEquip(bool flag) {
    _goEquip->SetActive(flag);
    return Self();
}

template <class Card>
Card& CompanionCard<Card>::SetActiveLock(bool flag) {
    _goLock->SetActive(flag);
    return Self();
}

template <class Card>
Card& CompanionCard<Card>::SetStarGrade(int starGrade) {
    ShowStarGrade(GoStars, starGrade);
    return Self();
}

// The member bodies live in this source file, so a further card type needs its own instantiation
// here to link.
template class CompanionCard<ViewBeastDemonSlot>;
template class CompanionCard<ViewPresetObjectSlot>;

}  // namespace ember
