#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;

// Shows a run of sprites on its node's image. A keyed timer drives it, so it stands still while the game is paused.
class FrameAnimation : public Component {
public:
    static constexpr int kEndless = -1;

    std::vector<Sprite> spts;
    float frameRate = 12;
    bool isAutoPlay = true;
    // The image is hidden for `delay` before the first pass, and for `loopInterval` between passes.
    float delay = 0;
    float loopInterval = 0;
    // The number of passes.
    int loop = 1;

    explicit FrameAnimation(std::vector<Sprite> spts = {}) : spts(std::move(spts)) {}

    void Play();
    void Pause();
    void Resume();
    // Stops and rewinds.
    void Refresh();
    void SetOnAniLoopOne(Action<> callback) { onAniLoopOne = std::move(callback); }
    void SetOnAniFinish(Action<> callback) { onAniFinish = std::move(callback); }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { Refresh(); }

private:
    void ShowNextSprite();
    void EndPass();

    Ref<Image> img;
    float delayTime = 0;
    int loopTime = 0;
    size_t curSptIndex = 0;
    Action<> onAniLoopOne;
    Action<> onAniFinish;
};
