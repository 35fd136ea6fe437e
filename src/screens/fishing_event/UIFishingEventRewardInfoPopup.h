#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;
class UIReuseScrollView;
enum class FishingEventRankingType;

/// One band of a fishing ranking's rewards: the places that it pays, and its rewards.
class ViewFishingEventRewardInfoSlot : public Component {
public:
    /// Places from 0; a `max` of -1 pays every place from `min` on.
    void SetUI(int min, int max, const std::vector<vantel::MailBundleDto>& rewards);

    void Bind(Bindings& b) override;

private:
    Ref<Text> RankingText;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
};

/// The reward of every place band of the fishing event's player or troop ranking.
class UIFishingEventRewardInfoPopup : public UIManagedPanel {
public:
    void SetType(FishingEventRankingType type);
    void OnUpdateRewardInfo(int index, ViewFishingEventRewardInfoSlot& slot);
    int OnItemCount() const;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}

private:
    void Init();

    Ref<UIReuseScrollView> reuseScrollView;
    bool isInitialized = false;
    FishingEventRankingType rankingType{};
};

}  // namespace ember
