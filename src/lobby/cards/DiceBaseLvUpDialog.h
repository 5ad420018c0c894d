/*
 * Declares a dialog whose Show fills in a die and the two levels it moved between, and whose
 * OnStarted wires the closing button.
 */
#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class Text;

// Celebrates a die's new level.
class DiceBaseLvUpDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "DiceBaseLvUpDialog";

    Ref<Image> diceDisplayView;
    Ref<Text> nameTxt, baseLvOldTxt, baseLvNewTxt;
    Ref<Button> okBtn;

    void Show(DiceEnum diceEnum, int fromBaseLv, int toBaseLv);

    void OnStarted() override;
};
