/*
 * Starts the game in two steps: it registers the templates of each area, from effects and boards
 * to shops and settings, and then opens the launch scene. RegisterTemplates can also be called by
 * itself, which registers everything without starting a scene.
 */
#include "app/Game.h"

#include "abilities/effects/templates/EffectTemplates.h"
#include "abilities/fields/templates/FieldTemplates.h"
#include "ai/matching/templates/MatchingTemplates.h"
#include "app/launch/templates/LaunchTemplates.h"
#include "battle/board/templates/BoardTemplates.h"
#include "battle/guard/templates/GuardTemplates.h"
#include "battle/lane/templates/VirusTemplates.h"
#include "battle/screens/templates/BattleScreenTemplates.h"
#include "battle/shots/templates/ShotTemplates.h"
#include "engine/scene/Scenes.h"
#include "lobby/boxes/templates/BoxTemplates.h"
#include "lobby/cards/templates/CardTemplates.h"
#include "lobby/dialogs/templates/DialogTemplates.h"
#include "lobby/guide/templates/GuideTemplates.h"
#include "lobby/results/templates/ResultTemplates.h"
#include "lobby/settings/templates/SettingsTemplates.h"
#include "lobby/shell/templates/ShellTemplates.h"
#include "lobby/shops/templates/ShopTemplates.h"
#include "lobby/signin/templates/SigninTemplates.h"
#include "lobby/tasks/templates/TaskTemplates.h"
#include "sdk/local/templates/StandInTemplates.h"

// Each call matches one of the template headers included above. A new group of templates needs
// both its header and a call here, since this function registers only what it names.
void RegisterTemplates() {
    RegisterDialogTemplates();
    RegisterEffectTemplates();
    RegisterBattleScreenTemplates();
    RegisterGuardTemplates();
    RegisterResultTemplates();
    RegisterMatchingTemplates();
    RegisterBoardTemplates();
    RegisterShotTemplates();
    RegisterVirusTemplates();
    RegisterGuideTemplates();
    RegisterLaunchTemplates();
    RegisterStandInTemplates();
    RegisterShellTemplates();
    RegisterCardTemplates();
    RegisterBoxTemplates();
    RegisterShopTemplates();
    RegisterSigninTemplates();
    RegisterTaskTemplates();
    RegisterSettingsTemplates();
    RegisterFieldTemplates();
}

void StartGame() {
    // This has to come first, so that the launch scene finds its templates already registered when
    // it starts.
    RegisterTemplates();
    Scenes::Start(kLaunchSceneName);
}
