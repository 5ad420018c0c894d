#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/beans/NameBankBean.h"
#include "framework/core/Singleton.h"

// Makes up names for opponents and for players who want one, and vets the names that players type.
class NameUtils : public Singleton<NameUtils> {
public:
    NameUtils();

    // One or two parts from the name table.
    std::string GetRandomName() const;
    // Case matters.
    bool ContainBadWord(std::string_view word) const;
    // Also true for the empty text.
    static bool IsAllNumber(std::string_view word);

private:
    std::span<const NameBankBean> names;
    std::vector<std::string> badWords;
};
