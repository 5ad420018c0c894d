/*
 * Builds the JSON text of a server reply from a payload that is first encrypted, then signed.
 */
#include "support/SealedReply.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "support/ReferenceTools.h"

std::string SealedReply(const Settings::GameServer& keys, int64_t userId, int code, std::string_view message,
                        std::string_view payload) {
    constexpr std::string_view kTimestamp = "1799236800";
    const std::string endata = ReferenceTools::Encrypt(keys.key, keys.iv, payload);
    // The signature covers the encrypted payload, not the plain one, and the user's id follows the
    // salt without a separator.
    const std::string signature = ReferenceTools::Md5(fmt::format(
        "code={}&endata={}&message={}&timestamp={}{}{}", code, endata, message, kTimestamp, keys.signingSalt, userId));
    return nlohmann::json{
        {"code", code}, {"message", message}, {"timestamp", kTimestamp}, {"endata", endata}, {"signature", signature}}
        .dump();
}
