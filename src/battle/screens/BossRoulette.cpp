/*
 * Builds one timed sequence that drops a title, runs two strips of portraits over the screen and
 * ends with the chosen boss's cell enlarged. Play first stops an earlier run, fills the cells and
 * resets the positions, and then inserts the steps at absolute times, so the order of the Insert
 * calls does not set the timing. Apart from onBegin, which is called at once, the cues sit on the
 * same time line, and Stop drops those not yet reached by killing the sequence.
 */
#include "battle/screens/BossRoulette.h"

#include <algorithm>

#include "app/language/MultiLanguageUtil.h"
#include "battle/screens/BossArt.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"

namespace {

// A lap runs from beyond the right edge of the screen to beyond the left, and is two strips long.
constexpr Vec2 kLapStart{675, -41};
constexpr float kStripLength = BossRoulette::kCellPitch * GameConfig::BOSS.size();
constexpr float kLapEndX = kLapStart.x - 2 * kStripLength;
constexpr float kLapSeconds = 0.4f;
constexpr int kLaps = 5;

// The time line, in seconds.
constexpr float kTitleAt = 0.3f, kTitleLandsAt = 0.5f, kStripsAt = 0.6f, kSpinAt = 0.81f;
constexpr float kHaltAt = 3.111f, kEndAt = 4.411f;

constexpr float kTitleDrop = 300;
constexpr float kChosenScale = 1.45f, kChosenGrowSeconds = 0.3f;

}  // namespace

void BossRoulette::ShowBoss(MonsterEnum boss, Image& head, Text& name) {
    head.sprite = BossArt::Portrait(boss);
    name.SetText(MultiLanguageUtil::Get(MonsterMoudule::TypeData(boss).nameIdx));
}

void BossRoulette::Play(MonsterEnum boss, const Cues& cues) {
    Stop();
    FillCells();
    Rewind();
    node.SetActive(true);
    cues.onBegin();

    const auto found = std::ranges::find(GameConfig::BOSS, boss);
    // A boss that is not in GameConfig::BOSS falls back to place 0, so the strip stops at its
    // first portrait.
    const int place = found == GameConfig::BOSS.end() ? 0 : static_cast<int>(found - GameConfig::BOSS.begin());
    randomSequence = Tweens::MakeSequence(*this);
    AddTitle();
    AddSpin(static_cast<float>(place));
    randomSequence.InsertCallback(kStripsAt, cues.onSpin)
        .InsertCallback(kHaltAt, {this, [this] { random_lightTransf->SetActive(true); }})
        .InsertCallback(kHaltAt, cues.onHalt)
        .Insert(kHaltAt, Tweens::Scale(random_bossTransf1->Child(place + 1), kChosenScale, kChosenGrowSeconds))
        .InsertCallback(kEndAt, {this, [this, onEnd = cues.onEnd] {
                                     Stop();
                                     onEnd();
                                 }});
}

void BossRoulette::Stop() {
    randomSequence.Kill();
    // Play enlarges one cell, so all are set back to 1 for the next run.
    for (Node* cell : random_bossTransf1->Children()) cell->SetScale(1);
    node.SetActive(false);
}

void BossRoulette::FillCells() {
    size_t next = 0;
    const auto fill = [&next](const auto& heads, const auto& names) {
        for (size_t i = 0; i < heads.size(); ++i) {
            // The counter runs on from the first strip to the second. Place n of the second strip
            // shows BOSS[n], as the spin needs, when the first strip's cells number a multiple of
            // BOSS.size().
            ShowBoss(GameConfig::BOSS[next++ % GameConfig::BOSS.size()], *heads[i], *names[i]);
        }
    };
    fill(random_bossImgs, random_bossNameTxts);
    fill(random_bossImgs1, random_bossNameTxts1);
}

void BossRoulette::Rewind() {
    random_bgImgTransf->SetActive(true);
    random_lightTransf->SetActive(false);
    random_titleTransf->SetLocalPosition({0, kTitleDrop}).SetScale(1).SetActive(false);
    ShowStrips(false);
}

void BossRoulette::ShowStrips(bool show) {
    for (Node* strip : {random_bossTransf, random_bossTransf1}) strip->SetAnchoredPosition(kLapStart).SetActive(show);
}

void BossRoulette::AddTitle() {
    Node& title = *random_titleTransf;
    randomSequence.InsertCallback(kTitleAt, {&title, [&title] { title.SetActive(true); }})
        .Insert(kTitleAt, Tweens::MoveLocalY(title, 0, kTitleLandsAt - kTitleAt).SetEase(Ease::Linear))
        .Insert(kTitleLandsAt, Tweens::PunchScale(title, {0.2f, 0.2f}, kStripsAt - kTitleLandsAt));
}

// The second strip runs half a lap behind the first. After their laps both come in once more, end to end.
void BossRoulette::AddSpin(float place) {
    constexpr float kHalfLap = kLapSeconds / 2;
    constexpr float kLapsDoneAt = kSpinAt + kLaps * kLapSeconds;
    constexpr float kMidLapX = kLapStart.x - kStripLength;
    // Brings the chosen cell to x = 0: for place 2 the strip's origin stops at -200 * 2 - 50 =
    // -450, and the cell lies 450 to the right of it.
    const float stopX = -kCellPitch * place - kFirstCellX;
    Node &first = *random_bossTransf, &second = *random_bossTransf1;
    randomSequence.InsertCallback(kStripsAt, {this, [this] { ShowStrips(true); }});
    AddSlide(kSpinAt, first, kLapStart.x, kLapEndX, kLapSeconds, kLaps);
    AddSlide(kSpinAt + kHalfLap, second, kLapStart.x, kLapEndX, kLapSeconds, kLaps);
    // The first strip's laps end at 0.81 + 5 * 0.4 = 2.81 s. It then covers one strip length in
    // 0.2 s, at the speed of the laps, and so is exactly one length ahead when the second strip
    // enters at 3.01 s. From there both move the same distance in the same time, and the gap holds
    // until they stop.
    AddSlide(kLapsDoneAt, first, kLapStart.x, kMidLapX, kHalfLap);
    AddSlide(kLapsDoneAt + kHalfLap, first, kMidLapX, stopX - kStripLength, kHalfLap);
    AddSlide(kLapsDoneAt + kHalfLap, second, kLapStart.x, stopX, kHalfLap);
}

void BossRoulette::AddSlide(float start, Node& strip, float from, float to, float seconds, int laps) {
    const auto move = [&strip](float x) { strip.SetAnchoredPosition({x, kLapStart.y}); };
    randomSequence.Insert(start, Tweens::Value(strip, from, to, seconds, move).SetEase(Ease::Linear).SetLoops(laps));
}
