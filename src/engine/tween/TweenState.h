#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

// The animation behind a Tween handle: one time line that drives a value, or the parts of a sequence.
class TweenState : public Object {
public:
    // Shows the eased progress, from 0 to 1.
    using Apply = std::function<void(float progress)>;
    // Reads the starting values, when the tween begins, and gives the function that animates from them.
    using Begin = std::function<Apply()>;

    // Starts a tween. Without `begin` it is an empty sequence.
    static TweenState& Start(const Object& target, float duration, Begin begin);
    // The tweens that run by themselves, oldest first. An entry is null once its tween has joined a sequence.
    static std::vector<std::unique_ptr<TweenState>>& All();

    bool IsOver() const { return killed || !target.IsAlive(); }
    // The delay and all loops.
    double Length() const;
    // Moves to that time from the start, running the callbacks on the way.
    void Seek(double time);
    void Rewind();

    void AddPart(float start, TweenState& tween);
    void AddPart(float start, Action<> callback);

    Object::Identity target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    Action<> onUpdate;
    Action<> onComplete;
    double elapsed = 0;
    float lastAppendTime = 0;
    bool keepWhenComplete = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;

private:
    struct Part {
        float start;
        std::unique_ptr<TweenState> tween;
        Action<> callback;
        bool reached = false;
    };

    void AddPart(Part part, double length);
    // False when a callback has killed or rewound the tween, which must then go no further.
    bool Show(float time01);
    bool ShowParts(float position);
    void RewindParts();

    Begin begin;
    Apply apply;
    std::vector<Part> parts;
    float partsPosition = 0;
    int currentLoop = 0;
    int rewinds = 0;
};
