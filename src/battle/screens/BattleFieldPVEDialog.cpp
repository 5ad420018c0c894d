/*
 * Shows a co-op battle: the current wave with its boss icons and piece counts, and two banners
 * that unroll, hold and roll up. Init must come before OnStarted, because RefreshView reads the
 * wave and the boss through the controller that Bind sets. Each banner has its own sequence for
 * the movement, while the completion runs on the separate wait of AfterBanner. StopAnimations
 * therefore has to end both the sequences and the wait.
 */
#include "battle/screens/BattleFieldPVEDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/screens/BossArt.h"
#include "battle/screens/panels/FighterMView.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"

namespace {

constexpr float kUnrollSeconds = 0.5f, kHoldSeconds = 1, kRollUpSeconds = 0.3f;
constexpr int kFirstLateWave = 26, kFirstDoubleBossWave = 37;

}  // namespace

void BattleFieldPVEDialog::OnCreated() {
    BattleScreen::OnCreated();
    instance = this;
}

void BattleFieldPVEDialog::Init(PVEBattle& battle) {
    startFlash->SetActive(false);
    wave->SetActive(false);
    Bind(battle, *battle.upFighter, *battle.downFighter);
}

void BattleFieldPVEDialog::OnStarted() {
    RefreshView();
    EventManager::AddEvent(EventID::VIRUS_DEAD, this, &BattleFieldPVEDialog::ShowGuide);
}

void BattleFieldPVEDialog::OnDestroyed() {
    EventManager::RemoveEvent(EventID::VIRUS_DEAD, this, &BattleFieldPVEDialog::ShowGuide);
    BattleScreen::OnDestroyed();
}

void BattleFieldPVEDialog::ShowGuide() {
    OpenGuide(false);
}

int BattleFieldPVEDialog::Wave() const {
    return static_cast<PVEBattle&>(*controller).Data().wave;
}

void BattleFieldPVEDialog::RefreshView() {
    const int number = Wave();
    bossImg->sprite = BossArt::Icon(controller->data->OutMonster().bossId);
    titleWaveTxt->SetText(MultiLanguageUtil::Format(TextId::WaveTitle, number));
    pieceNumTxt->SetText(std::to_string(PVEBattle::CalcuTotalPiece(number)));
    addPieceNumTxt->SetText(fmt::format("+{}", PVEBattle::CalcuPiece(number)));
    // Waves up to 25 show bossImg alone, 26 to 36 boss1Img alone, and from 37 on all three images
    // are active.
    bossImg->node.SetActive(number < kFirstLateWave || number >= kFirstDoubleBossWave);
    boss1Img->node.SetActive(number >= kFirstLateWave);
    addImg->node.SetActive(number >= kFirstDoubleBossWave);
}

Sequence BattleFieldPVEDialog::Unroll(Node& banner, Node& bannerContent) {
    banner.SetActive(true);
    bannerContent.SetScale({1, 0});
    return Tweens::MakeSequence(*this)
        .Append(Tweens::ScaleY(bannerContent, 1, kUnrollSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::ScaleY(bannerContent, 0, kRollUpSeconds));
}

void BattleFieldPVEDialog::ShowStartFlash(Action<> completeAction) {
    startSequence.Kill();
    startSequence = Unroll(*startFlash, *startFlashContent);
    const auto finish = [this, completeAction = std::move(completeAction)] {
        startFlash->SetActive(false);
        completeAction();
        Desk().SetBuyGuideHandStatus();
    };
    // Fires at 0.5 + 1 = 1.5 s, when the banner would begin to roll up; finish hides it then, so
    // the 0.3 s of closing is not seen.
    AfterBanner(kUnrollSeconds + kHoldSeconds, {this, finish});
}

void BattleFieldPVEDialog::ShowWaveFlash(Action<> completeAction) {
    waveSequence.Kill();
    waveTxt->SetText(MultiLanguageUtil::Format(TextId::WaveBanner, Wave()));
    // The sequence hides this banner itself at 1.8 s, 0.3 s after completeAction is due.
    waveSequence = Unroll(*wave, *waveContent).AppendCallback({this, [this] { wave->SetActive(false); }});
    AfterBanner(kUnrollSeconds + kHoldSeconds, std::move(completeAction));
}

std::vector<Node*> BattleFieldPVEDialog::Banners() const {
    return {startFlash, wave};
}

void BattleFieldPVEDialog::StopAnimations() {
    BattleScreen::StopAnimations();
    startSequence.Kill();
    waveSequence.Kill();
    // A killed sequence does not reach its last callback, so the banner is hidden here; the base
    // has already hidden startFlash.
    wave->SetActive(false);
}
