#pragma once

#include "app/config/SlotsCellData.h"
#include "engine/scene/Node.h"

class Image;
class Text;

// One face of a slot reel.
class SlotsCell : public Component {
public:
    virtual void ConfigCellByData(SlotsCellData) {}
};

// A prize of the Slots die.
class DiceSlotsCell : public SlotsCell {
public:
    Ref<Image> img;

    void ConfigCellByData(SlotsCellData data) override;
};

// A boss, with its name.
class RandomBossCell : public SlotsCell {
public:
    Ref<Image> iconImg;
    Ref<Text> nameTxt;

    void ConfigCellByData(SlotsCellData data) override;
};

namespace DiceSlotsSprite {

// The symbol of a DiceSlotsType in "EffectsAtlas".
std::string_view GetSpriteName(int slotsID);

}  // namespace DiceSlotsSprite
