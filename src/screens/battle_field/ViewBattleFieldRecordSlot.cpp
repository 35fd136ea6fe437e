/*
 * Writes one record into its bound widgets through chained setters. The monster's picture is the
 * exception: the caller gets the image itself and sets it there. Bind has to come before any
 * setter, and a value that is not set again stays from the record shown before.
 */
#include "screens/battle_field/ViewBattleFieldRecordSlot.h"

#include "engine/base/Color.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

// Hex colours as text, parsed each time a rank is set.
constexpr const char* IN_RANK_COLOR = "#FFD25A";
constexpr const char* OUT_OF_RANK_COLOR = "#A0A0A8";

}  // namespace

REGISTER_COMPONENT(ViewBattleFieldRecordSlot);

void ViewBattleFieldRecordSlot::Bind(Bindings& b) {
    b("_imageMonster", _imageMonster);
    b("_textName", _textName);
    b("_textTime", _textTime);
    b("_textRank", _textRank);
    b("_buttonDetail", _buttonDetail);
}

ViewBattleFieldRecordSlot& ViewBattleFieldRecordSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewBattleFieldRecordSlot& ViewBattleFieldRecordSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewBattleFieldRecordSlot& ViewBattleFieldRecordSlot::SetTextTime(const std::string& text) {
    _textTime->SetText(text);
    return *this;
}

ViewBattleFieldRecordSlot& ViewBattleFieldRecordSlot::SetOnClickDetail(std::function<void()> action) {
    _buttonDetail->ReplaceOnClick(this, std::move(action));
    return *this;
}

// Text and colour are set together, so a reused slot cannot keep the colour of its former rank.
// The caller decides what counts as in rank; the text is not examined.
ViewBattleFieldRecordSlot& ViewBattleFieldRecordSlot::SetColorRankText(const std::string& text,
                                                                       bool isInRank) {
    _textRank->SetText(text);
    _textRank->SetColor(Color::Parse(isInRank ? IN_RANK_COLOR : OUT_OF_RANK_COLOR));
    return *this;
}

}  // namespace ember
