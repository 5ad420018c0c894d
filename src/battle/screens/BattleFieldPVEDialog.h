#pragma once

#include <string_view>

#include "battle/screens/BattleScreen.h"

class Image;
class PVEBattle;
class Text;

// The co-op screen: the partner above, the player below, their lanes joining between them; the wave, the boss to come
// and the box pieces earned.
class BattleFieldPVEDialog : public BattleScreen {
public:
    static constexpr std::string_view kTypeName = "BattleFieldPVEDialog";

    static inline constinit Ref<BattleFieldPVEDialog> instance;

    // The next boss. The late waves have a mark of their own, and those with two bosses show both with a plus.
    Ref<Image> bossImg, addImg, boss1Img;
    Ref<Text> titleWaveTxt;
    Ref<Text> pieceNumTxt, addPieceNumTxt;
    Ref<Node> startFlashContent;
    Ref<Node> wave, waveContent;
    Ref<Text> waveTxt;

    void Init(PVEBattle& battle);

    void RefreshView();
    void ShowStartFlash(Action<> completeAction);
    // Completes while the banner is still closing.
    void ShowWaveFlash(Action<> completeAction);
    void ShowGuide();

    std::vector<Node*> Banners() const override;
    void StopAnimations() override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Sequence Unroll(Node& banner, Node& bannerContent);
    int Wave() const;

    Sequence startSequence;
    Sequence waveSequence;
};
