/*
 * Carries a die from its pool to a station, through changes of pips, silence and buffs, and back
 * to the pool. SetDice joins it to its owner, gives it a skill and seats it; OnRecycle undoes
 * this. The fighter, the station, the analysis and the drag image all refer to the die, so each
 * change here has to reach those it concerns. Changes of pips go through AddMergeLv, which keeps
 * the analysis, the numbers and the pattern in step.
 */
#include "battle/board/DiceGo.h"

#include <fmt/core.h>

#include "abilities/buffs/IBuff.h"
#include "abilities/effects/Effects.h"
#include "abilities/skills/ISkill.h"
#include "abilities/skills/SkillModule.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "app/dice/DiceModule.h"
#include "app/resources/TPAtlasManager.h"
#include "app/serialize/DiceSerialUnit.h"
#include "app/sound/SoundManager.h"
#include "battle/board/BarrelGo.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceDragMoveImage.h"
#include "battle/board/slots/SlotsInFighter.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/collections/ListExtension.h"
#include "framework/events/EventManager.h"

namespace {

constexpr float kBirthSeconds = 0.2f;

// Checked before SetDice touches a field, so a refused die has not joined the owner or taken the
// station.
void RequirePips(int pips, DiceEnum kind, const DiceStation& station) {
    if (pips >= 1 && pips <= GameConfig::MAX_MERGE_LV) return;
    const std::string message = fmt::format("[DiceGo][MergeLv Error] : DiceEnum:{0}, mergeLv:{1}, stationIndex:{2}",
                                            EnumName(kind), pips, station.index);
    Console::Error(message);
    throw std::out_of_range(message);
}

bool IsLegendary(const DiceGo& dice) {
    return dice.Summary().rare == RareEnum::RARE_LEGEND;
}

}  // namespace

void DiceGo::OnCreated() {
    node.tag = kTag;
}

void DiceGo::SetDice(Fighter& owner, int pips, DiceEnum diceType, DiceStation& station) {
    RequirePips(pips, diceType, station);
    diceEnum = diceType;
    summary = &DiceModule::Instance().SummaryOf(diceType);
    host = owner;
    mergeLv = pips;
    // Clears the station of an earlier life. While this is null, searches find no neighbours, so
    // the first numbers count no auras; SetDiceStation works them out again.
    diceStation = nullptr;
    // The skill may show effects on the die before it is seated.
    StandOn(station);
    node.SetActive(true);
    SetBasePlateSprite(DiceModule::Instance().GetSpriteOfDice(diceType));

    owner.AddDice(*this);
    skill = SkillModule::GetSkillOfEnum(summary->skillType);
    skill->Init(*this);
    // Needs the skill, because refreshing the numbers also refreshes the skill's own data.
    ChangeBarrel();
    SetDiceStation(station);

    mask->Require<Image>().sprite =
        TPAtlasManager::GetSprite("BattleFieldAtlas", IsLegendary(*this) ? "elm85" : "elm84");
    ShowMask(false);
    ShowBornAni();
    if (owner.isMe) SoundManager::GetAudioCell("Battle/battle_potion_emerge").Play();
    EventManager::AddEvent(EventID::ON_BATTLE_UPDATE, this, &DiceGo::OnUpdate);
}

void DiceGo::SetDiceStation(DiceStation& station) {
    // An occupied station is logged but still taken over. The die that sat there keeps its pointer
    // to the station, which is why DeInitDiceStation compares before it frees anything.
    if (station.diceGo) Console::Error("DiceStation is not empty");
    diceStation = station;
    index = station.index;
    station.diceGo = this;
    station.fatherContent->EmployStation(station);
    StandOn(station);

    // The slots' buffs come before the refresh, since a speed or critical prize goes into the
    // numbers.
    CheckShouldAddBuffs();
    RefreshBaseInfo();
    skill->RunOnStation(*this);
}

void DiceGo::StandOn(DiceStation& station) {
    if (node.Parent() != &station.node) node.SetParent(station.node);
    node.SetLocalPosition({}).SetScale(DICE_SCALE);
}

void DiceGo::CheckShouldAddBuffs() {
    host->slots->GrantBuff(*this);
}

void DiceGo::DeInitDiceStation() {
    if (diceStation && diceStation->diceGo == this) diceStation->OnDiceRecycle();
}

void DiceGo::UpMergeLv() {
    if (mergeLv < GameConfig::MAX_MERGE_LV) AddMergeLv(1);
}

void DiceGo::DownMergeLv() {
    if (mergeLv == 0) return;
    // The skill reacts while the die still has its old pips and its place on the board; losing the
    // last pip would recycle it.
    skill->RunOnAttacked(*this);
    AddMergeLv(-1);
}

void DiceGo::AddMergeLv(int pips) {
    // The analysis files a die under its pips.
    host->analyze->RemoveDice(*this);
    mergeLv += pips;
    host->analyze->AddDice(*this);
    // There is no pattern for 0 pips, and the interval is divided by the pips, so the die has to
    // leave before ChangeBarrel.
    if (mergeLv == 0) return ReturnToPool();
    ChangeBarrel();
}

DiceGo& DiceGo::ReplaceFromDeck() {
    // Returning first frees the station for the new die. The host, station and pips are read
    // afterwards, so OnRecycle must leave them set.
    ReturnToPool();
    const DiceEnum kind = SkillModule::RandomDeckKind(*host);
    return DiceModule::Instance().GenDice(*host, *diceStation, kind, mergeLv);
}

void DiceGo::OnUpUpgradeLv() {
    RefreshDiceInfo();
    ShowBornAni();
}

void DiceGo::Slient() {
    // The flag changes before RunOnSilent, here and in ReleaseSlient, because the same call tells
    // the skill of both the start and the end.
    isSlient = true;
    skill->RunOnSilent();
    auto& seal = ExpressionModule::PopEffect<Effect_BS_Silence>();
    buffEffectSilence = seal;
    seal.Show(*effectNode, IsLegendary(*this));
    host->analyze->OnDiceSlient(*this);
}

void DiceGo::ReleaseSlient() {
    if (!isSlient) return;
    isSlient = false;
    skill->RunOnSilent();
    buffEffectSilence.ReturnToPool();
    host->analyze->OnDiceReleaseSlient(*this);
}

void DiceGo::OnRecycle() {
    DeInitDiceStation();
    if (host) host->RemoveDice(*this);
    // Besides ending the drag, this sets the die's alpha back to 1; otherwise it would come out of
    // the pool invisible.
    DiceDragMoveImage::Release(*this);

    isSlient = false;
    buffEffectSilence.ReturnToPool();
    while (!buffs.empty()) RemoveLast(buffs)->ReturnToPool();
    // The field is already null while the skill is being returned, and the same holds for the
    // pattern below.
    if (ISkill* spent = std::exchange(skill, nullptr)) spent->ReturnToPool();
    if (BarrelGo* pattern = std::exchange(barrel, nullptr)) pattern->ReturnToPool();
    enermy = nullptr;
    EventManager::RemoveEvent(EventID::ON_BATTLE_UPDATE, this, &DiceGo::OnUpdate);
    marks.Clear();
    // A birth animation still running would go on scaling the node after its return.
    bornTween.Kill();
    MonoRecycleItem::OnRecycle();
}

void DiceGo::ChangeBarrel() {
    RefreshDiceInfo();
    ReplaceBarrel(mergeLv);
    // A die can change its pips while it is in the player's hand, and the image has to show the
    // same number.
    if (DiceDragMoveImage::IsHolding(*this)) DiceDragMoveImage::instance->ChangeBarrel();
}

void DiceGo::ReplaceBarrel(int pips) {
    if (barrel) barrel->ReturnToPool();
    barrel = BarrelGo::Show(*barrelNode, diceEnum, pips);
}

void DiceGo::ShowBornAni() {
    // Without this, an older animation and the new one would both write the scale.
    bornTween.Kill();
    bornTween = Tweens::Scale(node.SetScale(0), DICE_SCALE, kBirthSeconds).SetEase(Ease::OutBack);
}

void DiceGo::ShowMask(bool isShown) {
    mask->SetActive(isShown);
}

void DiceGo::SetBasePlateSprite(Sprite sprite) {
    basePlateImg->sprite = sprite;
}

void DiceGo::SetDisPlayDice() {
    // Leaves mergeLv and the numbers alone, so it needs neither host nor skill, only a kind that
    // has been set.
    ReplaceBarrel(1);
    SetBasePlateSprite(DiceModule::Instance().GetSpriteOfDice(diceEnum));
}

void DiceGo::AddBuff(IBuff& buff) {
    // Listed before it starts, so FindBuff already sees it if the start leads to a refresh of the
    // numbers.
    buffs.push_back(buff);
    buff.OnBuffStart();
}

void DiceGo::RemoveBuff(IBuff& buff) {
    // Only takes the buff off the list; returning it to its pool is left to the caller.
    std::erase(buffs, &buff);
}

DiceSerialUnit DiceGo::ToSerialUnit() const {
    return {.mergeLv = mergeLv, .type = diceEnum, .stationPos = index};
}
