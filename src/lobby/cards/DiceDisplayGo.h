#pragma once

#include <string_view>

#include "app/dice/DiceItem.h"
#include "app/dice/DiceModule.h"
#include "framework/pools/PoolHelper.h"
#include "kit/Kit.h"

enum class DiceDisPlayEnum { Normal, Piece, InField, DragToInField, Lock, UnLock, DiceTip, DiceInfo };

// A die of the collection as a card.
// TODO(cards): the card itself.
class DiceDisplayGo : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "DiceDisplayGo";

    static DiceDisplayGo& Pop() {
        const auto build = [](Node& root) {
            root.SetSize({110, 110}).Add<DiceDisplayGo>();
            root.Add<Image>();
        };
        return MonoPool<DiceDisplayGo>::Instance().Init("DiceDisPlayGo", Template(build)).Pop("DiceDisPlayGo");
    }

    void SetDisPlayDice(Node& root, DiceItem& diceItem, DiceDisPlayEnum) {
        node.SetParent(root);
        node.Require<Image>().sprite = DiceModule::Instance().GetSpriteOfDice(diceItem.type);
        node.SetActive(true);
    }
};
