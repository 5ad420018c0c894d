/*
 * Builds the node trees of four pop-up dialogs in code and registers a builder for each. A builder
 * adds the dialog component to the root, lays out a panel with the kit's helpers, and stores the
 * buttons, texts and nodes that the dialog's methods will work with in its fields. Texts built
 * with {} get their words later, as the player's name does in UserInfoDialog::RefreshName. The
 * level road is only laid out in part, since UserInfoDialog::ShowRoad adds the marks and sets the
 * final widths.
 */
#include "lobby/settings/templates/SettingsTemplates.h"

#include "app/records/AccountInfo.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/settings/ChangeNameDialog.h"
#include "lobby/settings/CoverHintDialog.h"
#include "lobby/settings/SettingDialog.h"
#include "lobby/settings/SettingSwitchBtn.h"
#include "lobby/settings/UserInfoDialog.h"
#include "lobby/shell/templates/ShellTemplates.h"

namespace {

// Adds the component before any content is built, so that the builder has fields to fill, and
// turns on both the opening and the closing animation.
template <class T>
T& AddPopUp(Node& root) {
    T& dialog = root.Add<T>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    return dialog;
}

// `side` is 1 for a knob at the right, and -1 for one at the left.
Node& AddSwitchFace(Node& track, std::string name, float side, kit::Hue hue, TextId word) {
    // Both faces fill the whole track and lie on top of each other, so just one may be active at a
    // time. The groove's own label is hidden because the word has to sit off centre, across from
    // the knob: side 1 puts the word at -26 and the knob at 46, side -1 puts them at 26 and -46.
    const auto groove = kit::Groove(track, std::move(name), {}, track.Size(), hue);
    groove.label.node.SetActive(false);
    kit::Label(groove.node, "Word", {-26 * side, 2}, 70, word, kit::kBody.Sized(26));
    kit::Badge(groove.node, "Knob", {46 * side, 1}, 66, kit::Hue::White);
    return groove.node;
}

SettingSwitchBtn& AddSwitch(Node& panel, std::string name, float y, kit::Art icon, TextId label) {
    Node& row = kit::Well(panel, name + "Row", {0, y}, {560, 96}).node;
    kit::Icon(row, "Icon", {-226, 0}, icon, 58);
    kit::Label(row, "Label", {-178, 0}, 250, label, kit::kHeading.Left());
    // The switch component, its button and both faces share this track. Neither face is hidden
    // here; SettingSwitchBtn::Init does that through CheckState once it is given the starting
    // state.
    Node& track = row.AddChild(std::move(name), {180, 0}, {152, 60});
    auto& toggle = track.Add<SettingSwitchBtn>();
    toggle.switchBtn = kit::Tappable(track);
    toggle.onImg = AddSwitchFace(track, "onImg", 1, kit::Hue::Green, TextId::SwitchOn);
    toggle.offImg = AddSwitchFace(track, "offImg", -1, kit::Hue::Grey, TextId::SwitchOff);
    return toggle;
}

void AddAccountSection(SettingDialog& dialog, Node& panel) {
    Node& account = kit::Well(panel, "Account", {0, -80}, {560, 300}).node;
    kit::Icon(account, "Mascot", {-186, 66}, "mascot_green", 150).node.Add<kit::Bob>(Vec2{0, 6});
    kit::Label(account, "IdLabel", {-96, 108}, 130, TextId::PlayerId, kit::kNote.Left());
    dialog.playerIdText = kit::Label(account, "playerIdText", {40, 108}, 220, {}, kit::kBody.Tinted(kit::kGold).Left());
    dialog.linkNoteText =
        kit::Paragraph(account, "Note", {80, 38}, {352, 76}, TextId::LinkAccountNote, kit::kBody.Sized(24).Left());

    dialog.facebookBtn = kit::Button(account, "facebookBtn", {0, -78}, kit::kConfirm.Sized({420, 96}), "shield", {});
    // The dialog keeps the button's own image and label too, so that its look can change without
    // building it again.
    dialog.imgFacebook = dialog.facebookBtn->image;
    dialog.facebookText = kit::LabelOf(*dialog.facebookBtn);
    // Hangs from the button, so it moves and hides with it. At {200, 36} on a face of 420 by 96 it
    // sits by the upper right corner, {210, 48}.
    dialog.loginFlag = kit::Icon(dialog.facebookBtn->node, "loginFlag", {200, 36}, "tick", 60).node;
}

void BuildSettingDialog(Node& root) {
    auto& dialog = AddPopUp<SettingDialog>(root);
    Node& panel = kit::Panel(root, {640, 760}, TextId::SettingsTitle, kit::Hue::Blue);
    dialog.closeBtn = kit::CloseButton(panel, "closeBtn");
    dialog.backBtns = {dialog.closeBtn};
    dialog.musicBtn = AddSwitch(panel, "musicBtn", 246, "music", TextId::MusicSetting);
    dialog.soundBtn = AddSwitch(panel, "soundBtn", 136, "sound", TextId::SoundSetting);
    AddAccountSection(dialog, panel);

    // Three buttons 180 wide at -190, 0 and 190 leave gaps of 10 and span -280 to 280, the same
    // 560 as the wells above.
    constexpr kit::ButtonStyle kLink = kit::kCancel.Sized({180, 70});
    dialog.privacyPolicyBtn = kit::Button(panel, "privacyPolicyBtn", {-190, -292}, kLink, TextId::PrivacyPolicy);
    dialog.termsServiceBtn = kit::Button(panel, "termsServiceBtn", {0, -292}, kLink, TextId::TermsOfService);
    dialog.chestDetailsBtn = kit::Button(panel, "chestDetailsBtn", {190, -292}, kLink, TextId::ChestOdds);
}

void BuildCoverHintDialog(Node& root) {
    auto& dialog = AddPopUp<CoverHintDialog>(root);
    Node& panel = kit::Panel(root, {620, 580}, TextId::CoverTitle, kit::Hue::Red);
    dialog.btnClose = kit::CloseButton(panel);
    // Holds the close button alone; btnCancel is not part of it.
    dialog.backBtns = {dialog.btnClose};
    kit::Glow(panel, {0, 146}, 240, kit::kGold.WithAlpha(0.3f));
    kit::Icon(panel, "Warning", {0, 146}, "warning", 120).node.Add<kit::Pulse>();
    kit::Paragraph(panel, {0, -16}, TextId::CoverQuestion);
    dialog.btnCancel = kit::Button(panel, "btnCancel", {-141, -188}, kit::kCancel, TextId::Cancel);
    dialog.btnConfirm = kit::Button(panel, "btnConfirm", {141, -188}, kit::kDanger, TextId::CoverConfirm);
}

// Carries the pieces of a rename button back to the builder that asked for it. The members are
// references, so the struct owns nothing and is only good while the nodes live.
struct RenameButtonParts {
    Button& button;
    Node& free;
    Node& cost;
};

RenameButtonParts AddRenameButton(Node& parent, std::string name, Vec2 position, Vec2 size) {
    const auto parts =
        kit::PriceButton(parent, std::move(name), position, kit::kConfirm.Sized(size), "diamond", TextId::Rename);
    // Taken from the dialog's own constant, so the price shown on both rename buttons can't drift
    // from it.
    parts.price.SetText(std::to_string(ChangeNameDialog::kPrice));
    // The price text's parent serves as the cost node, so switching it off hides the price and
    // whatever shares that node. The free label hangs from the button instead, at the same spot
    // and text size, and stays visible when the cost is hidden. Neither is hidden here; for the
    // profile, UserInfoDialog::RefreshName picks one.
    Node& cost = *parts.price.node.Parent();
    Text& free = kit::Label(parts.button.node, "Free", cost.AnchoredPosition(), size.x - 40, TextId::FreeOffer,
                            {parts.price.size, kit::kGold});
    return {parts.button, free.node, cost};
}

void AddNamePlate(UserInfoDialog& dialog, Node& panel) {
    Node& plate = kit::Well(panel, "NamePlate", {0, 280}, {620, 160}).node;
    kit::Icon(plate, "Mascot", {-228, 4}, "mascot_happy", 150).node.Add<kit::Bob>(Vec2{0, 6});
    kit::Label(plate, "Label", {-146, 30}, 240, TextId::ProfileName, kit::kNote.Left());
    dialog.txtName = kit::HoldsNames(kit::Label(plate, "txtName", {-146, -14}, 262, {}, kit::kHeading.Left()));
    const auto rename = AddRenameButton(plate, "btnChange", {210, 0}, {168, 108});
    dialog.btnChange = rename.button;
    dialog.objectFree = rename.free;
    dialog.objectCost = rename.cost;
    dialog.objectRedDot = kit::RedDot(rename.button.node, "objectRedDot", {76, 46}).node;
}

void AddLevelRoad(UserInfoDialog& dialog, Node& panel) {
    constexpr float kPitch = UserInfoDialog::kLevelPitch, kMargin = UserInfoDialog::kRoadMargin;
    constexpr Vec2 kLeftEdge{0, 0.5f};
    Node& well = kit::Well(panel, "Road", {0, 54}, {620, 264}).node;
    dialog.scrlView = kit::HorizontalScroll(well, "scrlView", {}, {608, 256}, 0);
    Node& road = *dialog.scrlView->content;

    // The width of one pitch is only a start, as ShowRoad sets the real one. Anchor and pivot are
    // both on the left edge so that the bar then grows to the right and its beginning stays at the
    // margin.
    const auto bar = kit::Bar(road, "grailSld", {kMargin, 30}, {kPitch, 28}, kit::Hue::Yellow);
    bar.slider.node.SetAnchor(kLeftEdge).SetPivot(kLeftEdge);
    dialog.grailSld = bar.slider;
    const auto marker = kit::Pill(*bar.slider.FillRect(), "Trophies", {0, 54}, 150, "trophy");
    // Anchored to the right end of the fill, so the trophy count travels with the bar's value and
    // needs no positioning of its own.
    marker.node.SetAnchor({1, 0.5f});
    dialog.grailNumTxt = marker.text;

    // Half a pitch in, so that a tile's centre falls on a level's point of the bar. The first tile
    // runs from 76.15 to 211.15 and its centre is at 143.65, which is the margin of 8.65 plus one
    // pitch of 135, just where the bar ends for a player who has exactly reached level 1.
    dialog.itemsGrid = road.AddChild("itemsGrid", {kMargin + kPitch / 2, -54}, {0, 130});
    dialog.itemsGrid->SetAnchor(kLeftEdge).SetPivot(kLeftEdge).Add<RowLayout>();
    dialog.itemPfb = [](Node& root) {
        AddPlayerLvGrailView(root);
        // The tile must be as wide as the pitch, or the marks would drift away from the bar level
        // by level.
        root.SetSize({kPitch, 130});
        kit::Picture(root, "Milestone", {0, 84}, "solid", {4, 22}, kit::kInk.WithAlpha(0.7f));
    };
}

// Gives the value's label.
Text& AddStatTile(Node& grid, std::string name, kit::Art icon, TextId label) {
    // The size comes from the grid's layout, so the GridLayout must be on the grid before the
    // first tile is added.
    Node& tile = kit::Card(grid, std::move(name), {}, grid.Require<GridLayout>().cellSize).node;
    kit::Label(tile, "Label", {0, 32}, 176, label, kit::kSmall.Tinted(kit::kLilac));
    return kit::Amount(tile, "Value", {0, -14}, icon, {}, kit::kHeading).text;
}

void BuildUserInfoDialog(Node& root) {
    auto& dialog = AddPopUp<UserInfoDialog>(root);
    Node& panel = kit::Panel(root, {690, 870}, {}, kit::Hue::Teal);
    // The panel gets no title of its own; RefreshName writes the nickname here as well as on the
    // name plate.
    dialog.nicknameTxt = kit::HoldsNames(kit::TitleOf(panel));
    dialog.closeBtn = kit::CloseButton(panel, "closeBtn");
    dialog.backBtns = {dialog.closeBtn};
    AddNamePlate(dialog, panel);
    AddLevelRoad(dialog, panel);

    Node& stats = panel.AddChild("Record", {0, -238}, {620, 276});
    // Three cells of 198 with two gaps of 12 take 618 of the 620 in width, and two rows of 132
    // with one gap take the full 276 in height. The five tiles leave the second row one short.
    stats.Add<GridLayout>(Vec2{198, 132}, Vec2{12, 12}, 3).alignsShortRow = true;
    dialog.winNumTxt = AddStatTile(stats, "Wins", "swords", TextId::ProfileWins);
    dialog.loseNumTxt = AddStatTile(stats, "Losses", "flag", TextId::ProfileLosses);
    dialog.winRateTxt = AddStatTile(stats, "WinRate", "star", TextId::ProfileWinRate);
    dialog.grailNumMaxEverTxt = AddStatTile(stats, "MostTrophies", "trophy", TextId::ProfileBestTrophies);
    dialog.diceNumTxt = AddStatTile(stats, "Dice", "die", TextId::ProfileDice);
}

void BuildChangeNameDialog(Node& root) {
    auto& dialog = AddPopUp<ChangeNameDialog>(root);
    Node& panel = kit::Panel(root, {620, 640}, TextId::RenameTitle, kit::Hue::Green);
    dialog.btnClose = kit::CloseButton(panel);
    dialog.backBtns = {dialog.btnClose};
    kit::Glow(panel, {0, 160}, 260, kit::kSky.WithAlpha(0.3f));
    kit::Icon(panel, "Mascot", {8, 164}, "mascot_happy", 180).node.Add<kit::Bob>();
    kit::Label(panel, "Prompt", {0, 40}, 540, TextId::RenamePrompt);

    dialog.inputField = kit::TextField(panel, "inputField", {-48, -50}, 440, TextId::RenamePlaceholder);
    // Uses the account record's own limit, so the field takes no more characters than a nickname
    // may have.
    dialog.inputField->characterLimit = AccountInfo::kLongestNickname;
    dialog.btnRandom = kit::IconButton(panel, "btnRandom", {228, -50}, "die", kit::kNeutral.Sized({86, 86}));
    // The same helper as on the profile, so here too the dialog gets a free label and a cost node
    // that share one place.
    const auto confirm = AddRenameButton(panel, "btnConfirm", {0, -200}, {300, 124});
    dialog.btnConfirm = confirm.button;
    dialog.free = confirm.free;
    dialog.charge = confirm.cost;
}

}  // namespace

// Ties each dialog type to the function that builds its tree. A new dialog in this group needs its
// own line here.
void RegisterSettingsTemplates() {
    DialogManager::Register<SettingDialog>(BuildSettingDialog);
    DialogManager::Register<CoverHintDialog>(BuildCoverHintDialog);
    DialogManager::Register<UserInfoDialog>(BuildUserInfoDialog);
    DialogManager::Register<ChangeNameDialog>(BuildChangeNameDialog);
}
