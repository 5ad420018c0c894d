#pragma once

#include <gmock/gmock.h>

#include "app/records/PlayerData.h"
#include "backend/InProcessTransport.h"
#include "engine/net/Url.h"
#include "playtest/driver/GameSession.h"
#include "support/SealedReply.h"
#include "support/ThrowawaySettings.h"

// The real game with someone listening on the wire, who keeps every request and may spoil the replies.
class WireTest : public testing::Test {
protected:
    using Spoiler = std::function<void(HttpResponse&)>;

    WireTest() {
        session.Wire().intercept = [this](const HttpRequest& request, HttpResponse& response) {
            requests.push_back(request);
            for (const auto& [path, spoil] : spoilers) {
                if (Url::Path(request.url).starts_with(path)) spoil(response);
            }
        };
    }

    static Spoiler Say(std::string body) {
        return [body](HttpResponse& response) { response.body = body; };
    }
    // As the game server would answer the user whom the game is when the reply comes.
    Spoiler SaySealed(int code, std::string message, std::string payload = "null") const {
        return [this, code, message, payload](HttpResponse& response) {
            response.body = SealedReply(settings.gameServer, PlayerData::serverInfo().userId, code, message, payload);
        };
    }
    static Spoiler Fail() {
        return [](HttpResponse& response) { response = HttpResponse::Failure("refused"); };
    }

    std::vector<HttpRequest> RequestsTo(std::string_view path) const {
        std::vector<HttpRequest> matches = requests;
        std::erase_if(matches, [path](const HttpRequest& request) { return Url::Path(request.url) != path; });
        return matches;
    }

    // The servers' keys are made up, because a reference tool takes them on its command line.
    const Settings& settings = UseThrowawayServerKeys();
    std::vector<HttpRequest> requests;
    // By the beginning of the path.
    std::map<std::string, Spoiler> spoilers;
    TemporaryFolder dataFolder;
    GameSession session{{.dataFolder = dataFolder.Path()}};

private:
    static const Settings& UseThrowawayServerKeys() {
        const Settings throwaway = ThrowawaySettings();
        Settings& used = Settings::Get();
        used.gameServer = throwaway.gameServer;
        used.analytics.appKey = throwaway.analytics.appKey;
        used.analytics.signingSecret = throwaway.analytics.signingSecret;
        used.analytics.ivSalt = throwaway.analytics.ivSalt;
        return used;
    }
};
