#include "lobby/shell/templates/ShellTemplates.h"

#include "kit/Kit.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/shell/MainDialog.h"

namespace {

// TODO: the real lobby.
void BuildMainDialog(Node& root) {
    root.Add<MainDialog>().isDestroyOnClose = false;
    Node& content = kit::Screen(root);
    content.AddChild("BattlePage").Stretch().Add<MainDialog_View2>();
    kit::Label(content, "Title", {}, 400, "Lobby", kit::kDisplay);
}

}  // namespace

void RegisterShellTemplates() {
    DialogManager::Register<MainDialog>(BuildMainDialog);
}
