#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "sdk/EventValue.h"

// The social network's SDK: its login, the profile of whoever has logged in, and its app events.
class SocialSdk {
public:
    struct QueryResult {
        // Empty when the query succeeded.
        std::string error;
        std::string json;
    };

    virtual ~SocialSdk() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise(Action<> onDone) = 0;
    virtual void ActivateApp() = 0;

    // `onDone` also runs when the player cancels.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Action<> onDone) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void Query(std::string_view query, Action<const QueryResult&> onResult) = 0;

    virtual void LogAppEvent(std::string_view name, const EventParameters& parameters) = 0;
};
