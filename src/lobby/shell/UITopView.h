#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/pools/Lease.h"

class Button;
class Effect_UI_Collect_Grail;
class Image;
class Slider;
class Text;

// The lobby's top bar: the player's level, name, trophies and wallet. When the lobby comes back from a duel that was
// won, the trophies fly into it.
class UITopView : public Component {
public:
    static inline Ref<UITopView> instance;
    // The trophies before the last win and those won in it; both 0 once the gain has been shown.
    static inline int oldNumGrail = 0;
    static inline int numIncreGrail = 0;

    Ref<Text> playerLvTxt, nicknameTxt, grailNumTxt, goldTxt, diamondTxt;
    Ref<Button> btnPlayer;
    Ref<Image> grailImg, redDotImg;
    Ref<Slider> grailSld;

    static void SetShowCollectGrailEffect(int oldNum, int numIncre);
    // The row of the level table that so many trophies have reached, and how far they are towards the next, up to 1.
    static int CalcuProgressIdx(int curGrail);
    static float CalcuProgressOffset(int curGrail);

    void RefreshGrail(int curGrail);
    void RefreshGrail();
    void RefreshGoldInfo();
    void RefreshDiamondInfo();
    void RefreshName();
    void RefreshRedDot();

    void OnActivated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowCollectGrailEffect();
    void CountUp();
    void FinishCountUp();
    Tween SlideBar(float from, float to, float seconds);

    Lease<Effect_UI_Collect_Grail> effect_UI_Collect_Grail;
    Sequence collectResultAni;
};
