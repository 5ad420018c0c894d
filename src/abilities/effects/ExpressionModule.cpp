/*
 * Finds the folder of an effect's template from its class name. The tag table is searched first,
 * and the map of untagged names only when no tag fits. A pool asks for this when it is first set
 * up, so an untagged name must be entered before its effect is first popped or prepared.
 */
#include "abilities/effects/ExpressionModule.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace ExpressionModule {

namespace {

// The first tag that a name contains decides.
constexpr std::pair<std::string_view, std::string_view> kFolderOfTag[] = {
    {"Effect_IV_", INSTANT_VIRUS_PATH}, {"Effect_ID_", INSTANT_DICE_PATH}, {"Effect_IO_", INSTANT_OTHER_PATH},
    {"Effect_P_", PLACE_PATH},          {"Effect_BV_", BUFF_VIRUS_PATH},   {"Effect_BD_", BUFF_DICE_PATH},
    {"Effect_BS_", BOSS_PATH},          {"Effect_MR_", MORPH_PATH},        {"Effect_UI_", UI_PATH},
};

struct UntaggedFolders {
    std::map<std::string, std::string, std::less<>> byName;
};

}  // namespace

// Gives the map itself, so that callers can add entries to it.
std::map<std::string, std::string, std::less<>>& OtherPrefabPathDic() {
    return Lasting<UntaggedFolders>().byName;
}

// "Effect_BV_Poison" contains "Effect_BV_" and gives BUFF_VIRUS_PATH. A tag counts anywhere in the
// name, not just at its start. For an untagged name the result points into the map's own string,
// so it holds only while that entry stays unchanged.
std::string_view GetPrefabPath(std::string_view typeName) {
    for (const auto& [tag, folder] : kFolderOfTag) {
        if (typeName.find(tag) != std::string_view::npos) return folder;
    }
    const auto entry = OtherPrefabPathDic().find(typeName);
    if (entry != OtherPrefabPathDic().end()) return entry->second;
    throw std::invalid_argument(fmt::format("[ExpressionManager] [{}] no path be specified", typeName));
}

}  // namespace ExpressionModule
