/*
 * Builds the node trees of the shared dialogs in code, and registers each builder under a path or
 * a dialog type. A dialog's builder adds the component to the root, hangs the parts below it and
 * stores references to them in the component's fields, which the dialog's own code relies on.
 * Registration therefore has to come before the manager is asked for one of these dialogs. The two
 * loading looks share a builder and differ only in a small table.
 */
#include "lobby/dialogs/templates/DialogTemplates.h"

#include "engine/draw/Camera.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/SizeFitter.h"
#include "kit/Kit.h"
#include "lobby/dialogs/AnimationCurveObj.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/dialogs/LoadingBar.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/dialogs/NetErrorDialog.h"
#include "lobby/dialogs/ToastDialog.h"

namespace {

void BuildDialogRoot(Node& root) {
    root.Stretch().Add<DialogRoot>();
    root.AddChild("UICamera").Add<Camera>();
    Node& nodes = root.AddChild("Nodes").Stretch();
    for (int layer = 0; layer < DialogRoot::kLayerCount; ++layer) {
        Node& node = nodes.AddChild("Layer" + std::to_string(layer)).Stretch();
        // Each layer starts a block of kOrdersPerLayer orders, so layer 3 begins at three times
        // that number, after the whole block of layer 2.
        node.sorting = DialogRoot::SortingAt(layer * DialogRoot::kOrdersPerLayer);
    }
}

// Springs a little beyond its size and settles.
void BuildOpenCurve(Node& root) {
    // Each key is a time and a share of the change: 1.14 at 0.42 overshoots, 0.97 at 0.72 falls a
    // little short, and the last key lands on 1.
    root.Add<AnimationCurveObj>().curve = {{0, 0}, {0.18f, 0.78f}, {0.42f, 1.14f}, {0.72f, 0.97f}, {1, 1}};
}

// Takes a breath before it shrinks.
void BuildCloseCurve(Node& root) {
    // The -0.08 runs the change backwards at first: a scale going from 1 to 0 would reach 1.08
    // before it falls.
    root.Add<AnimationCurveObj>().curve = {{0, 0}, {0.3f, -0.08f}, {0.7f, 0.3f}, {1, 1}};
}

void BuildToastDialog(Node& root) {
    auto& toast = root.Add<ToastDialog>();
    toast.isDestroyOnClose = false;
    toast.letsBackKeyThrough = true;
    // Two nodes, because Content holds the place on the screen while moveRoot slides from -100 to
    // 0 inside it.
    toast.moveRoot = root.Stretch().AddChild("Content", {0, 120}).AddChild("moveRoot");
    toast.bgImg = kit::Picture(*toast.moveRoot, "bgImg", {}, "plate");
    // Stretches with moveRoot, the node that FitToText sizes, so the plate follows the message.
    toast.bgImg->node.Stretch({-34, -12}).SetAnchoredPosition({0, -3});
    toast.txtMsg = kit::Paragraph(*toast.moveRoot, "txtMsg", {}, {600, 300}, {}, kit::kBody.Sized(30));
}

void BuildMessageBoxDialog(Node& root) {
    auto& box = root.Add<MessageBoxDialog>();
    box.isPlayOpenAnimation = box.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {620, 610}, TextId::Notice, kit::Hue::Blue);
    box.txtTitle = kit::TitleOf(panel);
    box.btnClose = kit::CloseButton(panel);

    // Without buttons, the captain and his message move down to the middle.
    Node& column = panel.AddChild("Column", {0, -14});
    column.Add<ColumnLayout>(26.0f);
    Node& notice = column.AddChild("Notice", {}, {548, 370});
    kit::Glow(notice, {0, 80}, 320, kit::kSky.WithAlpha(0.35f));
    kit::Icon(notice, "Captain", {0, 82}, {"GuideAtlas", "captain_explain"}, 220).node.Add<kit::Bob>(Vec2{0, 5}, 1.6f);
    Node& sign = kit::Card(notice, "Sign", {0, -90}, {548, 190}).node;
    box.txtMsg = kit::Paragraph(sign, "txtMsg", {0, 4}, {500, 140}, {}, kit::kBody.Sized(30));

    Node& buttons = column.AddChild("Buttons");
    buttons.Add<RowLayout>(32.0f);
    // ShowMessage hides buttons by type, so the row has to fit itself to those that remain.
    buttons.Add<SizeFitter>();
    box.btnCancel = kit::Button(buttons, "btnCancel", {}, kit::kCancel, TextId::Cancel);
    box.btnOk = kit::Button(buttons, "btnOk", {}, kit::kConfirm, TextId::Ok);
    box.txtCancel = kit::LabelOf(*box.btnCancel);
    box.txtOk = kit::LabelOf(*box.btnOk);
    // OK answers the back key only where it is the box's one button.
    box.backBtns = {box.btnClose, box.btnCancel, box.btnOk};
}

void BuildNetErrorDialog(Node& root) {
    auto& dialog = root.Add<NetErrorDialog>();
    Node& panel = kit::Panel(root, {620, 560}, TextId::NoNetworkTitle, kit::Hue::Red);
    kit::Glow(panel, {0, 124}, 300, kit::kViolet.WithAlpha(0.35f));
    kit::Picture(panel, "Picture", {0, 124}, "offline").node.Add<kit::Pulse>();
    kit::Paragraph(panel, {0, -34}, TextId::NoNetworkBody);
    dialog.retryBtn = kit::Button(panel, "retryBtn", {0, -176}, kit::kConfirm, "refresh", TextId::Retry);
    // The back key counts as a retry, as the box has no other button.
    dialog.backBtns = {dialog.retryBtn};
}

void BuildLoading2Dialog(Node& root) {
    auto& dialog = root.Add<Loading2Dialog>();
    dialog.isDestroyOnClose = false;
    Node& content = kit::Overlay(root, kClear);
    dialog.loadingImg = kit::Picture(content, "loadingImg", {}, {}, kCanvasSize, kit::kShade.WithAlpha(0.6f)).node;
    kit::Spinner(*dialog.loadingImg, "Spinner", {});
    // The overlay is clear and the shade starts off, so the open dialog shows nothing until
    // loadingImg is switched on.
    dialog.loadingImg->SetActive(false);
}

// What differs between the duel and co-op looks. `name` becomes the name of the look's node,
// `light` tints the rays, and `left` and `right` name the pictures of the two mascots.
struct LoadingLook {
    const char* name;
    TextId title, tip;
    kit::Hue hue;
    Color light;
    const char* left;
    const char* right;
};

constexpr LoadingLook kDuelLook{
    "pvpCtner",  TextId::LoadingDuelTitle, TextId::LoadingDuelTip, kit::Hue::Orange, kit::kRose, "mascot_blue",
    "mascot_red"};
constexpr LoadingLook kCoopLook{"pveCtner", TextId::LoadingCoopTitle, TextId::LoadingCoopTip, kit::Hue::Teal,
                                kit::kAqua, "mascot_happy",           "mascot_green"};

// Builds one whole look under a node of its own, so that ShowLook can switch it with a single
// SetActive.
Node& AddLoadingLook(Node& content, const LoadingLook& style) {
    Node& look = content.AddChild(style.name);
    kit::Rays(look, {0, 130}, 1000, style.light.WithAlpha(0.7f));
    kit::Ribbon(look, {0, 430}, 480, style.title, style.hue);
    for (const float x : {-160.0f, 160.0f}) kit::Picture(look, "Shadow", {x, -22}, "glow", {320, 70}, kit::kInk);
    kit::Picture(look, "Left", {-140, 110}, style.left).node.Add<kit::Bob>(Vec2{0, 18}, 0.7f);
    // The x scale of -1 mirrors this mascot. Its bob takes 0.8 where the left one takes 0.7, which
    // keeps the two from moving in step.
    kit::Picture(look, "Right", {140, 110}, style.right).node.SetScale({-1, 1}).Add<kit::Bob>(Vec2{0, 18}, 0.8f);
    kit::Sparkles(look, {0, 150}, {680, 440});
    Node& tip = kit::Tray(look, "Tip", {0, -210}, {620, 150}).node;
    kit::Paragraph(tip, "Text", {}, {560, 120}, style.tip);
    return look;
}

void BuildLoadingDialog(Node& root) {
    auto& dialog = root.Add<LoadingDialog>();
    Node& content = kit::Screen(root);
    dialog.pvpCtner = AddLoadingLook(content, kDuelLook);
    dialog.pveCtner = AddLoadingLook(content, kCoopLook);
    // Both looks lie in the same place; this leaves the duel's showing until Loading picks by
    // battle type.
    dialog.ShowLook(false);
    dialog.loadingBar = AddLoadingBar(content, {0, -440});
    kit::Label(content, "Status", {0, -500}, 400, TextId::Loading, kit::kNote);
}

}  // namespace

LoadingBar& AddLoadingBar(Node& parent, Vec2 position, kit::Hue hue) {
    const auto groove = kit::Groove(parent, "loadingBar", position, {580, 48}, hue);
    auto& bar = groove.node.Add<LoadingBar>();
    bar.barBG = groove.track;
    bar.bar = groove.fill.node;
    bar.progressText = groove.label;
    // Any narrower, and the fill's round ends would be squashed.
    bar.minWidth = groove.track.Size().y;
    // Comes last, since a value can be drawn only when the parts and minWidth are in place.
    bar.SetValue(0);
    return bar;
}

void RegisterDialogTemplates() {
    Templates::Register(std::string(DialogRoot::kTemplatePath), BuildDialogRoot);
    Templates::Register(std::string(BaseDialog::kOpenCurvePath), BuildOpenCurve);
    Templates::Register(std::string(BaseDialog::kCloseCurvePath), BuildCloseCurve);
    DialogManager::Register<ToastDialog>(BuildToastDialog);
    DialogManager::Register<MessageBoxDialog>(BuildMessageBoxDialog);
    DialogManager::Register<NetErrorDialog>(BuildNetErrorDialog);
    DialogManager::Register<Loading2Dialog>(BuildLoading2Dialog);
    DialogManager::Register<LoadingDialog>(BuildLoadingDialog);
}
