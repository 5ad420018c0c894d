#include "app/records/ShopInfo.h"

#include "app/records/RecordRules.h"

// An offer that this version cannot show or sell would fail the shop every time it opens.
void ShopInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    RecordRules::CheckShopCells(dailyShopCells, check);
    ReportMended(check);
}
