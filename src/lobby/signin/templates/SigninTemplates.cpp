/*
 * Builds the sign-in dialog and the template for one of its days. The dialog gets the empty
 * scrolling list and BuildSigninDay, and SigninDialog::OnStarted makes the rows from them. Each
 * row is built with the parts for every kind of gift and every state, and SigninDialogItem::Init
 * later switches off those that do not apply.
 */
#include "lobby/signin/templates/SigninTemplates.h"

#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/signin/SigninDialog.h"
#include "lobby/signin/SigninDialogItem.h"

namespace {

constexpr Vec2 kDayListSize{640, 917};

void BuildSigninDay(Node& root) {
    constexpr Vec2 kFrameSize{596, 114}, kGiftAt{-122, 3}, kStatusAt{232, 3};
    // The row takes its height from the constant that SigninDialog multiplies to find its scroll
    // position, so the two stay in step.
    auto& item = root.SetSize({kDayListSize.x, SigninDialog::kDayHeight}).Add<SigninDialogItem>();
    item.contentImg = kit::Picture(root, "contentImg", {}, {}, kFrameSize);
    Node& frame = item.contentImg->node;
    // The outline is 4 larger than the frame, which lets it show 2 beyond each edge.
    item.maskImg = kit::Picture(frame, "maskImg", {}, "outline", kFrameSize + 4.0f, kit::kGold);

    Node& date = kit::Picture(frame, "Date", {-238, 3}, "well", {92, 88}, kWhite.WithAlpha(0.7f)).node;
    item.dayTxt1 = kit::Label(date, "dayTxt1", {0, 23}, 80, TextId::SigninDay, kit::kSmall.Tinted(kit::kLilac));
    item.dayTxt2 = kit::Label(date, "dayTxt2", {0, -13}, 80, {}, kit::kTitle);

    kit::Glow(frame, kGiftAt, 130, kWhite.WithAlpha(0.3f));
    // The three pictures lie over each other at the gift's place. ShowGift leaves one of them
    // active.
    item.diamondImg = kit::Icon(frame, "diamondImg", kGiftAt + Vec2{0, 6}, {}, 104);
    item.boxBtn = kit::Tappable(kit::Icon(frame, "boxBtn", kGiftAt, {}, 106).node);
    item.diceBtn = kit::Tappable(kit::Icon(frame, "diceBtn", kGiftAt, {}, 82).node);
    item.nameText = kit::Label(frame, "nameText", {-56, 3}, 190, {}, kit::kBody.Left());

    // The lock, the claim button and the tick share the right end of the row, one for each state.
    item.lockedImg = kit::Icon(frame, "lockedImg", kStatusAt, "lock", 54);
    item.collectBtn = kit::Button(frame, "collectBtn", {212, 2}, kit::kConfirm.Sized({144, 78}), TextId::ClaimGift);
    // The tick hangs on the root, so the grey that Init puts on the frame of a collected day does
    // not reach it.
    item.collectedImg = kit::Icon(root, "collectedImg", kStatusAt, "tick", 70);
}

void BuildSigninDialog(Node& root) {
    auto& dialog = root.Add<SigninDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {690, 1110}, TextId::SigninTitle, kit::Hue::Pink);
    dialog.closeBtn = kit::CloseButton(panel, "closeBtn");
    dialog.backBtns = {dialog.closeBtn};
    kit::Icon(panel, "Calendar", {-276, 454}, "calendar", 66).node.SetRotation(8);
    kit::Label(panel, "Note", {30, 452}, 520, TextId::SigninNote, kit::kNote.Sized(26));

    // The well is 12 higher than the list, which leaves a margin of 6 above and below it.
    Node& well = kit::Well(panel, "Well", {0, -56}, kDayListSize + Vec2{0, 12}).node;
    dialog.scrollContent = kit::ScrollList(well, "Days", {}, kDayListSize, 0).content;
    dialog.itemPrefab = BuildSigninDay;
}

}  // namespace

void RegisterSigninTemplates() {
    DialogManager::Register<SigninDialog>(BuildSigninDialog);
}
