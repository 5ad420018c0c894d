#pragma once

#include "sdk/SocialSdk.h"
#include "sdk/local/LocalJournal.h"

// A social network of one. Whoever types the same sign-in phrase is the same user, on any install; the phrase itself is
// kept nowhere. Events go to a journal.
class LocalSocialSdk : public SocialSdk, public Object {
public:
    static constexpr const char* kJournalName = "social-events.log";

    bool IsInitialised() const override { return isInitialised; }
    void Initialise(Action<> onDone) override;
    void ActivateApp() override {}

    void LogIn(const std::vector<std::string>& readPermissions, Action<> onDone) override;
    bool IsLoggedIn() const override { return !userId.empty(); }
    std::string AccessToken() const override { return accessToken; }
    // Only the user's own profile can be asked for.
    void Query(std::string_view query, Action<const QueryResult&> onResult) override;

    void LogAppEvent(std::string_view name, const EventParameters& parameters) override;

private:
    LocalJournal journal{kJournalName};
    std::string userId;
    std::string accessToken;
    bool isInitialised = false;
};
