/*
 * Fills the player's profile from the stored records. OnStarted draws the level road and the
 * battle figures once, while the name and the red dot also have refresh methods that run again on
 * events. The road's width and its scroll position are worked out here from the number of levels,
 * so they must agree with the spacing used when the dialog is built.
 */
#include "lobby/settings/UserInfoDialog.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "app/config/GameConfig.h"
#include "app/config/beans/PlayerLvDataBean.h"
#include "app/records/PlayerData.h"
#include "engine/draw/Text.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "framework/events/EventManager.h"
#include "kit/Labels.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/settings/ChangeNameDialog.h"
#include "lobby/shell/UIPlayerLvGrailView.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/UIPlayerLvView.h"

namespace {

// The road has a spare stretch before the first level and after the last.
float ShareOfRoad(std::span<const PlayerLvDataBean> levels, int trophies) {
    // The level counts from 1, so levels[level - 1] is the level reached and levels[level] the
    // next one. With 10 levels, level 3 at 200 trophies and level 4 at 300, a player with 250 has
    // covered 3.5 of 11 stretches. At the last level no fraction is added, which leaves the spare
    // stretch at the end empty.
    const int level = GameConfig::PlayerLvForGrailNum(trophies);
    auto stretches = static_cast<float>(level);
    if (level < std::ssize(levels)) {
        const int reached = levels[level - 1].grailNum;
        stretches += static_cast<float>(trophies - reached) / static_cast<float>(levels[level].grailNum - reached);
    }
    return stretches / static_cast<float>(levels.size() + 1);
}

void SetRoadWidth(Node& part, float width) {
    part.SetSize({width, part.Size().y});
}

void OpenRename() {
    constexpr int kProfileLayer = 1;
    // The flag must be set before the event goes out, because RefreshRedDot reads it when the
    // event arrives.
    PlayerData::counterInfo().isFreeChangeNameClick = true;
    EventManager::InvokeEvent(EventID::ON_FREE_CHANGE_CLICK);
    DialogManager::Open<ChangeNameDialog>(kProfileLayer);
}

}  // namespace

void UserInfoDialog::OnStarted() {
    ButtonExtension::AddClick(*closeBtn, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnChange, OpenRename);
    ShowRoad();
    ShowRecord();
    RefreshName();
    RefreshRedDot();
    // The calls above draw the first state; these events only bring later changes. OnDestroyed
    // must remove the same pairs.
    EventManager::AddEvent(EventID::CHANGE_NAME, this, &UserInfoDialog::RefreshName);
    EventManager::AddEvent(EventID::ON_FREE_CHANGE_CLICK, this, &UserInfoDialog::RefreshRedDot);
}

void UserInfoDialog::OnDestroyed() {
    EventManager::RemoveEvent(EventID::CHANGE_NAME, this, &UserInfoDialog::RefreshName);
    EventManager::RemoveEvent(EventID::ON_FREE_CHANGE_CLICK, this, &UserInfoDialog::RefreshRedDot);
    BaseDialog::OnDestroyed();
}

void UserInfoDialog::ShowRoad() {
    const auto levels = GameConfig::PlayerLvDataList();
    int level = 0;
    for (const PlayerLvDataBean& row : levels) {
        auto& mark = itemsGrid->BuildChild(fmt::format("Level{}", ++level), itemPfb).Require<UIPlayerLvGrailView>();
        mark.lvView->SetPlayerLv(level);
        mark.numTxt->SetText(std::to_string(row.grailNum));
    }

    const float length = static_cast<float>(levels.size() + 1) * kLevelPitch;
    Node& road = *scrlView->content;
    // One pitch shorter than the bar, which leaves exactly one pitch for each level's mark.
    SetRoadWidth(*itemsGrid, length - kLevelPitch);
    SetRoadWidth(grailSld->node, length);
    SetRoadWidth(road, length + 2 * kRoadMargin);

    const float share = ShareOfRoad(levels, PlayerData::userInfo().Grail);
    grailSld->SetValue(share);
    // Puts the end of the filled bar in the middle of the view. At 3.5 stretches it lies at 3.5 *
    // 135 + 8.65 = 481.15, so a view 608 wide scrolls by 177.15. A negative result becomes 0,
    // which keeps the road's start at the left edge.
    const float beyondMiddle = share * length + kRoadMargin - scrlView->node.Size().x / 2;
    road.SetAnchoredPosition({-std::max(beyondMiddle, 0.0f), road.AnchoredPosition().y});
}

void UserInfoDialog::ShowRecord() {
    const UserInfo& user = PlayerData::userInfo();
    // Widened before adding and multiplying, so large counts can't overflow an int. The division
    // drops the fraction: 2 wins and 1 loss give 66%.
    const int64_t battles = int64_t{user.winNum} + user.loseNum;
    grailNumTxt->SetText(std::to_string(user.Grail));
    winNumTxt->SetText(std::to_string(user.winNum));
    loseNumTxt->SetText(std::to_string(user.loseNum));
    winRateTxt->SetText(fmt::format("{}%", battles > 0 ? 100 * int64_t{user.winNum} / battles : 0));
    grailNumMaxEverTxt->SetText(std::to_string(user.MaxGrail));
    diceNumTxt->SetText(std::to_string(PlayerData::diceBagInfo().itemsHave.size()));
}

void UserInfoDialog::RefreshName() {
    kit::SetShortened(*txtName, PlayerData::accountInfo().nickname);
    kit::SetShortened(*nicknameTxt, PlayerData::accountInfo().nickname);
    objectFree->SetActive(ChangeNameDialog::IsFree());
    objectCost->SetActive(!ChangeNameDialog::IsFree());
}

void UserInfoDialog::RefreshRedDot() {
    objectRedDot->SetActive(!PlayerData::counterInfo().isFreeChangeNameClick);
}
