// The kit's widgets side by side, and the dialogs that any screen may open.

#include "engine/core/EnumNames.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/dialogs/LoadingBar.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/dialogs/NetErrorDialog.h"
#include "lobby/dialogs/ToastDialog.h"
#include "playtest/driver/Playbook.h"

namespace {

// The layer that the widget sheet and the dialogs of this subject share, so that they cover
// whatever screen is open at the time.
constexpr int kOverEveryScreen = 9;

void AddKitHeader(Node& sheet) {
    kit::Badge(sheet, "Level", {-320, 610}, 64, kit::Hue::Blue, "12");
    kit::Pill(sheet, "Gold", {-150, 610}, 190, "gold", "2840");
    // Nine digits in a pill as wide as the one that holds four, to show how a long amount fits.
    kit::Pill(sheet, "Diamonds", {70, 610}, 190, "diamond", "123456789");
    kit::IconButton(sheet, "Help", {230, 610}, "help", kit::kTool.Coloured(kit::Hue::Blue));
    kit::RedDot(kit::IconButton(sheet, "Menu", {316, 610}, "menu").node, "Dot", {30, 30});
}

// Everything here except the tray itself is placed relative to its parent: the card and the well
// to the tray, and their contents to them in turn.
void AddKitTray(Node& sheet) {
    Node& tray = kit::Tray(sheet, "Tray", {0, 320}, {700, 360}).node;
    kit::Ribbon(tray, {0, 176}, 440, "Daily deals", kit::Hue::Purple);
    Node& card = kit::Card(tray, "Card", {-230, -18}, {190, 270}).node;
    kit::Rays(card, {0, 40}, 240);
    kit::Icon(card, "Chest", {0, 40}, {"ItemAtlas", "3"}, 150);
    kit::PriceButton(card, "Buy", {0, -84}, kit::kConfirm.Sized({160, 66}), "diamond").price.SetText("480");
    Node& well = kit::Well(tray, "Well", {104, 46}, {440, 140}).node;
    kit::Label(well, "Name", {-200, 42}, 400, "Epic chest", kit::kNote.Left());
    kit::Paragraph(well, "About", {0, -20}, {400, 84}, "Holds gold and dice of several kinds, one of them epic.",
                   kit::kBody.Left());
    const auto bar = kit::Bar(tray, "Bar", {104, -66}, {440, 40}, kit::Hue::Teal);
    // Matches the text on the bar, as 28 of 40 is 0.7. The two are set separately, so a change to
    // one needs the other.
    bar.slider.SetValue(0.7f);
    bar.label.SetText("28/40");
    // A fill of about 6 units, much narrower than the bar is high, to show how the bar draws a
    // value close to empty.
    kit::Bar(tray, "Sliver", {-10, -122}, {212, 28}, kit::Hue::Yellow).slider.SetValue(0.03f);
    kit::Amount(tray, "Trophies", {220, -122}, "trophy", "412", kit::kHeading.Tinted(kit::kGold));
}

void AddKitButtons(Node& sheet) {
    for (const kit::Hue hue : EnumValues<kit::Hue>()) {
        // Lays the hues out four to a row by their numeric value. A hue of value 5 gets column 1
        // and row 1, and so lands at -264 + 176 = -88 and 80 - 84 = -4. A new hue takes the next
        // cell by itself, but more rows come closer to the battle button below.
        const Vec2 cell(ToInt(hue) % 4, ToInt(hue) / 4);
        const std::string name(EnumName(hue));
        kit::Button(sheet, name, Vec2{-264, 80} + cell * Vec2{176, -84}, {hue, {166, 76}}, name);
    }
    kit::Button(sheet, "Battle", {-178, -210}, kit::kPrimary, "swords", "Battle");
    kit::PriceButton(sheet, "Upgrade", {178, -210}, kit::kPrimary.Coloured(kit::Hue::Green), "gold", "Upgrade")
        .price.SetText("200");
    kit::Hand(sheet, "Hand", {60, -160});
}

void ShowKit(GameSession& session) {
    Node& sheet = kit::Screen(DialogRoot::LayerNode(kOverEveryScreen).AddChild("KitSheet"));
    AddKitHeader(sheet);
    AddKitTray(sheet);
    AddKitButtons(sheet);
    kit::TextField(sheet, "Empty", {-178, -340}, 340, "Your name");
    kit::TextField(sheet, "Typed", {178, -340}, 340, "Your name");
    Node& list = *kit::ScrollList(sheet, "List", {0, -525}, {700, 250}, 12).content;
    // Three rows of 92 make 276 units, more than the 250 of the list, so the sheet also shows how
    // content that overflows is cut off.
    for (const char* icon : {"tasks", "calendar", "gift"}) {
        Node& row = kit::Card(list, "Row", {}, {690, 92}).node;
        kit::Icon(row, "Icon", {-290, 3}, icon, 64);
        kit::Label(row, "Name", {-240, 3}, 380, "Merge 50 dice in one battle", kit::kBody.Left());
        kit::Button(row, "Go", {255, 3}, kit::kNeutral.Sized({140, 62}), "Go");
    }
    // Tapping by node name puts the focus into the second field, so the text goes there while the
    // first one keeps showing its hint.
    session.Tap("Typed");
    session.Type("QuietOtter");
    session.Wait(0.2);
}

void ShowMessageBox(GameSession& session) {
    // Uses the type with both buttons, so that the picture shows the pair.
    DialogManager::Open<MessageBoxDialog>(kOverEveryScreen)
        ->ShowMessage("Spend 60 diamonds on 1000 gold?", MessageBoxDialog::BtnType::OKCANCEL);
    session.Wait(0.5);
}

void ShowLoading(GameSession& session, bool isCoop) {
    auto* dialog = DialogManager::Open<LoadingDialog>(kOverEveryScreen);
    dialog->ShowLook(isCoop);
    // A fixed value partway, as no real loading moves the bar here.
    dialog->loadingBar->SetValue(0.64f);
    session.Wait(0.3);
}

// The blocker is opened first, so that the toast appears while it is already up. The wait has to
// be short enough for the toast to be still on screen.
void ShowToastOverBlocker(GameSession& session) {
    DialogManager::Open<Loading2Dialog>(kOverEveryScreen)->ShowLoadingImage(true);
    ToastDialog::ShowToast("Only dice of the same kind and pips can merge", ToastDialog::kRefusal);
    session.Wait(1.2);
}

}  // namespace

// ShowLoading takes a second argument, so two small lambdas bind it and give one stop to each
// look.
void AddKitSubject(Playbook& book) {
    book.AddStops({
        {"kit-widgets", ShowKit},
        {"kit-message-box", ShowMessageBox},
        {"kit-no-network", [](GameSession&) { NetErrorDialog::Show(nullptr); }},
        {"kit-loading-duel", [](GameSession& session) { ShowLoading(session, false); }},
        {"kit-loading-coop", [](GameSession& session) { ShowLoading(session, true); }},
        {"kit-toast-and-blocker", ShowToastOverBlocker},
    });
}
