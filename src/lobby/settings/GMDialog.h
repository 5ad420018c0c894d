#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

// The place for a game master's tools. It has none, and nothing opens it.
class GMDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "GMDialog";
};
