#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Image;
class Text;

// A plain damage table for whoever balances the dice. It hides itself, and the game never refreshes it.
class DPSView : public Component {
public:
    static inline constinit Ref<DPSView> instance;

    Ref<Node> content;
    // A row for each kind, and then one for the totals, which has no bar.
    std::vector<Ref<Text>> columen0Txt, columen1Txt, columen2Txt, columen3Txt;
    std::vector<Ref<Image>> columen3Img;

    void RefreshUI();

    void OnStarted() override;
};
