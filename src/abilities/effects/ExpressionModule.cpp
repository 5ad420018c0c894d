#include "abilities/effects/ExpressionModule.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace ExpressionModule {

namespace {

// The first tag that a name contains decides.
constexpr std::pair<std::string_view, std::string_view> kFolderOfTag[] = {
    {"Effect_IV_", kInstantVirusPath}, {"Effect_ID_", kInstantDicePath}, {"Effect_IO_", kInstantOtherPath},
    {"Effect_P_", kPlacePath},         {"Effect_BV_", kBuffVirusPath},   {"Effect_BD_", kBuffDicePath},
    {"Effect_BS_", kBossPath},         {"Effect_MR_", kMorphPath},       {"Effect_UI_", kUiPath},
};

struct UntaggedFolders {
    std::map<std::string, std::string, std::less<>> byName;
};

}  // namespace

std::map<std::string, std::string, std::less<>>& OtherPrefabPathDic() {
    return Lasting<UntaggedFolders>().byName;
}

std::string_view GetPrefabPath(std::string_view typeName) {
    for (const auto& [tag, folder] : kFolderOfTag) {
        if (typeName.find(tag) != std::string_view::npos) return folder;
    }
    const auto entry = OtherPrefabPathDic().find(typeName);
    if (entry != OtherPrefabPathDic().end()) return entry->second;
    throw std::invalid_argument(fmt::format("[ExpressionManager] [{}] no path be specified", typeName));
}

}  // namespace ExpressionModule
