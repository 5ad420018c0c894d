#include "battle/lane/HitPointTags.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/lane/VirusGo.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"

namespace {

// Tags that touch by less than this still read; a hidden one comes back once it is this far clear, so that a tag
// on the edge of a crowd does not blink.
constexpr float kSlack = 3;
// Along a lane, a tag can only run into those of the few viruses just ahead of it.
constexpr size_t kNeighbours = 6;
// The part of a virus's picture that its body fills. Those ahead are drawn over the tags behind them, and a tag
// whose number one covers is hidden.
constexpr float kBodyShare = 0.7f;

Node& TagOf(const VirusGo& virus) {
    return *virus.txtHp->node.Parent();
}

Rect Around(Vec2 centre, Vec2 half) {
    return {centre - half, centre + half};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// Where a virus stands and its tag hangs, worked out once a frame: a lane may hold a hundred.
struct Placing {
    Vec2 centre, tagCentre, tagHalf, bodyHalf;

    explicit Placing(const VirusGo& virus) {
        const Node& tag = TagOf(virus);
        const Vec2 scale = virus.node.CanvasScale();
        centre = virus.node.CanvasPosition();
        tagCentre = centre + tag.LocalPosition() * scale;
        tagHalf = tag.Size() / 2.0f;
        bodyHalf = virus.icon->node.Size() * scale * (kBodyShare / 2);
    }
    Rect Tag(float grow = 0) const { return Around(tagCentre, tagHalf + grow); }
    Rect Body() const { return Around(centre, bodyHalf); }
};

}  // namespace

namespace HitPointTags {

void Space(const std::vector<Ref<VirusGo>>& frontFirst) {
    std::vector<Rect> bossTags;
    std::array<Rect, kNeighbours> tagsAhead{}, bodiesAhead{};
    size_t shown = 0, walked = 0;
    const auto nearest = [](const auto& ring, size_t count) {
        return std::span(ring.begin(), std::min(count, kNeighbours));
    };
    const auto isClear = [&](const Rect& tag) {
        const auto runsInto = [&tag](const Rect& other) { return Overlaps(tag, other); };
        const auto covers = [centre = tag.Centre()](const Rect& body) { return body.Contains(centre); };
        return std::ranges::none_of(bossTags, runsInto) && std::ranges::none_of(nearest(tagsAhead, shown), runsInto) &&
               std::ranges::none_of(nearest(bodiesAhead, walked), covers);
    };
    // Bosses first: theirs are the numbers that matter most.
    for (const VirusGo* virus : frontFirst) {
        if (virus->isBoss) bossTags.push_back(Placing(*virus).Tag());
    }
    for (const VirusGo* virus : frontFirst) {
        Node& tag = TagOf(*virus);
        const Placing place(*virus);
        const bool show = virus->isBoss || isClear(place.Tag(tag.IsActiveSelf() ? -kSlack : kSlack));
        tag.SetActive(show);
        if (show && !virus->isBoss) tagsAhead[shown++ % kNeighbours] = place.Tag();
        bodiesAhead[walked++ % kNeighbours] = place.Body();
    }
}

}  // namespace HitPointTags
