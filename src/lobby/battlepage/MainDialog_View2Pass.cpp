// The battle page's pass track: two rows of gifts along the trophy scale, and the bar that runs between them.

#include <cmath>
#include <ranges>
#include <utility>

#include "app/config/ConfigHelper.h"
#include "app/config/Global.h"
#include "app/records/PlayerData.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/window/Screen.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/pass/PassRewardNode.h"

namespace {

void GrowTrophyBar(Node& bar, int width) {
    constexpr float kSeconds = 1;
    // A new trophy count may arrive while the bar still grows; the old tween would pull it towards
    // the former width.
    Tweens::Kill(bar);
    Tweens::Resize(bar, {width, bar.SizeDelta().y}, kSeconds);
}

}  // namespace

void MainDialog_View2::ShowPassReward() {
    // MoveToMiddle scrolls to the first entry of this list, so entries from an earlier pass must
    // not stay in front.
    Global::availableNodes.clear();
    passRewardList = ConfigHelper::GetConfig<PassRewardBean>();
    giftBeanList = ConfigHelper::GetConfig<GiftBean>();
    for (int idx = 0; idx < std::ssize(passRewardList); ++idx) {
        ShowPassNode(idx, true);
        ShowPassNode(idx, false);
    }
}

// Searches from the back, so the last of several gifts with the same ID wins. The pointer leads
// into the configuration list and is not owned by the caller; an unknown ID gives null, and
// ShowPassNode then leaves that place alone.
const GiftBean* MainDialog_View2::GetGiftBean(int id) const {
    const auto fromLast = std::views::reverse(giftBeanList);
    const auto gift = std::ranges::find(fromLast, id, &GiftBean::ID);
    return gift == fromLast.end() ? nullptr : &*gift;
}

void MainDialog_View2::SetGrail() {
    constexpr float kMarkerInset = 5, kFirstMoveDelay = 0.2f;
    const UserInfo& user = PlayerData::userInfo();
    const int reach = CalcWidthByGrail(user.Grail), record = CalcWidthByGrail(user.MaxGrail);
    maxGrail->SetActive(user.Grail < user.MaxGrail);
    GrowTrophyBar(*rectGrail, reach);
    GrowTrophyBar(*rectMaxGrail, record);

    Node& marker = imgProgress->node;
    // Keeps the marker inside the bar's end: for a reach of 500 and a marker 40 wide, it sits at
    // 500 - 20 - 5 = 475.
    marker.SetLocalPosition({static_cast<float>(reach) - marker.Size().x / 2 - kMarkerInset, marker.LocalPosition().y});
    maxGrail->SetLocalPosition({record, maxGrail->LocalPosition().y});
    txtCurGrail->SetText(std::to_string(user.Grail));
    txtMaxGrail->SetText(std::to_string(user.MaxGrail));

    // The exchange yields true just once, so the first scroll waits 0.2 s and later ones start at
    // once.
    if (!std::exchange(isFistMove, false)) return MoveToMiddle();
    Delay(*this, kFirstMoveDelay).Do({this, &MainDialog_View2::MoveToMiddle}).Execute();
}

// Finds the step that the trophies fall in and interpolates within it. With nodes at 100 and 200,
// 150 trophies give ceil(137.5) + 275 + 109 = 522, and 300 give 550 + 275 + 109 = 934. The
// thresholds must rise strictly from above zero, since the gap between neighbours is the divisor.
int MainDialog_View2::CalcWidthByGrail(int grail) const {
    if (passRewardList.empty()) return 0;
    // Beyond the last node the scale runs on at the pace of the last step.
    int next = 0;
    while (next + 1 < std::ssize(passRewardList) && passRewardList[next].Grail <= grail) ++next;
    const int from = next == 0 ? 0 : passRewardList[next - 1].Grail;
    const float share = static_cast<float>(grail - from) / static_cast<float>(passRewardList[next].Grail - from);
    return static_cast<int>(std::ceil(share * kPassStep)) + next * kPassStep + kPassOrigin;
}

void MainDialog_View2::MoveToMiddle() {
    constexpr float kSlideSeconds = 0.3f, kLeadIn = Screen::Size().x * 0.25f + 50;
    passSlide.Kill();
    if (Global::availableNodes.empty()) {
        const auto reach = static_cast<float>(CalcWidthByGrail(PlayerData::userInfo().Grail));
        // Leaves a quarter of the screen plus 50 in front of the trophies' point; the clamp holds
        // the strip at its ends.
        return passScroll->SetHorizontalPosition(Clamp01((reach - kLeadIn) / kPassTravel));
    }
    // Leftover scrolling would work against the slide.
    passScroll->StopMovement();
    const float firstGift = Global::availableNodes.front()->node.LocalPosition().x;
    passSlide = Tweens::MoveLocalX(*passNodeContent, -firstGift, kSlideSeconds);
}

void MainDialog_View2::ShowPassNode(int idx, bool isNormal) {
    const PassRewardBean& row = passRewardList[idx];
    const GiftBean* gift = GetGiftBean(isNormal ? row.GiftID1 : row.GiftID2);
    if (!gift) return;

    Node& parent = isNormal ? *contentNormalNode : *contentVipNode;
    const std::string name = std::to_string(idx);
    Node* item = parent.Find(name);
    // Nodes are named by index, so a refresh finds and reuses them. The first stands at 109 + 275
    // = 384, the very width that CalcWidthByGrail gives for its threshold.
    if (!item) item = &parent.BuildChild(name, nodeItem).SetLocalPosition({kPassOrigin + (idx + 1) * kPassStep, 0});
    item->Require<PassRewardNode>().SetNode(idx, *gift, isNormal, isNormal ? &row : nullptr);
}
