#include "lobby/guide/templates/GuideTemplates.h"

#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/DangerGuideDialog.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideTipDialog.h"

namespace {

void BuildDangerGuideDialog(Node& root) {
    root.Add<DangerGuideDialog>();
    kit::Overlay(root);
}

}  // namespace

void RegisterGuideTemplates() {
    DialogManager::Register<GuideDialog>([](Node& root) { root.Add<GuideDialog>(); });
    DialogManager::Register<DangerGuideDialog>(BuildDangerGuideDialog);
    DialogManager::Register<GuideTipDialog>([](Node& root) { root.Add<GuideTipDialog>(); });
}
