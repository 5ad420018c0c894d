/*
 * Writes bundles, reads them back and makes their assets on demand. Open checks and copies every
 * entry, while LoadAsset builds an asset at its first request and keeps it for later ones. The
 * mutex guards `contents`, since loads may run on pool threads while another thread unloads.
 */
#include "engine/assets/AssetBundle.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/system/ThreadPool.h"

namespace {

constexpr std::string_view kBundleSignature = "PipBundle 1";

void RequireIntact(bool isIntact) {
    if (!isIntact) throw std::runtime_error("this is not a whole asset bundle");
}

}  // namespace

std::string AssetBundle::Pack(std::span<const Entry> entries) {
    std::string bytes = fmt::format("{}\n{}\n", kBundleSignature, entries.size());
    for (const Entry& entry : entries) {
        // The name comes last on its line, so it may hold blanks but no line break. A text "a b"
        // with the bytes "hey" gives "text 3 a b", a line break and "hey".
        bytes += fmt::format("{} {} {}\n{}", entry.kind, entry.bytes.size(), entry.name, entry.bytes);
    }
    return bytes;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& bytes) {
    std::istringstream input(bytes);
    std::string signature;
    size_t count = 0;
    RequireIntact(std::getline(input, signature) && signature == kBundleSignature && input >> count);

    auto bundle = std::make_shared<AssetBundle>();
    for (; count > 0; --count) {
        std::string kind, name;
        size_t size = 0;
        // The size is checked before that much memory is reserved. The ignore() skips the one
        // blank before the name.
        RequireIntact(input >> kind >> size && std::getline(input.ignore(), name) && size <= bytes.size());
        RequireIntact(kind == TextAsset::kKind || kind == AssetBundleManifest::kKind);
        // A repeated name replaces the earlier entry.
        Packed& packed = bundle->contents[name] = {kind == AssetBundleManifest::kKind, std::string(size, '\0')};
        RequireIntact(input.read(packed.bytes.data(), static_cast<std::streamsize>(size)).good());
    }
    return bundle;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name) {
    const std::scoped_lock lock(mutex);
    const auto entry = contents.find(name);
    if (entry == contents.end()) return nullptr;
    Packed& packed = entry->second;
    if (packed.loaded) return packed.loaded;
    if (packed.isManifest) return packed.loaded = std::make_shared<AssetBundleManifest>(packed.bytes);
    // The bytes are moved out, so later requests depend on `loaded`.
    return packed.loaded = std::make_shared<TextAsset>(std::move(packed.bytes));
}

AssetRequest AssetBundle::LoadAssetAsync(std::string name) {
    // Holding `self` keeps the bundle alive until the task has run.
    return ThreadPool::Async([self = shared_from_this(), name = std::move(name)] { return self->LoadAsset(name); });
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    const std::scoped_lock lock(mutex);
    for (auto& [name, packed] : contents) {
        if (unloadAllLoadedObjects && packed.loaded) packed.loaded->Destroy();
    }
    contents.clear();
}
