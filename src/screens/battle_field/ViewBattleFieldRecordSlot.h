#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;

/// One past fight of the battle field: the monster's picture, level and name, when, the rank reached and
/// the way to its detail.
class ViewBattleFieldRecordSlot : public Component {
public:
    ViewBattleFieldRecordSlot& SetActive(bool active);
    ViewBattleFieldRecordSlot& SetTextName(const std::string& text);
    ViewBattleFieldRecordSlot& SetTextTime(const std::string& text);
    ViewBattleFieldRecordSlot& SetOnClickDetail(std::function<void()> action);
    /// In the ranked colour when the rank counts among the ranked places.
    ViewBattleFieldRecordSlot& SetColorRankText(const std::string& text, bool isInRank);

    Ref<Image> MonsterImage() const { return _imageMonster; }

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageMonster;
    Ref<Text> _textName;
    Ref<Text> _textTime;
    Ref<Text> _textRank;
    Ref<Button> _buttonDetail;
};

}  // namespace ember
