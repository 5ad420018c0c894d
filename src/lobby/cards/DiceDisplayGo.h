#pragma once

#include <string_view>

#include "app/dice/DiceItem.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/pools/MonoRecycleItem.h"

class Animator;
class BetterSlider;
class DisPlayDiceDragMove;
class Image;
class Text;
struct DiceCostBean;

// Where a card is shown, which decides what it shows and what a tap on it does.
enum class DiceDisPlayEnum {
    Normal,         // the deck row of the battle page
    Piece,          // a reward
    InField,        // the deck row of the collection page
    DragToInField,  // on its way into the deck
    Lock,           // the collection, not yet found
    UnLock,         // the collection, owned
    DiceTip,        // what a chest may hold
    DiceInfo,       // the detail dialog
};

// A die outside battle: a pooled card with its picture, its level and its chips towards the next level. Whoever pops a
// card sets its flags, calls SetDisPlayDice, and returns it to the pool when done.
class DiceDisplayGo : public MonoRecycleItem, public PressHandler {
public:
    static constexpr std::string_view kTypeName = "DiceDisplayGo";
    static constexpr std::string_view kFolder = "PoolPrototype/DiceDisPlay";
    static constexpr std::string_view kPool = "DiceDisPlayGo";
    // Marks a card as something that another may be dropped on.
    static constexpr std::string_view kTag = "DisPlayDice";
    static constexpr int kMaxBaseLv = 15;
    // The scale of the picture: usually, and in a reward or a chest's list.
    static constexpr float normalScaleNum = 0.65f;
    static constexpr float otherScaleNum = 0.5f;
    static constexpr int kPictureIndex = 3;

    Ref<Image> imgDice, imgBG, sptLv;
    Ref<Text> txtLv;
    Ref<Node> imgLock, newObject, newLabel;

    // The chips towards the next level.
    Ref<Node> progress;
    Ref<BetterSlider> sld;
    Ref<Image> imgSldForeBG, upMark, imgLight1;
    Ref<Text> txtNum;
    Ref<Component> upAnimation;
    Ref<Animator> light1;

    // The same for a card that has just been won, with the chips received on a flag.
    Ref<Node> openProgress, flag;
    Ref<BetterSlider> sldOpen;
    Ref<Image> imgOpenBG, imgSldOpenForeBG, upOpenMark, imgLight2;
    Ref<Text> txtOpenNum, txtGetNum;
    Ref<Animator> light2;

    // Draws the frame of the rarity.
    bool showBG = false;
    // Counts towards the badge of the collection's tab.
    bool isCount = false;
    // Has just been won, with `getNumber` chips.
    bool isOpen = false;
    int getNumber = 0;
    // Hides the level.
    bool isShowAll = false;

    DiceDisPlayEnum diceDisPlayEnum = DiceDisPlayEnum::Normal;
    bool canUpLv = false;
    // The price of the next level, while the chips are shown.
    const DiceCostBean* costBean = nullptr;
    Ref<DisPlayDiceDragMove> move;

    static DiceDisplayGo& Pop(std::string_view pool = kPool);

    // A card that was given an entry of the collection follows it, even when a cloud save replaces the collection.
    DiceItem& bagDiceItemData();
    DiceEnum Kind() const { return givenItem.type; }

    void SetDisPlayDice(Node& root, const DiceItem& diceItem, DiceDisPlayEnum displayEnum);
    void SetStyle(DiceDisPlayEnum displayEnum);
    void SetBG(const DiceItem& diceItem);
    void SetOpenStatus(bool isOpened);
    void SetProgress(bool state);
    void SetBaseLv(bool state);
    void SetLock(bool state);
    void SetNewStatus(bool status);
    void ChangeProgressPosition(bool canUp);
    void ChangeNewLabelStatus();
    // Until the card goes back to its pool, a tap shows its die's detail page.
    void OpenDetailOnTap();
    // Raises the die by a level for its chips. The caller takes the gold, and saves.
    void BaseLvUp();

    void OnRecycle() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void SetTakesTaps(bool takesTaps);
    void SetUpgradableLook(bool isOn);
    bool ShowChips(BetterSlider& bar, Image& fill, Text& count, Image& mark);

    DiceItem givenItem;
    bool followsCollection = false;
};
