#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Action.h"
#include "framework/core/Singleton.h"
#include "services/server/ServerResults.h"

class PVPFighterData;

// How a switch to another account ended. Unless it was made, nothing has changed.
enum class AccountSwitch {
    Made,
    // The server could not be reached, refused, or answered with nothing that could be used.
    Failed,
    // The account's cloud copy holds what this version cannot take.
    CopyRefused,
};

// The player's account on the game server: the login, the nickname, the link to a social login, the cloud save and the
// reports of duels. A reply may come after the screen that asked has gone, so a callback that changes the player's
// records must not be owned by that screen.
class ServerModule : public Singleton<ServerModule> {
public:
    // Waits until the install has its id, then logs in.
    void TryRegisterOrLogin(Action<> onLoginSuccess);
    // Tries again, with a toast each time, until it succeeds. Does nothing while a login is in flight.
    void RegisterOrLogin(Action<> onLoginSuccess);

    // True only when the server has accepted the name.
    void ChangeName(std::string_view name, Action<bool> action);
    // A failure closes the touch blocker and shows a toast instead of calling `action`.
    void BindFacebook(std::string_view id, Action<const BindFacebookResult&> action);
    // Switches this device to the account that owns the social id, progress and all. A failure is told in a toast.
    void CoverUserInfo(std::string_view facebookID, int64_t oldUserID, Action<AccountSwitch> action);
    // The game calls UserProgressTools::SaveProgress, which decides whether it is time.
    void SaveProgress();

    void EventPVPAResult(const PVPFighterData& aiconfig, int aiplayer_num_change, const PVPFighterData& player,
                         int player_num_change);
    // Fetches the server's opponents into AIPlayerDataConfig.
    void GetConfigList();
    // Matching asks for the list, but draws its opponents from the online tables, so nothing is fetched.
    void TryGetConfigList() {}

    static void ToastForBusinessCode(int errorCode, std::string_view message);

private:
    void RetryLoginLater(Action<> onLoginSuccess);

    bool registerOrLogin_ing = false;
    bool configlist_ing = false;
};
