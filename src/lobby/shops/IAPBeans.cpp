/*
 * Reads the baked shop catalogue, which is decrypted first and then parsed as a JSON list of
 * offers.
 */
#include "lobby/shops/IAPBeans.h"

#include "app/config/ResourceManager.h"
#include "app/crypto/AESUtil.h"
#include "app/serialize/Json.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::string_view kCatalogueFile = "Config/Text/innershopbeans";

}  // namespace

void IAPBeans::LoadConfig(const Action<>& onLoaded) {
    // Earlier versions downloaded the catalogue, and cached it under these keys.
    Preferences::DeleteKey("config_inner_shop");
    Preferences::DeleteKey("config_inner_shop_new");

    innerBeans = ResourceManager::LoadTable(kCatalogueFile, [](const std::string& bytes) {
        return Json::Parse(AESUtil::Decrypt(bytes)).As<std::vector<InnerShopBean>>();
    });
    // Runs before LoadConfig returns, with innerBeans already filled. If loading throws, it is not
    // called.
    onLoaded();
}
