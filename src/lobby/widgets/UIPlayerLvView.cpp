/*
 * Builds a badge for a player's level, and sets its number and its icon together from one level.
 */
#include "lobby/widgets/UIPlayerLvView.h"

#include "app/resources/TPAtlasManager.h"
#include "kit/Kit.h"

namespace {

int LevelMarkOf(int lv) {
    constexpr int kLevelsPerMark = 5, kTopMark = 20;
    if (lv < 1 || lv >= kTopMark) return kTopMark;
    // Rounds down to a multiple of five, but not below 1: 13 gives 10, and 3 gives 0, raised to 1.
    return std::max(lv - lv % kLevelsPerMark, 1);
}

}  // namespace

void UIPlayerLvView::SetPlayerLv(int lv) {
    bgImg->sprite = TPAtlasManager::GetSprite("MainUIAtlas", fmt::format("icn_lvmark_{}", LevelMarkOf(lv)));
    playerLvTxt->SetText(std::to_string(lv));
}

UIPlayerLvView& AddPlayerLvView(Node& parent, Vec2 position, float side) {
    const auto badge = kit::Badge(parent, "playerLvView", position, side, kit::Hue::Blue);
    auto& view = badge.node.Add<UIPlayerLvView>();
    view.bgImg = badge.image;
    view.playerLvTxt = badge.text;
    return view;
}
