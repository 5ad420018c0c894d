#pragma once

#include <string_view>

#include "framework/ui/Dialog.h"

// Three pages that explain merging.
class GuideTipDialog : public Dialog {
public:
    static constexpr std::string_view kTypeName = "GuideTipDialog";

    // TODO: the pages.
    void ShowContent(int /*page*/) { Close(); }
};
