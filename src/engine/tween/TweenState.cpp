/*
 * Plays a time line by seeking. Seek turns a time into a loop and a place in it, Show eases that
 * place and hands it to `apply` and the parts, and ShowParts seeks the nested tweens in turn. A
 * callback may kill or rewind the tween in the midst of this, so Rewind raises `rewinds`, and Show
 * and ShowParts report when it has changed. All owns the free tweens until AddPart moves one into
 * a sequence.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/core/Math.h"

namespace {

struct TweenList : std::vector<std::unique_ptr<TweenState>> {};

// A tween of a whole number of frames must not cost one more because its length was rounded to a float.
constexpr double kEndTolerance = 1e-6;

}  // namespace

std::vector<std::unique_ptr<TweenState>>& TweenState::All() {
    return Lasting<TweenList>();
}

TweenState& TweenState::Start(const Object& target, float duration, Begin begin) {
    TweenState& tween = *All().emplace_back(std::make_unique<TweenState>());
    tween.target = target.GetIdentity();
    tween.duration = std::max(duration, 0.0f);
    tween.begin = std::move(begin);
    if (!tween.begin) tween.ease = Ease::Linear;
    return tween;
}

double TweenState::Length() const {
    // A delay of 0.5 and three loops of 2 seconds make 6.5.
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void TweenState::Seek(double time) {
    elapsed = time;
    const bool atEnd = time + kEndTolerance >= Length();
    if (atEnd && complete) return;
    complete = false;
    // Nothing is shown during the delay until `begin` has run; after a Rewind `apply` exists, and
    // the starting value is held instead.
    if (time < delay && !atEnd && !apply) return;
    if (begin && !apply) apply = begin();

    // At 5 seconds in 2-second loops `cycles` is 2.5, so loop 2 stands at 0.5. At the end of three
    // loops it is 3 - 2 = 1, the end of the last loop and not the start of a fourth.
    const double cycles = atEnd ? loops : duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    const int loop = atEnd ? loops - 1 : static_cast<int>(cycles);
    const auto runsBack = [this](int index) { return loopMode == LoopMode::Yoyo && index % 2 == 1; };
    if (loop > currentLoop && !parts.empty()) {
        // Finishes the loop being left, so that callbacks near its end still run.
        if (!Show(runsBack(currentLoop) ? 0 : 1)) return;
        if (loopMode == LoopMode::Restart) RewindParts();
    }
    currentLoop = loop;
    const auto time01 = static_cast<float>(cycles - loop);
    if (!Show(runsBack(loop) ? 1 - time01 : time01) || !atEnd) return;

    complete = true;
    // Set before the callback, which can therefore restart a kept tween, while any other is
    // already over.
    killed = !keepWhenComplete;
    Faults::Guard("a tween's completion", onComplete);
}

bool TweenState::Show(float time01) {
    const int rewindsBefore = rewinds;
    const float progress = curve.IsEmpty() ? Eased(ease, time01) : curve.Evaluate(time01);
    if (apply) apply(progress);
    if (!ShowParts(Clamp01(progress) * duration)) return false;
    onUpdate();
    return !killed && rewinds == rewindsBefore;
}

bool TweenState::ShowParts(float position) {
    const int rewindsBefore = rewinds;
    const bool forwards = position >= std::exchange(partsPosition, position);
    for (size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[forwards ? i : parts.size() - 1 - i];
        const bool isReached = position + kEndTolerance >= part.start;
        // A part left on the way back is still visited once, with time 0, to return it to its
        // start. A callback left that way is silent, and runs again on the next pass forwards.
        const bool wasReached = std::exchange(part.reached, isReached);
        if (!part.tween) {
            if (isReached && !wasReached) Faults::Guard("a sequence's callback", part.callback);
        } else if ((isReached || wasReached) && !part.tween->IsOver()) {
            // At the sequence's end every part ends, however its times were rounded.
            part.tween->Seek(position >= duration ? part.tween->Length() : std::max(position - part.start, 0.0f));
        }
        if (killed || rewinds != rewindsBefore) return false;
    }
    return true;
}

void TweenState::Rewind() {
    ++rewinds;
    elapsed = 0;
    currentLoop = 0;
    complete = false;
    if (apply && !IsOver()) apply(0);
    RewindParts();
}

void TweenState::RewindParts() {
    partsPosition = 0;
    // Backwards, so that of two moves of one node the earlier writes last and leaves the node
    // where it first started.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        part->reached = false;
        if (part->tween) part->tween->Rewind();
    }
}

void TweenState::AddPart(float start, TweenState& tween) {
    const auto entry = std::find_if(All().rbegin(), All().rend(), [&](auto& other) { return other.get() == &tween; });
    if (entry == All().rend()) throw std::logic_error("a tween can join only one sequence");
    if (tween.loops < 0) throw std::logic_error("an endless tween cannot join a sequence");
    tween.keepWhenComplete = true;
    // Leaves a null entry in the list, which Tweens::Update removes. The length is taken now, so
    // delay and loops must be set before joining.
    AddPart({start, std::move(*entry)}, tween.Length());
}

void TweenState::AddPart(float start, Action<> callback) {
    AddPart({start, nullptr, std::move(callback)}, 0);
}

void TweenState::AddPart(Part part, double length) {
    duration = std::max(duration, part.start + static_cast<float>(length));
    // Parts with equal starts keep the order in which they were added.
    const auto place = std::ranges::upper_bound(parts, part.start, {}, &Part::start);
    parts.insert(place, std::move(part));
}
