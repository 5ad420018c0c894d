/*
 * Signs a player in by a typed phrase. LogIn opens the phrase dialog, and its answer sets the user
 * id and the token together, or empties both when there is no phrase; IsLoggedIn and Query then go
 * by the user id.
 */
#include "sdk/local/LocalSocialSdk.h"

#include <fmt/core.h>

#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Guid.h"
#include "lobby/dialogs/DialogManager.h"
#include "sdk/local/SignInPhraseDialog.h"
#include "sdk/local/StandIn.h"

namespace {

std::string UserIdOfPhrase(const std::string& phrase) {
    constexpr size_t kIdBytes = 16;
    // The first 16 bytes of the digest give an id of 32 hex digits. Nothing that differs between
    // installs goes into it.
    return Hex::Lower(Digest::Sha256("Pipguard sign-in: " + phrase).substr(0, kIdBytes));
}

}  // namespace

void LocalSocialSdk::Initialise(Action<> onDone) {
    const auto finish = [this, onDone] {
        isInitialised = true;
        onDone();
    };
    StandIn::AnswerLater({this, finish});
}

void LocalSocialSdk::LogIn(const std::vector<std::string>&, Action<> onDone) {
    const auto finish = [this, onDone](const std::string& phrase) {
        userId = phrase.empty() ? "" : UserIdOfPhrase(phrase);
        // The token is new at each sign-in, while the id stays the same for a phrase.
        accessToken = phrase.empty() ? "" : Guid::NewDigits();
        onDone();
    };
    DialogManager::Open<SignInPhraseDialog>(StandIn::kDialogLayer)->onAnswer = {this, finish};
}

void LocalSocialSdk::Query(std::string_view query, Action<const QueryResult&> onResult) {
    // The answer is settled now and copied into the action, so what happens before the next frame
    // cannot change it.
    const QueryResult result = IsLoggedIn() && query.starts_with("/me")
                                   ? QueryResult{.json = fmt::format(R"({{"id":"{}","name":"Local player"}})", userId)}
                                   : QueryResult{.error = "There is no such profile"};
    StandIn::AnswerLater({kUnowned, [onResult, result] { onResult(result); }});
}

void LocalSocialSdk::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    journal.Write(
        StandIn::WithShortInstallId(LocalJournal::DescribeEvent(name, parameters, std::mem_fn(&EventValue::ToString))));
}
