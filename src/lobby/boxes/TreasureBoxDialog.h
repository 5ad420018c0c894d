#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class PassRewardNode;

// Shows what a chest may hold, and opens it.
// TODO(cards): the dialog itself.
class TreasureBoxDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "TreasureBoxDialog";

    void ShowPassRewardNodeData(PassRewardNode&) {}
    void ShowPiecesBoxData() {}
};
