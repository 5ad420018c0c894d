/*
 * Builds the task window and the task button out of kit parts, and wires the parts into the
 * components that will drive them. BuildTaskDialog adds the panel and its three groups; the
 * helpers above it create headings, cards and rewards and hand back what the caller still has to
 * store or fill. A card is given its size first, because its masks are measured from it.
 * RegisterTaskTemplates ties the builder to the TaskDialog type.
 */
#include "lobby/tasks/templates/TaskTemplates.h"

#include "engine/ui/LinearLayout.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/tasks/TaskButton.h"
#include "lobby/tasks/TaskDialog.h"
#include "lobby/tasks/TaskDialogDailyGiftGroup.h"
#include "lobby/tasks/TaskDialogDailyGiftItem.h"
#include "lobby/tasks/TaskDialogDailyTaskItem.h"
#include "lobby/tasks/TaskDialogGiftImgGroup.h"
#include "lobby/tasks/TaskDialogTaskGroup.h"

namespace {

constexpr float kTaskCardWidth = 656;
// The middle of the top edge. Parts anchored here keep their distance from the top whether the
// card is 248 high or 192.
constexpr Vec2 kTopEdge{0.5f, 1};

// Measured from the card, so 7 smaller each way: 649 by 241 on a daily card.
Image& AddFlashMask(Node& card) {
    return kit::Picture(card, "flashMaskImg", {}, "round", card.Size() - 7.0f);
}

Node& AddClaimedShade(Node& card) {
    return kit::Picture(card, "claimedMask", {}, "round", card.Size() - 4.0f, kit::kInk.WithAlpha(0.62f)).node;
}

// A group's own position is that of its heading.
Node& AddHeadedGroup(Node& panel, std::string name, float y, kit::Art icon, TextId heading) {
    Node& group = panel.AddChild(std::move(name), {0, y});
    kit::Icon(group, "Icon", {-300, 2}, icon, 46);
    kit::Label(group, "Heading", {-266, 0}, 340, heading, kit::kBody.Sized(30).Left());
    return group;
}

TaskDialogDailyGiftItem& AddLoginGift(Node& group, std::string name, float x) {
    Node& card = kit::Card(group, std::move(name), {x, -104}, {322, 148}, kit::Hue::Blue).node;
    auto& item = card.Add<TaskDialogDailyGiftItem>();
    item.button = kit::Tappable(card);
    item.flashMaskImg = AddFlashMask(card);
    // Hung under the mask rather than the card, so the sparkles follow the mask's node and hide
    // when it is switched off.
    kit::Sparkles(item.flashMaskImg->node, {0, 10}, {230, 90});
    kit::Glow(card, {0, 14}, 150, kWhite.WithAlpha(0.5f));
    item.giftImg = kit::Icon(card, "giftImg", {}, {}, 80);
    item.countText = kit::Label(card, "countText", {0, -42}, 200, {});
    item.claimedMask = AddClaimedShade(card);
    kit::Icon(*item.claimedMask, "Tick", {96, 4}, "tick", 76);
    return item;
}

// Gives the count's label.
Text& AddRewardAmount(Node& parent, std::string name, float x, kit::Art icon) {
    // Icon and count share a node of their own, so switching that one node shows or hides both.
    Node& amount = parent.AddChild(std::move(name), {x, 0});
    kit::Icon(amount, "Icon", {0, 12}, icon, 70);
    return kit::Label(amount, "Count", {0, -32}, 104, {}, kit::kBody.Sized(26));
}

TaskDialogGiftImgGroup& AddTaskReward(Node& card) {
    constexpr Vec2 kRewardAt{232, -64};
    // The glow belongs to the card, not to the root below, since SetGift hides all the root's
    // children.
    kit::Glow(card, kRewardAt, 130, kWhite.WithAlpha(0.3f)).node.SetAnchor(kTopEdge);
    Node& root = card.AddChild("giftImg", kRewardAt).SetAnchor(kTopEdge);
    auto& reward = root.Add<TaskDialogGiftImgGroup>();
    reward.boxBtn = kit::Tappable(kit::Icon(root, "boxBtn", {}, {}, 116).node);
    reward.diceBtn = kit::Tappable(kit::Icon(root, "diceBtn", {}, {}, 88).node);
    reward.coinCountText = AddRewardAmount(root, "coinGo", 0, "gold");
    // AddRewardAmount returns the label, whose parent is the node that holds the icon as well;
    // that is the one to switch.
    reward.coinGo = reward.coinCountText->node.Parent();
    reward.diamondCountText = AddRewardAmount(root, "diamondGo", 0, "diamond");
    reward.diamondGo = reward.diamondCountText->node.Parent();
    reward.boxPiecesCountText = AddRewardAmount(root, "boxPiecesGo", 0, "piece");
    reward.boxPiecesGo = reward.boxPiecesCountText->node.Parent();
    reward.coinDiamondGo = root.AddChild("coinDiamondGo");
    // The pair is centred at -23, not 0, which keeps it off the card's right edge: the diamonds'
    // label, 104 wide, ends at 232 + 30 + 52 = 314, and the card at 328.
    reward.cdCoinCountText = AddRewardAmount(*reward.coinDiamondGo, "Gold", -76, "gold");
    reward.cdDiamondCountText = AddRewardAmount(*reward.coinDiamondGo, "Diamonds", 30, "diamond");
    return reward;
}

void FillTaskCard(TaskDialogTaskItem& item, kit::Hue barHue) {
    constexpr float kBarHeight = 40;
    // 70 + 530 + 10 = 610, so a full bar of 600 stops 10 short of the groove's width.
    constexpr float kGrooveWidth = TaskDialogTaskItem::kBarStub + TaskDialogTaskItem::kBarTravel + kBarHeight / 4;
    Node& card = item.node;
    item.button = kit::Tappable(card);
    item.button->pressedScale = 0.98f;
    item.flashMaskImg = AddFlashMask(card);
    kit::Label(item.flashMaskImg->node, "Hint", {-278, -25}, 340, TextId::TapToClaim,
               kit::kSmall.Tinted(kit::kGold).Left())
        .node.SetAnchor(kTopEdge);

    // Position and size stay empty because SetTask sets them to suit the reward.
    item.infoText = kit::Paragraph(card, "infoText", {}, {}, {}, kit::kBody.Sized(26).Left());
    item.infoText->verticalAlign = VerticalAlign::Middle;
    item.infoText->lineSpacing = 1.15f;
    item.infoText->node.SetAnchor(kTopEdge);
    item.giftImg = AddTaskReward(card);

    const auto groove = kit::Groove(card, "Progress", {0, -142}, {kGrooveWidth, kBarHeight}, barHue);
    groove.node.SetAnchor(kTopEdge);
    item.barImg = groove.fill;
    item.progressText = groove.label;

    // A claimed card says so on the line where a complete one asks to be tapped, clear of its words and its reward.
    item.claimedMaskGo = AddClaimedShade(card);
    Node& claimed = kit::Amount(*item.claimedMaskGo, "Claimed", {-278, -25}, "tick", TextId::TaskClaimed,
                                kit::kSmall.Tinted(kit::kMint))
                        .node.SetAnchor(kTopEdge);
    claimed.Require<RowLayout>().alignment = {0, 0.5f};
}

// The card is 56 higher than the weekly one, which makes room for the two buttons under the bar.
TaskDialogDailyTaskItem& AddDailyTask(Node& group, std::string name, float y) {
    Image& card = kit::Card(group, std::move(name), {0, y}, {kTaskCardWidth, 248});
    auto& item = card.node.Add<TaskDialogDailyTaskItem>();
    item.bg = card;
    FillTaskCard(item, kit::Hue::Blue);
    item.refreshBtn =
        kit::Button(card.node, "refreshBtn", {-216, -78}, kit::kCancel.Sized({178, 60}), "refresh", TextId::SwapTask);
    item.moreTaskGo = card.node.AddChild("moreTaskGo", {160, -78});
    item.videoBtn = kit::Button(*item.moreTaskGo, "videoBtn", {}, kit::kNeutral.Sized({290, 60}), "video", {});
    item.moreTaskText = kit::LabelOf(*item.videoBtn);
    return item;
}

// `Group` must have a `nextFreshTimeText`. Its `items` stay empty here, and the caller has to add
// them.
template <class Group>
Group& AddTaskGroup(Node& panel, std::string name, float y, kit::Art icon, TextId heading) {
    Node& node = AddHeadedGroup(panel, std::move(name), y, icon, heading);
    auto& group = node.Add<Group>();
    const auto clock = kit::Pill(node, "NextFresh", {232, 2}, 200, "clock");
    clock.node.SetScale(0.86f);
    group.nextFreshTimeText = clock.text;
    return group;
}

void BuildTaskDialog(Node& root) {
    auto& dialog = root.Add<TaskDialog>();
    dialog.isPlayOpenAnimation = dialog.isPlayCloseAnimation = true;
    Node& panel = kit::Panel(root, {716, 1170}, TextId::TasksTitle, kit::Hue::Purple);
    dialog.closeBtn = kit::CloseButton(panel, "closeBtn");
    dialog.backBtns = {dialog.closeBtn};

    Node& gifts = AddHeadedGroup(panel, "dailyGiftGroup", 494, "gift", TextId::LoginGifts);
    dialog.dailyGiftGroup = gifts.Add<TaskDialogDailyGiftGroup>();
    // Cards 322 wide, centred at -167 and 167, leave a gap of 12 and span 656, the width of a task
    // card.
    dialog.dailyGiftGroup->items = {AddLoginGift(gifts, "Gift1", -167), AddLoginGift(gifts, "Gift2", 167)};

    auto& daily = AddTaskGroup<TaskDialogDailyTaskGroup>(panel, "dailyTaskGroup", 274, "tasks", TextId::DailyTasks);
    // The centres are 258 apart for cards 248 high, a gap of 10. Fresh gives the first task to the
    // first card.
    daily.items = {AddDailyTask(daily.node, "Daily1", -154), AddDailyTask(daily.node, "Daily2", -412)};
    dialog.dailyTaskGroup = daily;

    auto& week = AddTaskGroup<TaskDialogWeekTaskGroup>(panel, "weekTaskGroup", -304, "calendar", TextId::WeeklyTask);
    Node& card = kit::Card(week.node, "Weekly", {0, -126}, {kTaskCardWidth, 192}, kit::Hue::Purple).node;
    week.items = {card.Add<TaskDialogWeekTaskItem>()};
    FillTaskCard(*week.items.front(), kit::Hue::Yellow);
    dialog.weekTaskGroup = week;
}

}  // namespace

void AddTaskButton(Node& parent, Vec2 position, Vec2 size, Node& piecesBox) {
    Button& face = kit::Button(parent, "taskBtn", position, {kit::Hue::Indigo, size}, "tasks", TextId::TasksTitle);
    auto& button = face.node.Add<TaskButton>();
    button.button = face;
    button.bgImg = face.image;
    button.piecesBox = piecesBox;
    // Half the size is the top right corner, and 12 less pulls the badge in: on a 200 by 120
    // button it sits at 88, 48.
    const auto badge = kit::Badge(face.node, "redPoint", size / 2.0f - 12.0f, 46, kit::Hue::Red);
    badge.node.Add<kit::Pulse>(0.12f);
    badge.node.SetActive(false);
    button.redPoint = badge.node;
    button.rewardCountText = badge.text;
}

void RegisterTaskTemplates() {
    DialogManager::Register<TaskDialog>(BuildTaskDialog);
}
