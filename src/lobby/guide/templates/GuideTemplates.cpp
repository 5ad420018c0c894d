/*
 * Ties four dialog types to the functions that build them, and builds the danger notice itself.
 * That notice has two sets of parts, up and down, each with a spotlight, a note and a close
 * button. Both sets are entered in the dialog's fields and then switched off, so the dialog opens
 * with nothing showing until one is activated.
 */
#include "lobby/guide/templates/GuideTemplates.h"

#include "engine/animation/Animator.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/DangerGuideDialog.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideTipDialog.h"
#include "lobby/guide/HowToPlayDialog.h"
#include "lobby/guide/templates/GuideParts.h"

namespace {

// Only carries references from AddDangerNote to the dialog's fields; the parts themselves hang in
// the node tree.
struct DangerNote {
    Node& node;
    Text& text;
    Button& button;
};

// Rings the keep, and speaks from the covered side of the field.
DangerNote AddDangerNote(Node& root, const std::string& side, Vec2 keep, float y, GuideParts::Mood mood) {
    Node& note = root.AddChild(side + "NoteGo");
    Image& ring = kit::Picture(note, "Ring", keep, "outline", {104, 140}, kit::kRose);
    // The ring shrinks onto the keep in the first 0.4 s and then rests. It starts each pass at
    // alpha 0, so its jump back to 1.5 times the size isn't seen.
    note.Add<Animator>()
        .AddState("Alarm", 0.8f)
        .Scale(ring.node, {{0, 1.5f}, {0.5f, 1, Ease::OutQuad}})
        .Alpha(ring.node, {{0, 0}, {0.3f, 1}})
        .Loop();
    Text& text = GuideParts::Speech(note, y, mood, {});
    // The button hangs 170 below the words' height: y = -160 puts it at -330, y = 360 at 190.
    return {note, text, kit::Button(note, side + "CloseBtn", {112, y - 170}, kit::kConfirm, TextId::GotIt)};
}

void BuildDangerGuideDialog(Node& root) {
    auto& dialog = root.Add<DangerGuideDialog>();
    root.Stretch().catchesPointer = true;
    // Each leaves the hearts in sight.
    dialog.upCoverGo = GuideParts::Spotlight(
        root,
        [] {
            return Rect{GuideParts::OwnSide().min, {371, 104}};
        },
        0);
    dialog.downCoverGo = GuideParts::Spotlight(
        root,
        [] {
            return Rect{{-371, 16}, GuideParts::RivalSide().max};
        },
        0);
    const DangerNote up = AddDangerNote(root, "up", {320, 490}, -160, GuideParts::Mood::Cheer);
    dialog.upNoteGo = up.node;
    dialog.upNoteText = up.text;
    dialog.upCloseBtn = up.button;
    const DangerNote down = AddDangerNote(root, "down", {320, -350}, 360, GuideParts::Mood::Alarm);
    dialog.downNoteGo = down.node;
    dialog.downNoteText = down.text;
    dialog.downCloseBtn = down.button;
    dialog.backBtns = {dialog.upCloseBtn, dialog.downCloseBtn};
    // This has to come last: a part added to the root after the loop would be visible from the
    // start.
    for (Node* part : root.Children()) part->SetActive(false);
}

}  // namespace

void RegisterGuideTemplates() {
    DialogManager::Register<GuideDialog>(BuildGuideDialog);
    DialogManager::Register<GuideTipDialog>(BuildGuideTipDialog);
    DialogManager::Register<HowToPlayDialog>(BuildHowToPlayDialog);
    DialogManager::Register<DangerGuideDialog>(BuildDangerGuideDialog);
}
