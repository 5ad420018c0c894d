#pragma once

#include <vector>

#include "engine/scene/Node.h"

class BehaviourTree;
class DiceContent;
class Fighter;
class Text;
class UIPlayerLvView;

// One side of the battlefield: its board, its name and level, and the lane that its viruses walk. The lane is a line of
// upright and level segments; its points and lengths are in world units.
class FighterView : public Component {
public:
    // The ways in which a segment of the lane may run.
    static constexpr int kDirUp = 0, kDirRight = 1, kDirDown = 2, kDirLeft = 3;
    // The name tag beside the buy button is narrow: a little under the small print it still reads at a glance, and
    // holds the names that the game gives whole.
    static constexpr float kLeastNameSize = 20;

    Ref<Fighter> host;
    Ref<DiceContent> diceContent;
    // For effects over this side; its origin is the middle of the board.
    Ref<Node> effectRoot;
    Ref<Text> txtNickname;
    Ref<UIPlayerLvView> playerLvView;
    // On this view's own node.
    Ref<BehaviourTree> btTree;
    // Its children are the corners of the lane.
    Ref<Node> pathTransf;
    // From where viruses enter to where they must not get.
    std::vector<Vec2> path;
    float maxPathDistance = 0;

    static bool FloatEq(float a, float b);

    void Init(Fighter& fighter);

    // Each segment is as likely as the others, whatever its length.
    Vec2 RandomPosOnPath() const;
    // A corner belongs to the segment before it, and a point beside the lane counts as up.
    int PathDirOfWorldPos(Vec2 pos) const;
    // `fromPos`, the corners behind it, and the point `distance` back along the lane.
    std::vector<Vec2> BackPathFromPos(Vec2 fromPos, float distance) const;

    // The power-up button of the kind with the most pips on the board.
    int GetUpgradeGuidePosition() const;
};
