/*
 * Builds the launch screen and the token notice from kit parts, and registers them along with the
 * two scenes. Each builder adds the dialog component to the root and then stores in its fields the
 * parts that the component works with. RegisterLaunchTemplates has to run before a scene or dialog
 * is asked for.
 */
#include "app/launch/templates/LaunchTemplates.h"

#include <fmt/core.h>

#include "Version.h"
#include "app/launch/GameMain.h"
#include "app/launch/GameManager.h"
#include "app/launch/LaunchDialog.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/LoadingBar.h"
#include "lobby/dialogs/templates/DialogTemplates.h"
#include "services/server/TokenErrorDialog.h"

namespace {

// A negative x in `scale` mirrors the guard, so the two outer ones face opposite ways. The values
// of hopSeconds differ to keep the three from hopping in step.
struct LaunchGuard {
    const char* sprite;
    Vec2 position;
    Vec2 scale;
    float hopSeconds;
};

// The leader comes last, and so stands in front.
constexpr LaunchGuard kLaunchGuards[] = {
    {"mascot_green", {-225, -215}, {-0.72f, 0.72f}, 0.9f},
    {"mascot_red", {230, -215}, {0.72f, 0.72f}, 1.0f},
    {"mascot_happy", {18, -235}, {0.9f, 0.9f}, 0.7f},
};

// The scale sits on the stand and so covers shadow and mascot alike: at 0.72 the shadow's offset
// of -132 comes to about -95. Bob is added to the mascot's own node, which leaves the shadow still
// while the mascot hops.
void AddLaunchGuards(Node& content) {
    for (const LaunchGuard& guard : kLaunchGuards) {
        Node& stand = content.AddChild("Guard", guard.position).SetScale(guard.scale);
        kit::Picture(stand, "Shadow", {-20, -132}, "glow", {320, 70}, kit::kInk);
        kit::Picture(stand, "Mascot", {}, guard.sprite).node.Add<kit::Bob>(Vec2{0, 16}, guard.hopSeconds);
    }
}

// LaunchDialog uses loadingBar and statusText without testing them, so both have to be set here.
void BuildLaunchDialog(Node& root) {
    auto& dialog = root.Add<LaunchDialog>();
    Node& content = kit::Screen(root);
    kit::Rays(content, {0, 330}, 1100, kit::kGold.WithAlpha(0.75f));
    dialog.iconTrans = kit::Picture(content, "iconTrans", {0, 290}, "logo").node;
    dialog.iconTrans->Add<kit::Bob>();
    kit::Sparkles(content, {0, 320}, {680, 520});
    kit::Label(content, "Tagline", {0, 20}, 640, TextId::LaunchTagline, kit::kHeading);
    AddLaunchGuards(content);
    dialog.loadingBar = AddLoadingBar(content, {0, -460});
    // Wide enough for the reason why a broken install cannot start, which names a file.
    dialog.statusText = kit::Paragraph(content, "Status", {0, -540}, {680, 90}, TextId::LaunchConnecting, kit::kNote);
    kit::Label(content, "Version", {350, -636}, 200, fmt::format("v{}", kVersion), kit::kNote.Sized(20).Right());
}

void BuildTokenErrorDialog(Node& root) {
    auto& dialog = root.Add<TokenErrorDialog>();
    Node& panel = kit::Panel(root, {620, 640}, TextId::TokenErrorTitle, kit::Hue::Red);
    kit::Glow(panel, {0, 150}, 320, kit::kViolet.WithAlpha(0.35f));
    kit::Icon(panel, "Picture", {12, 150}, "mascot_sad", 220).node.Add<kit::Bob>(Vec2{0, 6});
    kit::Paragraph(panel, "Text", {0, -54}, {550, 150}, TextId::TokenErrorBody, kit::kBody.Sized(26));
    dialog.quitBtn = kit::Button(panel, "quitBtn", {0, -218}, kit::kDanger, TextId::TokenErrorQuit);
    // The one button built here is also the only entry in backBtns.
    dialog.backBtns = {dialog.quitBtn};
}

// A scene's template is a bare root with one component, which opens the dialogs itself. For
// GameMain the key is "Scene/Main".
template <class Root>
void RegisterSceneOf(std::string_view name) {
    Templates::Register(fmt::format("Scene/{}", name), [](Node& root) { root.Add<Root>(); });
}

}  // namespace

void RegisterLaunchTemplates() {
    RegisterSceneOf<GameManager>(kLaunchSceneName);
    // LaunchDialog loads the scene by this same constant, so the two must stay together.
    RegisterSceneOf<GameMain>(GameMain::kSceneName);
    DialogManager::Register<LaunchDialog>(BuildLaunchDialog);
    DialogManager::Register<TokenErrorDialog>(BuildTokenErrorDialog);
}
