/*
 * Makes the concrete animations and drives them. A maker hands TweenState::Start a function that
 * runs when the tween begins and returns another, which writes the value for a given progress;
 * Animate, AnimateAxis and Swing hold the shared patterns. Update moves the free tweens on by the
 * frame's time and then drops those that are over, while a sequence moves its own parts. Makers
 * hold references to what they animate, so a tween must not run on after its object is gone.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenState.h"

namespace {

// Exact at both ends, so a tween arrives precisely at its goal.
template <class T>
T Between(T from, T to, float progress) {
    return from * (1 - progress) + to * progress;
}

Color Between(Color from, Color to, float progress) {
    return progress == 1 ? to : Color::Lerp(from, to, progress);
}

// `read` and `write` take the target, like its member functions.
template <class Target, class T>
Tween Animate(Target& target, auto read, auto write, T to, float seconds) {
    return Tween(TweenState::Start(target, seconds, [=, &target]() -> TweenState::Apply {
        // `from` is read after the delay, so the tween takes up where an earlier one left the
        // target. Progress beyond 1, as OutBack gives, goes past `to` and comes back.
        return [=, &target, from = T(std::invoke(read, target))](float progress) {
            std::invoke(write, target, Between(from, to, progress));
        };
    }));
}

Tween AnimateAxis(Node& node, Vec2 (Node::*read)() const, Node& (Node::*write)(Vec2), int axis, float to,
                  float seconds) {
    const auto writeAxis = [=](Node& target, float value) {
        // Reads the vector afresh and changes one component, so an X and a Y tween can run on one
        // node at once.
        Vec2 vector = (target.*read)();
        vector[axis] = value;
        (target.*write)(vector);
    };
    return Animate(
        node, [=](Node& target) { return (target.*read)()[axis]; }, writeAxis, to, seconds);
}

// Leaves the starting value through `offsets`, one after another, and comes back to it.
Tween Swing(Node& node, Vec2 (Node::*read)() const, Node& (Node::*write)(Vec2), std::vector<Vec2> offsets,
            float seconds) {
    // Three offsets become five points and four legs, with the resting place at both ends.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    const auto begin = [=, &node]() -> TweenState::Apply {
        return [=, &node, rest = (node.*read)()](float progress) {
            const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            // With five points, progress 1 gives place 4, which has no leg after it; the limit
            // makes that leg 3 with `along` at 1.
            const size_t leg = std::min(static_cast<size_t>(place), offsets.size() - 2);
            const float along = Eased(Ease::InOutSine, place - static_cast<float>(leg));
            (node.*write)(rest + Between(offsets[leg], offsets[leg + 1], along));
        };
    };
    // Each leg has its own ease, so the whole must run evenly.
    return Tween(TweenState::Start(node, seconds, begin)).SetEase(Ease::Linear);
}

int SwingCount(int vibrato, float seconds) {
    // A vibrato of 10 over 1 second gives 9 swings; over 0.1 second it gives the minimum of 1.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds) - 1, 1);
}

Vec2 PointAlong(const std::vector<Vec2>& path, float distance) {
    for (size_t i = 1; i < path.size(); ++i) {
        const float leg = glm::distance(path[i - 1], path[i]);
        // With legs of 3 and 4, a distance of 5 leaves 2 for the second leg and stops halfway
        // along it. The strict comparison passes over a leg of length zero, which would divide by
        // zero.
        if (distance < leg) return path[i - 1] + (path[i] - path[i - 1]) * (distance / leg);
        distance -= leg;
    }
    return path.back();
}

void ForEachTween(auto visit) {
    for (const auto& tween : TweenState::All()) {
        // A tween that joined a sequence left a null here, so Kill and the pausing functions reach
        // it only through its sequence.
        if (tween) visit(*tween);
    }
}

}  // namespace

Sequence Tweens::MakeSequence(const Object& target) {
    return Sequence(TweenState::Start(target, 0, nullptr));
}

Tween Tweens::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is given, so nothing is read at the beginning; `target` serves just for the
    // tween's lifetime and for Kill.
    return Tween(TweenState::Start(target, seconds, [=]() -> TweenState::Apply {
        return [=](float progress) { set(Between(from, to, progress)); };
    }));
}

Tween Tweens::Move(Node& node, Vec2 to, float seconds) {
    return Animate(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Tweens::MoveAlong(Node& node, std::vector<Vec2> path, float seconds) {
    // Mutable, because it puts the node's place in front of the path and then moves the path out.
    // That works once, which is as often as Seek calls it.
    return Tween(TweenState::Start(node, seconds, [&node, path = std::move(path)]() mutable -> TweenState::Apply {
        path.insert(path.begin(), node.WorldPosition());
        float length = 0;
        for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
        return [&node, length, path = std::move(path)](float progress) {
            // The ease applies to the distance covered, so a short leg takes less time than a long
            // one. Overshoot is cut off at both ends.
            node.SetWorldPosition(progress >= 1 ? path.back() : PointAlong(path, std::max(progress, 0.0f) * length));
        };
    }));
}

Tween Tweens::MoveLocal(Node& node, Vec2 to, float seconds) {
    return Animate(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveLocalX(Node& node, float to, float seconds) {
    return AnimateAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween Tweens::MoveLocalY(Node& node, float to, float seconds) {
    return AnimateAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween Tweens::MoveAnchored(Node& node, Vec2 to, float seconds) {
    return Animate(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tweens::Scale(Node& node, Vec2 to, float seconds) {
    return Animate(
        node, &Node::Scale, [](Node& target, Vec2 scale) { target.SetScale(scale); }, to, seconds);
}

Tween Tweens::Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Tweens::ScaleX(Node& node, float to, float seconds) {
    return AnimateAxis(node, &Node::Scale, &Node::SetScale, 0, to, seconds);
}

Tween Tweens::ScaleY(Node& node, float to, float seconds) {
    return AnimateAxis(node, &Node::Scale, &Node::SetScale, 1, to, seconds);
}

Tween Tweens::Rotate(Node& node, float toDegrees, float seconds) {
    // Blends plain numbers: from 350 to 10 it turns back through 180 and does not cross 360.
    return Animate(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween Tweens::Resize(Node& node, Vec2 to, float seconds) {
    return Animate(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Tweens::Fade(Node& node, float to, float seconds) {
    return Animate(
        node, &Node::alpha, [](Node& target, float alpha) { target.alpha = alpha; }, to, seconds);
}

Tween Tweens::Fade(Graphic& graphic, float to, float seconds) {
    const auto read = [](Graphic& target) { return target.color.a; };
    return Animate(
        graphic, read, [](Graphic& target, float alpha) { target.color.a = alpha; }, to, seconds);
}

Tween Tweens::Tint(Graphic& graphic, Color to, float seconds) {
    // Writes alpha with the rest of the color, so it contends with a Fade on the same graphic.
    return Animate(
        graphic, &Graphic::color, [](Graphic& target, Color color) { target.color = color; }, to, seconds);
}

Tween Tweens::Type(Text& label, std::string text, float seconds) {
    // Counted in bytes, and before `text` is moved away below.
    const auto length = static_cast<float>(text.size());
    // The letters not yet typed over keep showing the old text, so that a paused tween never leaves the label blank.
    return Value(label, 0, length, seconds, [&label, text = std::move(text), old = label.GetText()](float shown) {
        size_t end = std::min(static_cast<size_t>(std::max(shown, 0.0f)), text.size());
        // Never stop inside a UTF-8 sequence.
        while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
        size_t kept = std::min(end, old.size());
        while (kept < old.size() && (old[kept] & 0xC0) == 0x80) ++kept;
        // "Hello" over "Goodbye" shows "Heodbye" after two letters. At the end the rest of a
        // longer old text is dropped.
        label.SetText(text.substr(0, end) + (end < text.size() ? old.substr(kept) : ""));
    });
}

Tween Tweens::PunchScale(Node& node, Vec2 strength, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets(SwingCount(vibrato, seconds));
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(offsets.size());
        // Four swings with strength 1 and elasticity 0.5 give 1, -0.375, 0.5 and -0.125.
        offsets[i] = strength * left * (i % 2 == 0 ? 1 : -elasticity);
    }
    return Swing(node, &Node::Scale, &Node::SetScale, std::move(offsets), seconds);
}

Tween Tweens::Shake(Node& node, float strength, float seconds, int vibrato, float randomness) {
    std::vector<Vec2> offsets(SwingCount(vibrato, seconds));
    // The offsets are drawn when the tween is made, so a restart repeats the same shake.
    float angle = Random::Cosmetic().Range(0.0f, 360.0f);
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(offsets.size());
        offsets[i] = Direction(angle) * strength * left;
        // Half a turn, give or take, sends each swing to roughly the other side; a randomness of 0
        // shakes along one line.
        angle += 180 + Random::Cosmetic().Range(-randomness, randomness);
    }
    return Swing(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(offsets), seconds);
}

void Tweens::Kill(const Object& target) {
    // Merely marks the tweens, so a callback can call this while Update walks the list.
    ForEachTween([&target](TweenState& tween) { tween.killed |= tween.target.id == target.InstanceId(); });
}

void Tweens::PauseAll() {
    ForEachTween([](TweenState& tween) { tween.paused = true; });
}

void Tweens::PlayAll() {
    ForEachTween([](TweenState& tween) { tween.paused = false; });
}

void Tweens::TogglePauseAll() {
    // Flips each tween by itself, so one that was paused alone starts when the others stop.
    ForEachTween([](TweenState& tween) { tween.paused = !tween.paused; });
}

int Tweens::Count() {
    int count = 0;
    // Paused tweens and kept ones that have completed count too.
    ForEachTween([&count](TweenState& tween) { count += !tween.IsOver(); });
    return count;
}

void Tweens::Update() {
    auto& all = TweenState::All();
    // Callbacks may start tweens and make the list reallocate, hence an index. The count is fixed
    // first, so new tweens wait for the next update.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState* tween = all[i].get();
        if (!tween || tween->paused || tween->complete || tween->IsOver()) continue;
        // A tween whose step fails is killed, so that it does not fail again every frame.
        if (!Faults::Guard("a tween", [tween] { tween->Seek(tween->elapsed + Time::Delta()); })) tween->killed = true;
    }
    // Removal waits until the loop is done, so that its indices hold. Paused tweens go too once
    // their target has died.
    std::erase_if(all, [](const auto& tween) { return !tween || tween->IsOver(); });
}
