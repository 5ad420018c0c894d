/*
 * Dresses a reel's cell from its slotsID, which is a symbol's index for the prize cell and a
 * MonsterEnum value for the boss cell.
 */
#include "battle/board/slots/SlotsCell.h"

#include <array>

#include "app/language/MultiLanguageUtil.h"
#include "app/resources/TPAtlasManager.h"
#include "battle/lane/MonsterMoudule.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

std::string_view DiceSlotsSprite::GetSpriteName(int slotsID) {
    // The id is the index itself: 0 gives sl_icn_1 and 3 gives sl_icn_4. For an id outside that
    // range, at throws std::out_of_range.
    static constexpr std::array spriteNames = {"sl_icn_1", "sl_icn_2", "sl_icn_3", "sl_icn_4"};
    return spriteNames.at(slotsID);
}

void DiceSlotsCell::ConfigCellByData(SlotsCellData data) {
    img->sprite = TPAtlasManager::GetSprite("EffectsAtlas", DiceSlotsSprite::GetSpriteName(data.slotsID));
}

void RandomBossCell::ConfigCellByData(SlotsCellData data) {
    const MonsterTypeDataBean& boss = MonsterMoudule::TypeData(static_cast<MonsterEnum>(data.slotsID));
    iconImg->sprite = TPAtlasManager::GetSprite("VirusAtlas", boss.imgName + "_head");
    nameTxt->SetText(MultiLanguageUtil::Get(boss.nameIdx));
}
