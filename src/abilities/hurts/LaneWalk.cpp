/*
 * Two indices start on either side of the target and move outward, one towards the front of the
 * lane and one towards its end. Nearest always takes from the side with the smaller gap until it
 * has enough. Within takes from both sides by turns and keeps what lies in reach. Neither changes
 * the lane, and neither result holds the target.
 */
#include "abilities/hurts/LaneWalk.h"

#include <algorithm>

#include "battle/lane/VirusGo.h"

namespace {

// The next virus on either side of the target.
class LaneCursor {
public:
    // A target at index 2 gives ahead 1 and behind 3. If the target is not found, the defaults
    // stay, so the walk runs from index 0 to the end.
    LaneCursor(std::span<const Ref<VirusGo>> lane, const VirusGo& target) : lane(lane), origin(target.movedDistance) {
        const auto found = std::ranges::find(lane, &target, &Ref<VirusGo>::Get);
        if (found == lane.end()) return;
        ahead = found - lane.begin() - 1;
        behind = ahead + 2;
    }

    bool HasAhead() const { return ahead >= 0; }
    bool HasBehind() const { return behind < std::ssize(lane); }
    float GapAhead() const { return lane[ahead]->movedDistance - origin; }
    float GapBehind() const { return origin - lane[behind]->movedDistance; }
    VirusGo* TakeAhead() { return lane[ahead--]; }
    VirusGo* TakeBehind() { return lane[behind++]; }

private:
    std::span<const Ref<VirusGo>> lane;
    float origin;
    ptrdiff_t ahead = -1;
    ptrdiff_t behind = 0;
};

}  // namespace

std::vector<VirusGo*> LaneWalk::Nearest(std::span<const Ref<VirusGo>> lane, const VirusGo& target, int count) {
    std::vector<VirusGo*> found;
    // With room for the target, which the callers add.
    found.reserve(count + 1);
    LaneCursor cursor(lane, target);
    while (std::ssize(found) < count && (cursor.HasAhead() || cursor.HasBehind())) {
        // With one side used up, the other is taken without comparing gaps.
        const bool isAheadNearer =
            cursor.HasAhead() && (!cursor.HasBehind() || cursor.GapAhead() <= cursor.GapBehind());
        found.push_back(isAheadNearer ? cursor.TakeAhead() : cursor.TakeBehind());
    }
    return found;
}

std::vector<VirusGo*> LaneWalk::Within(std::span<const Ref<VirusGo>> lane, const VirusGo& target, float reach) {
    std::vector<VirusGo*> found;
    const auto consider = [&](float gap, VirusGo* virus) {
        if (gap <= reach) found.push_back(virus);
    };
    // The lane's order may be a frame old, so one virus out of reach does not end the walk.
    for (LaneCursor cursor(lane, target); cursor.HasAhead() || cursor.HasBehind();) {
        if (cursor.HasAhead()) {
            // The gap is read first, because TakeAhead moves the index on.
            const float gap = cursor.GapAhead();
            consider(gap, cursor.TakeAhead());
        }
        if (cursor.HasBehind()) {
            const float gap = cursor.GapBehind();
            consider(gap, cursor.TakeBehind());
        }
    }
    return found;
}
