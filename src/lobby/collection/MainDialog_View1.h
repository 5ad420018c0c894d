#pragma once

#include <array>
#include <vector>

#include "app/dice/DiceGroup.h"
#include "app/enums/RareEnum.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/pools/Lease.h"

class Button;
class DiceDisplayGo;
class DisPlayDiceDragMove;
class DisPlayDiceTip;
class ScrollView;
class ToggleMenu;

// The lobby's collection page: the three decks above every kind of dice, by rarity. The player is either browsing, or
// placing a chosen die, which a tap or a drop on a die of the deck puts in that one's place.
class MainDialog_View1 : public Component {
public:
    struct OrderDice {
        bool isUnLock = false;
        Lease<DiceDisplayGo> item;
    };

    static inline Ref<MainDialog_View1> Instance;

    // The heading's tabs, and the decks'.
    Ref<ToggleMenu> toggleMenu1, toggleMenu2;
    // The parents of the deck's cards, of the owned and the missing dice, and of the die being placed.
    Ref<Node> diceItemRoot, UnlockRoot, LockRoot, dragDiceItemRoot;
    Ref<Node> lockedHeading;
    Ref<DisPlayDiceTip> disPlayTip;
    // The last panel shows while placing, the others while browsing.
    std::array<Ref<Node>, 3> contents;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Ref<Button> btnCancel, btnRateTips;

    Lease<DiceDisplayGo> dragDice;
    std::array<Lease<DiceDisplayGo>, DiceGroup::kSize> diceItems;
    // The grid's kinds and their cards.
    std::vector<DiceEnum> order;
    std::vector<OrderDice> orderDices;
    // The kinds that were new when the grid was built.
    std::vector<DiceEnum> diceItemList;
    // The card that the tutorial points at.
    Ref<Node> guideDice;

    void SetDiceOrder();
    static int GetRareNumber(RareEnum rareEnum);
    // These rebuild the grid, and the deck row.
    void InitDiceBagList();
    void RefreshDiceItems();

    // Starts to place the card's die, or stops placing.
    void OnChangeToDragInField(bool toDragInField, DiceDisplayGo* diceDisplayGo = nullptr);
    // A die that is in the deck already changes places with `to`; any other replaces it.
    void AddDiceToDiceGroup(const DiceDisplayGo& from, const DiceDisplayGo& to);

    // The player has come to the page, and so has seen the new dice.
    void RefreshNewStatus();
    // The player has left it.
    void ResetContent();
    void HideTip();
    void OnClickBg() { HideTip(); }
    void ScrollToTop();
    // Puts back what the tutorial lifted.
    void AmendCanvas();
    // Explains critical damage.
    void ShowTips();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void SelectDeck(int index);
    OrderDice PlaceInGrid(DiceEnum kind);
    void ScrollTo(const Node& card);
    bool IsPlacing() const;
    void ForEachListener(auto visit);

    void OnClickAt(DiceDisplayGo& card);
    void OnDidClickDiceInDiceGroup(DiceDisplayGo& target);
    void OnDisPlayDiceDragEnd(DisPlayDiceDragMove& mover);
    void OnCollectionReplaced();

    Tween scrolling;
};
