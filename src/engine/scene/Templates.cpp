/*
 * Keeps building functions in one map by path, and makes nodes with them.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"

namespace {

// std::less<> lets Find look up a string_view without making a string of it.
struct TemplateRegistry : std::map<std::string, Template, std::less<>> {};

}  // namespace

void Templates::Register(std::string path, Template build) {
    Lasting<TemplateRegistry>()[std::move(path)] = std::move(build);
}

const Template* Templates::Find(std::string_view path) {
    const auto& registry = Lasting<TemplateRegistry>();
    const auto entry = registry.find(path);
    return entry == registry.end() ? nullptr : &entry->second;
}

Node* Templates::Instantiate(std::string_view path, Node& parent) {
    const Template* build = Find(path);
    if (!build) {
        Faults::Report("missing template " + std::string(path));
        return nullptr;
    }
    // In "Dialog/ToastDialog" rfind gives 6, so the name starts at 7; without a slash npos + 1
    // wraps to 0 and the whole path is the name.
    return &parent.BuildChild(std::string(path.substr(path.rfind('/') + 1)), *build);
}
