#include "app/Game.h"

#include "Version.h"
#include "abilities/fields/templates/FieldTemplates.h"
#include "battle/board/templates/BoardTemplates.h"
#include "battle/lane/templates/VirusTemplates.h"
#include "battle/screens/templates/BattleScreenTemplates.h"
#include "battle/shots/templates/ShotTemplates.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/templates/DialogTemplates.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/templates/GuideTemplates.h"
#include "lobby/results/templates/ResultTemplates.h"

namespace {

void BuildTitleCard(Node& root) {
    Node& content = kit::Screen(root);
    kit::Rays(content, {0, 200}, 1000);
    kit::Picture(content, "Logo", {0, 200}, "logo");
    kit::Label(content, "Version", {0, -600}, 400, std::string(kVersion), kit::kNote);
    kit::Button(content, "btnQuit", {0, -400}, kit::kPrimary, TextId::Close).onClick.Add(Engine::RequestQuit);
}

}  // namespace

void RegisterTemplates() {
    RegisterDialogTemplates();
    RegisterBattleScreenTemplates();
    RegisterResultTemplates();
    // TODO(tutorial): the real template.
    DialogManager::Register<GuideDialog>([](Node& root) { root.Add<GuideDialog>(); });
    RegisterBoardTemplates();
    RegisterShotTemplates();
    RegisterVirusTemplates();
    RegisterGuideTemplates();
    RegisterFieldTemplates();
    Templates::Register("Scene/TitleCard", BuildTitleCard);
}

void StartGame() {
    RegisterTemplates();
    Scenes::Start("TitleCard");
}
