#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

class Button;
class PageView;

// The three tabs that turn the lobby's pages. The selected one grows and lights up.
class BottomMenu : public Component {
public:
    static constexpr int kShopPage = 0, kCollectionPage = 1, kBattlePage = 2;

    // In the order of the pages.
    std::vector<Ref<Button>> tbs;
    Ref<PageView> pageView;
    Vec2 normalSize{}, selectedSize{};
    float fadeTime = 0.2f;
    int defaultIdx = kBattlePage;
    int selectedIdx = -1;

    void OnTab_Click(int idx);
    void OnPageChanged(int pageIdx) { OnTab_Click(pageIdx); }
    // The collection's "new" marks last until the player leaves that page.
    void ClearNewLabel();

    void OnStarted() override;

private:
    void DressTab(int idx, Vec2 size, Sprite sprite);
    void EnterCollection();
    void LeaveCollection();

    Sprite sptNormal, sptSelected;
    bool isClearNew = false;
};
