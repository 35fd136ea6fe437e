#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "screens/collection/UICollectionBookPanel.h"
#include "screens/collection/UICollectionEntrySlot.h"
#include "tables/types/SkillStoneType.h"

namespace ember {

class Image;
class Text;
class UIButton;
struct SkillStoneCollectionInfoData;

/// One kind of skill stone in the collection: under a cover until gained, with its level, experience, stat
/// and the reward that a claim pays.
class UISkillStoneCollectionPanelSlot : public UICollectionEntrySlot {
public:
    void SetUI(int64_t skillStoneId, std::function<void()> onLevelUp);
    void OnRewardBtnClick();

    int64_t SkillStoneId = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> SkllStoneImage;
    std::function<void()> onLevelUp;
};

/// The collection book of skill stones: every kind by type, those that can level up first, and what the
/// whole collection gives.
class UISkillStoneCollectionPanel : public UICollectionBookPanel {
public:
    UISkillStoneCollectionPanel();

    void SetUI(SkillStoneType type);
    void SetTabType(SkillStoneType type);
    void OnTabBtnClick(int index);
    void RefreshUI(bool reset) override;
    void OnLevelUpAllBtnClick();

    const std::vector<const SkillStoneCollectionInfoData*>& SortedCollectionData() const {
        return sortedSkillStoneCollectionDataList;
    }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void SortKinds();
    void OnUpdateSlot(int index, UISkillStoneCollectionPanelSlot& slot);
    void AfterLevelUp(int64_t stoneId);
    int OnGetSlotCount() const { return static_cast<int>(sortedSkillStoneCollectionDataList.size()); }

    SkillStoneType curTabType = SkillStoneType::NONE;
    std::vector<const SkillStoneCollectionInfoData*> sortedSkillStoneCollectionDataList;
};

}  // namespace ember
