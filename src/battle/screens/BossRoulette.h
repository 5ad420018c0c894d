#pragma once

#include <vector>

#include "app/enums/MonsterEnum.h"
#include "engine/core/Action.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Image;
class Text;

// The draw of a round's boss: two strips of portraits chase each other across the screen, and stop with the boss in the
// middle. The battle has made its choice beforehand.
class BossRoulette : public Component {
public:
    static constexpr float kCellPitch = 200;
    // From a strip's origin to its first cell.
    static constexpr float kFirstCellX = 50;

    // The moments at which the battle's sounds change.
    struct Cues {
        Action<> onBegin, onSpin, onHalt, onEnd;
    };

    Ref<Node> random_bgImgTransf;
    Ref<Node> random_bossTransf;
    std::vector<Ref<Image>> random_bossImgs;
    std::vector<Ref<Text>> random_bossNameTxts;
    // The cells of the second strip follow its child 0.
    Ref<Node> random_bossTransf1;
    std::vector<Ref<Image>> random_bossImgs1;
    std::vector<Ref<Text>> random_bossNameTxts1;
    Ref<Node> random_titleTransf;
    Ref<Node> random_lightTransf;

    static void ShowBoss(MonsterEnum boss, Image& head, Text& name);

    void Play(MonsterEnum boss, const Cues& cues);
    // Without the remaining cues.
    void Stop();

private:
    void FillCells();
    void Rewind();
    void ShowStrips(bool show);
    void AddTitle();
    void AddSpin(float place);
    void AddSlide(float start, Node& strip, float from, float to, float seconds, int laps = 1);

    Sequence randomSequence;
};
