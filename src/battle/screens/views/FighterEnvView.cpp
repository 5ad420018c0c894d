/*
 * Shows a side's lives and the crowd on its lane, reading the lane through the `host` set in
 * `Init`.
 */
#include "battle/screens/views/FighterEnvView.h"

#include "battle/fighters/Fighter.h"
#include "engine/draw/Image.h"
#include "engine/window/Screen.h"

void FighterEnvView::Init(Fighter& fighter) {
    host = fighter;
}

void FighterPVPView::RefreshHP(int hp) {
    // With three icons and one life left, `lost` is 2, so icons 0 and 1 go dark and icon 2 stays.
    const int lost = static_cast<int>(HP.size()) - hp;
    for (int i = 0; i < std::ssize(HP); ++i) HP[i]->SetActive(i >= lost);
}

void FighterPVPView::RefreshMonsterProgressView() {
    constexpr float kWidthPerVirus = 22, kWidest = Screen::Size().x - 40;
    Node& bar = monsterProgress->node;
    // Five viruses give a width of 110, and an empty lane gives 0. The cap keeps the bar 40 short
    // of the screen's width.
    bar.SetSize({std::min(kWidest, kWidthPerVirus * static_cast<float>(host->Lane().size())), bar.Size().y});
}

void FighterPVPView::ShowMonsterProgressView() {
    monsterProgress->node.SetActive(true);
}

void FighterPVPView::HideMonsterProgressView() {
    monsterProgress->node.SetActive(false);
}
