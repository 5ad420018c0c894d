/*
 * Passes the calls on a handle to the TweenState behind it, as long as Live still finds one.
 * Setters write fields that a later Seek reads, and return the handle for chaining. A Sequence
 * places its parts through AddPart, with `duration` as the end of its time line and
 * `lastAppendTime` as the start that Join uses.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

Tween::Tween(TweenState& state) : state(state) {}

TweenState* Tween::Live() const {
    return state && !state->IsOver() ? state.Get() : nullptr;
}

bool Tween::IsPlaying() const {
    return Live() && !state->paused && !state->complete;
}

Tween Tween::SetEase(Ease ease) const {
    if (Live()) state->ease = ease;
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    // A curve with keys takes precedence over the ease, whichever was set last.
    if (Live()) state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (Live()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (Live()) {
        // Zero would leave no last loop to end on; a negative count is kept and means endless.
        state->loops = count == 0 ? 1 : count;
        state->loopMode = mode;
    }
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    if (Live()) state->target = target.GetIdentity();
    return *this;
}

Tween Tween::KeepWhenComplete() const {
    if (Live()) state->keepWhenComplete = true;
    return *this;
}

Tween Tween::OnUpdate(Action<> action) const {
    if (Live()) state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    if (Live()) state->onComplete = std::move(action);
    return *this;
}

void Tween::Pause() const {
    if (Live()) state->paused = true;
}

void Tween::Play() const {
    if (Live()) state->paused = false;
}

void Tween::Restart() const {
    if (Live()) state->Rewind();
    Play();
}

void Tween::Kill() const {
    if (Live()) state->killed = true;
}

void Tween::Complete() const {
    // An endless tween has no end to jump to: its Length is infinite.
    if (Live() && state->loops > 0) state->Seek(state->Length());
}

Sequence Sequence::Append(const Tween& tween) const {
    // Appending tweens of 1 and 2 seconds starts the second at 1, and a Join after it starts at 1
    // too.
    if (TweenState* sequence = Live()) sequence->lastAppendTime = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Live() ? Insert(Live()->lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (Live() && tween) Live()->AddPart(time, *tween.Live());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* sequence = Live()) {
        sequence->lastAppendTime = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action<> action) const {
    // Leaves `lastAppendTime` alone, so a Join that follows still starts with what was appended
    // before the callback.
    return Live() ? InsertCallback(Live()->duration, std::move(action)) : *this;
}

Sequence Sequence::InsertCallback(float time, Action<> action) const {
    if (Live()) Live()->AddPart(time, std::move(action));
    return *this;
}
