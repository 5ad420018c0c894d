/*
 * Builds a row for each configured day and scrolls the list to the player's place in it.
 */
#include "lobby/signin/SigninDialog.h"

#include <algorithm>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/LoginRewardBean.h"
#include "app/records/PlayerData.h"
#include "lobby/signin/SigninDialogItem.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

constexpr int kClaimedDaysInView = 3;
constexpr float kFarthestScroll = 833;

// With 5 days signed and nothing claimed today, day 5 is Collected, day 6 Current and day 7
// Locked. Once today's gift is claimed, no day is Current.
SigninDialogItem::State StateOfDay(int day) {
    using enum SigninDialogItem::State;
    const CounterInfo& counters = PlayerData::counterInfo();
    if (day <= counters.signinDays) return Collected;
    return day == counters.signinDays + 1 && !counters.todaySignined ? Current : Locked;
}

}  // namespace

void SigninDialog::OnStarted() {
    ButtonExtension::AddClick(*closeBtn, {this, &Dialog::Close});
    for (int day = 1; day <= ConfigHelper::GetConfigCount<LoginRewardBean>(); ++day) {
        Node& row = scrollContent->BuildChild("Day" + std::to_string(day), itemPrefab);
        row.Require<SigninDialogItem>().Init(day, StateOfDay(day));
    }
    // With 5 days signed this is 125 * (5 - 3) = 250, which leaves days 3 to 5 in view above day
    // 6. Below 3 days it is negative and is clamped to the top.
    const float scroll = kDayHeight * static_cast<float>(PlayerData::counterInfo().signinDays - kClaimedDaysInView);
    scrollContent->SetAnchoredPosition({0, std::clamp(scroll, 0.0f, kFarthestScroll)});
}
