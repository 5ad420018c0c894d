#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/dice/DiceInfo.h"
#include "app/dice/DiceItem.h"
#include "engine/draw/Sprite.h"
#include "framework/pools/Lease.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class ButtonLongPress;
class DiceDisplayGo;
class Text;
struct SkillBean;

// The detail page of a kind of dice: its numbers at its level, what the next level or a power-up in battle would add to
// them, and the buttons that upgrade it and put it into the deck.
class DiceInfoDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "DiceInfoDialog";

    enum class InfoState { Owned, Upgradable, ViewOnly };

    // The panel's height with the upgrade and deck buttons, and the band at its foot that they take up: from the foot
    // of the preview buttons to the foot of theirs, as the template lays the two rows out.
    static constexpr float kPanelHeight = 1000;
    float actionsBand = 0;

    Ref<Button> btnClose, btnUse, btnUpLv;
    // Each shows a preview for as long as it is held.
    Ref<ButtonLongPress> btnPowerUp, btnBaseLv;
    Ref<Text> txtDiceName, txtDiceRare, txtDiceDesc;
    // The rows: attack type, attack, interval, target, and two numbers of the ability.
    Ref<Text> txtVal1, txtVal2, txtInc2, txtVal3, txtInc3, txtVal4;
    Ref<Text> txtTitle5, txtVal5, txtInc5, txtTitle6, txtVal6, txtInc6;
    Ref<Text> txtCrit, txtCritInc, txtCost;
    Ref<Node> crit, disPlayRoot;
    // Its contents hang from its top edge, so that it can end higher when there are no buttons to show.
    Ref<Node> panel;
    // The arrows that run behind the increases of rows 2, 3, 5 and 6; their pattern for a power-up and for a level.
    std::array<Ref<Image>, 4> vfxs;
    std::array<Sprite, 2> textures;

    Lease<DiceDisplayGo> disPlayGo;
    DiceInfo info;
    const SkillBean* skill = nullptr;
    InfoState infoState = InfoState::ViewOnly;

    void Show(DiceEnum diceEnum, bool isShowButton = true);

    static InfoState CalcuState(DiceEnum diceEnum);
    // The entry of the collection or, for a die not yet found, the entry that it would start with.
    static DiceItem CalcuDiceItem(DiceEnum diceEnum);
    // `type` is one of SkillBean's formats; `needFlag` asks for a sign.
    static std::string FormatStr(int type, float val, bool needFlag);

    void OnUse();
    void OnUpLv();
    void OnPowerDown();
    void OnPowerUp();
    void OnBaseLvDown();
    void OnBaseLvUp() { OnUpReset(); }
    void OnUpReset();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct Increases {
        float attack;
        float interval;
        const std::vector<float>& params;
    };

    void ShowCard(DiceEnum diceEnum);
    void ShowDescription();
    void ShowNumbers();
    void ShowButtons();
    bool ShowsParam(size_t index) const;
    void ShowIncreases(const Increases& increases, Sprite texture);
    std::array<Text*, 4> IncreaseTexts() const { return {txtInc2, txtInc3, txtInc5, txtInc6}; }
    std::array<Text*, 4> ValueTexts() const { return {txtVal2, txtVal3, txtVal5, txtVal6}; }
    // Lays a row's arrows between its number and its increase, so that they run from one to the other.
    static void FitMarker(Image& marker, const Text& value, const Text& increase);

    Tween tweener;
};
