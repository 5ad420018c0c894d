#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/pools/MonoRecycleItem.h"

class Image;
class Text;

// An amount that floats up from where it was claimed or bought. It rises as soon as it is switched on, and goes back to
// its pool when it has faded.
class RewardRise : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "RewardRise";
    static constexpr std::string_view kFolder = "Dialog/SubPrefab/RewardDialog";
    static constexpr std::string_view kPassPool = "RewardsRise";
    static constexpr std::string_view kShopPool = "ShoppingRise";
    // What the amount is of.
    static constexpr int kGold = 0, kDiamonds = 1, kPieces = 2;

    Ref<Image> img;
    Ref<Text> textNumber;
    // What moves and fades.
    Ref<Node> figure;

    // A figure that is switched off.
    static RewardRise& Take(std::string_view pool);
    // The position is in world units.
    static void Show(Node& parent, Vec2 position, int rewardType, int rewardNumber);

    void SetData(int type, int number);

    void OnActivated() override;
    void OnDeactivated() override { flight.Kill(); }

private:
    Tween flight;
};
