/*
 * Writes the lower side's damage into a table, one row for each kind and a last one for the
 * totals. OnStarted hides the content, and RefreshUI does nothing without a downManager.
 */
#include "battle/screens/DPSView.h"

#include "battle/screens/DamageFigures.h"
#include "battle/stats/DPSModule.h"
#include "engine/core/EnumNames.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

void DPSView::OnStarted() {
    instance = this;
    content->SetActive(false);
}

void DPSView::RefreshUI() {
    const DPSManager* side = DPSModule::Instance().downManager;
    if (!side) return;
    size_t row = 0;
    const auto write = [&](std::string_view name, const BigInt& now, const BigInt& average, std::string_view total) {
        columen0Txt.at(row)->SetText(name);
        columen1Txt.at(row)->SetText(DamageFigures::Written(now));
        columen2Txt.at(row)->SetText(DamageFigures::Written(average));
        columen3Txt.at(row++)->SetText(total);
    };
    BigInt averageSum = 0;
    for (const DPSCell& kind : side->dps.dpsCellDic) {
        const DamageFigures figures(*side, kind);
        averageSum += figures.average;
        // The bar has to be sized before write, which moves row on. A share of 40 makes it 40
        // units wide.
        Node& bar = columen3Img.at(row)->node;
        bar.SetSize({static_cast<float>(figures.share), bar.Size().y});
        write(EnumName(kind.diceEnum), kind.curDPS, figures.average, figures.summary);
    }
    // By now row has passed the last kind.
    write("Total", side->dps.curDPS, averageSum, DamageFigures::Written(side->dps.totalDamage));
}
