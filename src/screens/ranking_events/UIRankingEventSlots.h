#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "player/rules/rankings/RankingData.h"

namespace ember {

class Image;
class Text;
class UIButton;
class SpriteAnimator;
class UIItemSlot;

/// One place of a ranking's podium: avatar, rank, name and score, with an info button; or an empty place.
class UIRankingEventPhaseSlot : public Component {
public:
    /// Without data the texts are empty, no avatar shows and the info button does nothing. With data the
    /// avatar plays the idle frames of the player's look.
    void SetUI(bool hasData, int avatarIndex, int rank, const std::string& nickname,
               const std::string& scoreText, std::function<void()> onClickInfo);

    void Bind(Bindings& b) override;

private:
    Ref<SpriteAnimator> _spriteAvatarAnimator;
    Ref<Node> _goSpriteAvatarAnimator;
    Ref<Text> _textRank;
    Ref<Text> _textName;
    Ref<Text> _textScore;
    Ref<UIButton> _buttonInfo;
};

/// One row of a ranking list, or the player's own row, which may be empty.
class UIRankingEventRankingSlot : public Component {
public:
    virtual void SetUI(int rank, const UserRaidRankingData& data);
    /// Clears the row, and shows the text when its id is above 0; otherwise the empty text stays as it was.
    virtual void SetEmpty(TextId emptyText);
    /// Replaces the detail button's action; none hides the button.
    void OnClickDetail(std::function<void()> action);
    /// Lights the row with the grade of its place.
    void ShowFx();
    /// The rank that `SetUI` was last given.
    int Ranking() const { return _rank; }
    void SetRanking(int rank) { _rank = rank; }

    void Bind(Bindings& b) override;

private:
    Ref<Node> _rankObj;
    Ref<Node> _crownObj;
    Ref<Image> _gradeImage;
    Ref<Text> _textRank;
    Ref<Text> _textName;
    Ref<Text> _textValue;
    Ref<Text> _textEmpty;
    Ref<UIButton> _buttonDetail;
    /// The flash of the last `ShowFx`, dropped when the row shows another place.
    Ref<Node> _highlight;
    int _rank = 0;
};

/// One row of a ranking's rewards: the places that it pays, with a badge for the first three, and its
/// rewards.
class UIRankingEventSeasonRewardSlot : public Component {
public:
    /// Places from 0; a `maxRank` of -1 pays every place from `minRank` down.
    UIRankingEventSeasonRewardSlot& SetRankZeroBase(int minRank, int maxRank);
    UIRankingEventSeasonRewardSlot& SetActive(bool active);
    /// The owner fills them, and hides those beyond the rewards.
    const std::vector<Ref<UIItemSlot>>& UIItemSlots() const { return _uiItemSlots; }

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<Node>> _goRankTop3;
    Ref<Node> _goNormalRank;
    Ref<Text> _textNormalRank;
    Ref<Image> _grade;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
};

/// One mission of a ranking event: its rewards, a gauge of its progress, and the receive button or the
/// received mark. Each setter returns the row.
class UIRankingEventMissionSlot : public Component {
public:
    const std::vector<Ref<UIItemSlot>>& ItemSlots() const { return _itemSlots; }
    UIButton& ButtonReceive() const { return *_buttonReceive; }

    UIRankingEventMissionSlot& SetActiveReceiveDone(bool active);
    UIRankingEventMissionSlot& SetActiveReceiveButton(bool active);
    UIRankingEventMissionSlot& SetActiveWrap(bool active);
    /// Replaces every earlier action of the receive button.
    UIRankingEventMissionSlot& SetOnClick(std::function<void()> action);
    /// From 0 to 1.
    UIRankingEventMissionSlot& SetImageFillAmount(float amount);
    UIRankingEventMissionSlot& SetTextGage(const std::string& text);
    UIRankingEventMissionSlot& SetTextTitle(const std::string& text);

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<UIItemSlot>> _itemSlots;
    Ref<UIButton> _buttonReceive;
    Ref<Node> _goWrap;
    Ref<Image> _imageGage;
    Ref<Text> _textGage;
    Ref<Text> _textTitle;
    Ref<Node> _goReceiveDone;
    Ref<Node> _goReceiveButton;
};

/// One product of a ranking event's shop: its goods, title, limit and price. Each setter returns the row.
class UIRankingEventProductSlot : public Component {
public:
    Text& TextPurchaseCondition() const { return *_textPurchaseCondition; }
    Text& TextPrice() const { return *_textPrice; }
    Image& ImagePrice() const { return *_imagePrice; }
    UIButton& ButtonPurchase() const { return *_button; }
    const std::vector<Ref<UIItemSlot>>& UIItemSlots() const { return _uiItemSlots; }

    /// Replaces every earlier action of the purchase button.
    UIRankingEventProductSlot& SetOnClick(std::function<void()> action);
    UIRankingEventProductSlot& SetTextTitle(const std::string& text);
    UIRankingEventProductSlot& SetTextPurchaseCondition(const std::string& text);
    UIRankingEventProductSlot& SetTextPrice(const std::string& text);
    UIRankingEventProductSlot& SetImagePrice(Sprite sprite);
    UIRankingEventProductSlot& SetActiveTitle(bool active);
    UIRankingEventProductSlot& SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Text> _textPurchaseCondition;
    Ref<Text> _textPrice;
    Ref<Image> _imagePrice;
    Ref<Node> _goTextTitle;
    std::vector<Ref<UIItemSlot>> _uiItemSlots;
    Ref<Node> _goWrap;
    Ref<UIButton> _button;
};

}  // namespace ember
