#include "lobby/shops/IAPBeans.h"

#include "app/config/ResourceManager.h"
#include "app/crypto/AESUtil.h"
#include "app/serialize/Json.h"
#include "engine/storage/Preferences.h"

void IAPBeans::LoadConfig(const Action<>& onLoaded) {
    // Earlier versions downloaded the catalogue, and cached it under these keys.
    Preferences::DeleteKey("config_inner_shop");
    Preferences::DeleteKey("config_inner_shop_new");

    const std::string text = AESUtil::Decrypt(ResourceManager::LoadAsset("Config/Text/innershopbeans").value());
    innerBeans = Json::Parse(text).As<std::vector<InnerShopBean>>();
    onLoaded();
}
