/*
 * Logs the player in and then queries the profile, giving the caller one answer for both steps. A
 * login that leaves nobody logged in is reported as a failure without a query.
 */
#include "services/social/FBUtil.h"

#include "app/serialize/Json.h"
#include "sdk/Sdks.h"

namespace {

void FetchProfile(const Action<bool, const FBUserInfo&>& call) {
    SocialSdk& social = *Sdks::Get().social;
    if (!social.IsLoggedIn()) return call(false, {});
    const auto read = [call, token = social.AccessToken()](const SocialSdk::QueryResult& result) {
        const Json profile = Json::TryRead<Json>(result.json).value_or(Json());
        // A reply that is not JSON was replaced by an empty value above, so it has no identifier
        // and fails here too.
        if (!result.error.empty() || profile["id"].ToString().empty()) return call(false, {});
        call(true, {.name = profile["name"].ToString(),
                    .id = profile["id"].ToString(),
                    .picAddress = profile["picture"]["data"]["url"].ToString(),
                    .email = profile["email"].ToString(),
                    .token = token});
    };
    social.Query("/me?fields=id,name,email,picture", {kUnowned, read});
}

}  // namespace

void FBUtil::Login(Action<bool, const FBUserInfo&> call) {
    Sdks::Get().social->LogIn({"public_profile", "email"}, {kUnowned, [call] { FetchProfile(call); }});
}
