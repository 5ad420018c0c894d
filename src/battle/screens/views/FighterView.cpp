/*
 * Sets up one side of the battlefield and answers questions about its lane and its deck. `Init`
 * copies the corners of the lane into `path` in world space, and the lane queries work on that
 * copy, so they need `Init` first and do not notice corners that move later. They also rely on
 * each segment being level or upright. The guide for power-ups reads the deck and the dice on the
 * board anew at each call.
 */
#include "battle/screens/views/FighterView.h"

#include <algorithm>

#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/Random.h"
#include "engine/draw/Text.h"
#include "kit/Labels.h"
#include "lobby/widgets/UIPlayerLvView.h"

namespace {

bool IsBetween(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

// `axis` is 0 for a level segment and 1 for an upright one.
bool LiesAlong(int axis, Vec2 point, Vec2 from, Vec2 to) {
    const int across = 1 - axis;
    // The segment must run straight along `axis`, and the point must share its other coordinate
    // and lie between its ends, which count as inside.
    return FighterView::FloatEq(from[across], to[across]) && FighterView::FloatEq(point[across], from[across]) &&
           IsBetween(point[axis], from[axis], to[axis]);
}

}  // namespace

bool FighterView::FloatEq(float a, float b) {
    // An absolute tolerance, meant for coordinates that should be equal but carry rounding errors.
    return std::abs(a - b) < 0.0001f;
}

void FighterView::Init(Fighter& fighter) {
    host = fighter;
    diceContent->host = fighter;
    kit::SetShortened(*txtNickname, fighter.data->nickname);
    playerLvView->SetPlayerLv(fighter.data->playerLv);
    // Corners and length are added to what is there, so this must run once per view.
    for (const Node* corner : pathTransf->Children()) path.push_back(corner->WorldPosition());
    for (size_t i = 1; i < path.size(); ++i) maxPathDistance += glm::distance(path[i - 1], path[i]);
}

Vec2 FighterView::RandomPosOnPath() const {
    // `end` is the far corner of the chosen segment and starts at 1, so the lane needs at least
    // two corners.
    const int end = Random::Range(1, static_cast<int>(path.size()));
    const Vec2 from = path.at(end - 1), to = path.at(end);
    // One coordinate is the same at both ends, so drawing the two separately still gives a point
    // on the segment.
    return {Random::Range(from.x, to.x), Random::Range(from.y, to.y)};
}

int FighterView::PathDirOfWorldPos(Vec2 pos) const {
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1], to = path[i];
        // The first match wins, which is why a corner goes to the segment that leads to it.
        if (LiesAlong(1, pos, from, to)) return to.y >= from.y ? kDirUp : kDirDown;
        if (LiesAlong(0, pos, from, to)) return to.x >= from.x ? kDirRight : kDirLeft;
    }
    return kDirUp;
}

std::vector<Vec2> FighterView::BackPathFromPos(Vec2 fromPos, float distance) const {
    std::vector<Vec2> points{fromPos};
    bool isFound = false;
    // Walks from the end of the lane to its start, so `from` is the later corner and `corner` the
    // one behind it. Segments past `fromPos` are skipped until one contains it.
    for (int i = static_cast<int>(path.size()) - 1; i > 0 && distance > 0; --i) {
        const Vec2 from = path[i], corner = path[i - 1];
        isFound = isFound || LiesAlong(1, fromPos, from, corner) || LiesAlong(0, fromPos, from, corner);
        if (!isFound) continue;
        const float toCorner = glm::distance(points.back(), corner);
        // With 30 to the corner and a distance of 50, the corner is added and 20 remain for the
        // next segment. A lane that ends sooner gives a shorter way, and a point off the lane
        // gives only itself.
        points.push_back(distance < toCorner ? points.back() + glm::normalize(corner - from) * distance : corner);
        distance -= toCorner;
    }
    return points;
}

int FighterView::GetUpgradeGuidePosition() const {
    const auto deck = host->data->Items();
    // Runs parallel to `deck`. Dice on the board whose kind is not in the deck are not counted.
    std::vector<int> pips(deck.size());
    for (const DiceGo* die : host->diceGos) {
        const auto entry = std::ranges::find(deck, die->diceEnum, &BottomDiceData::type);
        if (entry != deck.end()) pips[entry - deck.begin()] += die->mergeLv;
    }
    const auto best = std::ranges::max_element(pips);
    // An empty deck or a board without matching dice points to the first button.
    if (best == pips.end() || *best == 0) return 0;
    if (std::ranges::count(pips, *best) == 1) return static_cast<int>(best - pips.begin());

    // A tie goes to the kind whose power-up shows best.
    using enum DiceEnum;
    for (const DiceEnum kind : {DICE_POISON, DICE_ELECT, DICE_BROKEN, DICE_FIRE, DICE_ICE}) {
        const auto index = std::ranges::find(deck, kind, &BottomDiceData::type) - deck.begin();
        // A kind missing from the deck yields an index equal to the deck's size, so the bounds
        // test must come before `pips` is read.
        if (index < std::ssize(deck) && pips[index] == *best) return static_cast<int>(index);
    }
    return 0;
}
