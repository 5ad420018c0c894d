/*
 * Keeps a live damage table for the lower side. OnStarted sets the pictures once and starts an
 * endless timer that calls RefreshUI; OnDestroyed must stop it, as it calls into this object. Each
 * refresh writes the rows in the order of dpsCellDic, sorts the totals, and lets SetProgressOrder
 * move the lines to match.
 */
#include "battle/screens/PracticeDPSView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/dice/DiceSpriteName.h"
#include "app/resources/TPAtlasManager.h"
#include "app/timers/TimerManager.h"
#include "battle/screens/DamageFigures.h"
#include "battle/stats/DPSModule.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/widgets/BetterSlider.h"

namespace {

constexpr std::string_view kRefreshTimer = "DPS_RefreshUI";

std::string PerSecond(const BigInt& damage) {
    return DamageFigures::Written(damage) + "/s";
}

}  // namespace

void PracticeDPSView::OnStarted() {
    instance = this;
    SetUI();
    TimerManager::Start(kRefreshTimer, {this, &PracticeDPSView::RefreshUI}, 0, 1, TimerManager::kEndless);
}

void PracticeDPSView::OnDestroyed() {
    TimerManager::Stop(kRefreshTimer);
}

void PracticeDPSView::SetUI() {
    const DPSManager* side = DPSModule::Instance().downManager;
    if (!side) return;
    for (size_t row = 0; const DPSCell& kind : side->dps.dpsCellDic) {
        const std::string prefix(DiceSpriteName::GetSpriteName(kind.diceEnum));
        column0Txt.at(row)->sprite = TPAtlasManager::GetSprite("HeroAtlas", prefix + "_body01");
        columnProgress.at(row++)->sprite = TPAtlasManager::GetSprite("PracticeAtlas", prefix + "_progress_bar");
    }
}

void PracticeDPSView::RefreshUI() {
    const DPSManager* side = DPSModule::Instance().downManager;
    if (!side) return;
    damageDic.clear();
    BigInt averageSum = 0;
    int row = 0;
    for (const DPSCell& kind : side->dps.dpsCellDic) {
        const DamageFigures figures(*side, kind);
        averageSum += figures.average;
        column1Txt.at(row)->SetText(PerSecond(kind.maxDPS));
        column2Txt.at(row)->SetText(PerSecond(figures.average));
        column3Txt.at(row)->SetText(figures.summary);
        betterSliders.at(row)->SetValue(static_cast<float>(figures.share) / 100);
        // The total is kept twice: damageDic still knows its row after damages has been sorted.
        // The at() calls throw if there are more kinds than kKinds.
        damageDic[row] = damages.at(row) = kind.totalDamage;
        ++row;
    }
    std::ranges::sort(damages, [](const BigInt& a, const BigInt& b) { return a > b; });
    SetProgressOrder();

    // The loop has left row just after the last kind, which is the totals row.
    column1Txt.at(row)->SetText(PerSecond(side->dps.GetMaxSum()));
    column2Txt.at(row)->SetText(PerSecond(averageSum));
    column3Txt.at(row)->SetText(DamageFigures::Written(side->dps.totalDamage));
}

// A line that moves shifts those already placed, so a big upset takes another refresh to settle.
void PracticeDPSView::SetProgressOrder() {
    for (const auto& [row, total] : damageDic) {
        for (int place = 0; place < kKinds; ++place) {
            // Places are found by value, so equal totals match several. When all are 0, each line
            // in turn ends at the last place, which leaves them in row order.
            if (damages[place] == total) lines[row]->SetSiblingIndex(place);
        }
    }
}
