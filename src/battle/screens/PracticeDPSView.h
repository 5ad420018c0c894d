#pragma once

#include <array>
#include <map>
#include <vector>

#include "app/dice/DiceGroup.h"
#include "app/number/BigInt.h"
#include "engine/scene/Node.h"

class BetterSlider;
class Image;
class Text;

// The damage table of practice. Each kind of the deck has a line with its best and its average second and its share of
// all damage; the lines change places as the kinds overtake one another.
class PracticeDPSView : public Component {
public:
    static constexpr int kKinds = DiceGroup::kSize;

    static inline constinit Ref<PracticeDPSView> instance;

    // By kind. The three columns of texts have one more row, for the totals.
    std::vector<Ref<Image>> column0Txt;
    std::vector<Ref<Text>> column1Txt, column2Txt, column3Txt;
    std::vector<Ref<Image>> columnProgress;
    std::vector<Ref<BetterSlider>> betterSliders;
    std::vector<Ref<Node>> lines;

    // The totals of the last refresh: by row, and from the largest down.
    std::map<int, BigInt> damageDic;
    std::array<BigInt, kKinds> damages;

    void SetUI();
    void RefreshUI();
    void SetProgressOrder();

    void OnStarted() override;
    void OnDestroyed() override;
};
