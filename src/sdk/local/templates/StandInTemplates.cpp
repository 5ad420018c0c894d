/*
 * Builds the node trees of two dialogs in code and registers the builders by dialog type. Each
 * builder adds the dialog to the root, lays out its widgets and stores those that the dialog works
 * with in its fields. For the sign-in dialog these must be filled before OnCreated runs, which
 * dereferences the buttons and the input.
 */
#include "sdk/local/templates/StandInTemplates.h"

#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "sdk/local/AdPanelDialog.h"
#include "sdk/local/SignInPhraseDialog.h"

namespace {

// A little stage on which a mascot keeps the player company.
void AddAdBillboard(Node& content) {
    Node& board = kit::Tray(content, "Billboard", {0, 150}, {640, 620}).node;
    Node& stage = kit::Well(board, "Stage", {0, 50}, {580, 440}).node;
    // The rays, at 760, are larger than the stage of 580 by 440, so without clipping they would
    // spill over the board.
    stage.clipsChildren = true;
    kit::Rays(stage, {0, -10}, 760, kit::kViolet.WithAlpha(0.7f));
    kit::Picture(stage, "Shadow", {0, -160}, "glow", {320, 70}, kit::kInk);
    kit::Picture(stage, "Mascot", {16, -24}, "mascot_green").node.Add<kit::Bob>(Vec2{0, 22}, 0.8f);
    kit::Sparkles(stage, {}, {480, 320});
    // Half of the board's height of 620 is 310, which puts the ribbon's middle on the top edge.
    kit::Ribbon(board, {0, 310}, 500, TextId::AdPanelTitle, kit::Hue::Purple);
    kit::Paragraph(board, "Text", {0, -232}, {560, 90}, TextId::AdPanelBody);
}

void BuildAdPanelDialog(Node& root) {
    auto& dialog = root.Add<AdPanelDialog>();
    Node& content = kit::Screen(root);
    AddAdBillboard(content);

    // This group and the finished one have the same position, so they would overlap if both were
    // shown.
    Node& playing = content.AddChild("playingCtner", {0, -270});
    dialog.playingCtner = playing;
    dialog.progressSld = kit::Bar(playing, "progressSld", {36, 0}, {520, 44}, kit::Hue::Purple).slider;
    // The bar is 520 wide around 36, so it starts at -224. The badge, 96 across around -250, ends
    // at -202 and covers the first 22 of it.
    dialog.countdownTxt = kit::Badge(playing, "countdownTxt", {-250, 0}, 96, kit::Hue::Purple).text;
    kit::Label(playing, "Hint", {0, -84}, 600, TextId::AdPanelWait, kit::kNote);
    dialog.btnSkip = kit::Button(playing, "btnSkip", {0, -200}, kit::kCancel, TextId::AdPanelSkip);

    Node& finished = content.AddChild("finishedCtner", {0, -270});
    dialog.finishedCtner = finished;
    kit::Amount(finished, "Earned", {}, "tick", TextId::AdPanelEarned, kit::kTitle.Tinted(kit::kMint));
    Node& beat = finished.AddChild("Beat", {0, -170});
    beat.Add<kit::Pulse>();
    dialog.btnCollect = kit::Button(beat, "btnCollect", {}, kit::kPrimary, "gift", TextId::AdPanelCollect);
    dialog.backBtns = {dialog.btnSkip, dialog.btnCollect};
}

void BuildSignInPhraseDialog(Node& root) {
    // The field itself holds the player to the upper limit, while the lower one is left to SignIn,
    // which can only judge a finished phrase.
    constexpr int kMaxPhraseLength = 40;
    auto& dialog = root.Add<SignInPhraseDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {650, 720}, TextId::PhraseTitle, kit::Hue::Blue);
    dialog.btnClose = kit::CloseButton(panel);

    kit::Glow(panel, {-220, 190}, 220, kit::kSky.WithAlpha(0.4f));
    kit::Icon(panel, "Picture", {-220, 190}, "lock", 110).node.Add<kit::Bob>();
    kit::Paragraph(panel, "Text", {76, 180}, {420, 170}, TextId::PhraseBody, kit::kBody.Sized(26).Left());

    dialog.phraseInput = kit::TextField(panel, "phraseInput", {0, 30}, 570, TextId::PhrasePlaceholder);
    dialog.phraseInput->characterLimit = kMaxPhraseLength;
    // The number in the hint is the constant that SignIn checks, so the two cannot disagree.
    // SignIn also colours and punches this label when it refuses a phrase.
    const auto hint = MultiLanguageUtil::Format(TextId::PhraseHint, SignInPhraseDialog::kMinPhraseLength);
    dialog.hintTxt = kit::Label(panel, "hintTxt", {0, -38}, 560, hint, kit::kNote);

    Node& warning = kit::Well(panel, "Warning", {0, -128}, {570, 100}).node;
    kit::Icon(warning, "Icon", {-236, 0}, "warning", 56);
    kit::Paragraph(warning, "Text", {36, 0}, {470, 80}, TextId::PhraseWarning, kit::kSmall);

    dialog.btnCancel = kit::Button(panel, "btnCancel", {-141, -262}, kit::kCancel, TextId::Cancel);
    dialog.btnSignIn = kit::Button(panel, "btnSignIn", {141, -262}, kit::kConfirm, TextId::PhraseSignIn);
    // Both of these close the dialog with the phrase unset, so either counts as a cancel.
    dialog.backBtns = {dialog.btnClose, dialog.btnCancel};
}

}  // namespace

void RegisterStandInTemplates() {
    DialogManager::Register<AdPanelDialog>(BuildAdPanelDialog);
    DialogManager::Register<SignInPhraseDialog>(BuildSignInPhraseDialog);
}
