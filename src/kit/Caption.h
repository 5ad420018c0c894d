#pragma once

#include <string>
#include <utility>

#include "TextId.h"
#include "app/language/MultiLanguageUtil.h"

namespace kit {

// The words on a widget: a text of the language file, a ready string such as a number, or {} for a label that code
// fills in later.
struct Caption {
    std::string text;

    Caption() = default;
    Caption(TextId id) : text(MultiLanguageUtil::Get(id)) {}
    Caption(std::string text) : text(std::move(text)) {}
    Caption(const char* text) : text(text) {}
};

}  // namespace kit
