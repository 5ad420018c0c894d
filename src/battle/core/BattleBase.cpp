/*
 * Holds what the battle modes have in common, from Init to DeInit. Init hooks the battle to
 * ON_BATTLE_UPDATE, and Enlist must then fill both sides, because the clearing code walks them
 * without a check. StopBattle clears the field but leaves the battle hooked up and its screen
 * open, so DeInit is still needed after it.
 */
#include "battle/core/BattleBase.h"

#include "abilities/fields/MagicFieldManager.h"
#include "ai/driver/AIModule.h"
#include "app/config/Global.h"
#include "app/sound/SoundManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/screens/IBattleView.h"
#include "battle/shots/BulletManager.h"
#include "framework/events/EventManager.h"

void BattleBase::Init(std::shared_ptr<BattleBaseData> battleData) {
    data = std::move(battleData);
    data->controller = this;
    // OnUpdate is virtual, so a mode's override is reached through this pointer to the base
    // method.
    EventManager::AddEvent(EventID::ON_BATTLE_UPDATE, this, &BattleBase::OnUpdate);
}

void BattleBase::Enlist(Fighter& up, Fighter& down) {
    up.Init(data->UpFighter(), false);
    down.Init(data->DownFighter(), true);
    up.opponent = down;
    down.opponent = up;
    FighterModule::Instance().upFighter = up;
    FighterModule::Instance().downFighter = down;
    sides = {up, down};
}

void BattleBase::StartBattle() {
    pause = false;
}

void BattleBase::OnUpdate() {
    data->playTime += Global::deltaTime;
}

void BattleBase::StopBattle() {
    pause = true;
    if (view) view->StopAnimations();
    RecycleResources();
}

void BattleBase::RecycleResources() {
    // The AI ends first, so that it makes no move on a board that is being cleared.
    AIModule::Instance().EndAI();
    for (Fighter* side : sides) side->RecycleDiceGos();
    for (Fighter* side : sides) side->outMonster->RecycleMonsters();
    if (MagicFieldManager::instance) MagicFieldManager::instance->RecycleAllMagicGos();
    if (BulletManager::instance) BulletManager::instance->RecycleBullets();
}

void BattleBase::DeInit() {
    StopBgSound();
    // After StopBattle this is a second pass, so recycling has to bear being repeated.
    RecycleResources();
    for (Fighter* side : sides) side->DeInit();
    // The view is emptied before the call, so whatever Close sets off already finds none.
    if (IBattleView* screen = std::exchange(view, nullptr)) screen->Close();
    FighterModule::Instance().upFighter = nullptr;
    FighterModule::Instance().downFighter = nullptr;
    EventManager::RemoveEvent(EventID::ON_BATTLE_UPDATE, this, &BattleBase::OnUpdate);
}

void BattleBase::PlayMusicOf(MonsterEnum boss) {
    StopBgSound();
    bgSound = SoundManager::GetAudioCell(MonsterMoudule::BgSoundOfBoss(boss)).SetLoop(AudioSourceCell::kEndless).Play();
}

void BattleBase::StopBgSound() {
    bgSound.ReturnToPool();
}
