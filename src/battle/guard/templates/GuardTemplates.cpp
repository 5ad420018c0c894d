/*
 * Builds the two guard dialogs and registers their builders with DialogManager. Each builder adds
 * its dialog component to the root, has AddDefeatPanel lay out the common part, and then puts its
 * own buttons on the returned panel.
 */
#include "battle/guard/templates/GuardTemplates.h"

#include "battle/guard/BattleSurrenderDialog.h"
#include "battle/guard/FailedByQuitMidwayDialog.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"

namespace {

// Shared by both dialogs, so their buttons stand at the same height.
constexpr float kButtonRow = -226;

// A panel on which the mascot hangs its head over the bad news.
Node& AddDefeatPanel(BaseDialog& dialog, TextId title, TextId message) {
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(dialog.node, {640, 660}, title, kit::Hue::Red);
    kit::Glow(panel, {0, 116}, 420, kit::kViolet.WithAlpha(0.35f));
    kit::Icon(panel, "Mascot", {0, 116}, "mascot_sad", 300).node.Add<kit::Bob>(Vec2{0, 8}, 2.4f);
    kit::Paragraph(panel, "Message", {0, -96}, {590, 100}, message, kit::kBody.Sized(26));
    return panel;
}

void BuildBattleSurrenderDialog(Node& root) {
    auto& dialog = root.Add<BattleSurrenderDialog>();
    Node& panel = AddDefeatPanel(dialog, TextId::SurrenderTitle, TextId::SurrenderBody);
    // OnCreated of the dialog dereferences both button fields, so they have to be filled before it
    // runs.
    dialog.okBtn = kit::Button(panel, "okBtn", {-142, kButtonRow}, kit::kDanger, TextId::SurrenderConfirm);
    dialog.closeBtn = kit::Button(panel, "closeBtn", {142, kButtonRow}, kit::kConfirm, TextId::SurrenderRefuse);
    // Only the refusing button is listed, so going back cannot confirm the surrender.
    dialog.backBtns = {dialog.closeBtn};
}

void BuildFailedByQuitMidwayDialog(Node& root) {
    auto& dialog = root.Add<FailedByQuitMidwayDialog>();
    Node& panel = AddDefeatPanel(dialog, TextId::LeftBattleTitle, TextId::LeftBattleBody);
    dialog.okBtn = kit::Button(panel, "okBtn", {0, kButtonRow}, kit::kNeutral, TextId::Ok);
    // The single button is also the way back, so both lead through Dismiss.
    dialog.backBtns = {dialog.okBtn};
}

}  // namespace

void RegisterGuardTemplates() {
    DialogManager::Register<BattleSurrenderDialog>(BuildBattleSurrenderDialog);
    DialogManager::Register<FailedByQuitMidwayDialog>(BuildFailedByQuitMidwayDialog);
}
