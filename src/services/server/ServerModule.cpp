/*
 * Carries the account's traffic with the game server. Requests go through CallServer, and a reply
 * returns later to a callback that reads either its data or its status. A login and an account
 * switch both write the user id and the token into the shared ServerInfo record, and the two must
 * belong to the same account or later replies fail their signature check. Two flags keep a second
 * login or opponent fetch from starting while one is in flight. A login repeats itself until it
 * succeeds; the other calls are sent once.
 */
#include "services/server/ServerModule.h"

#include <algorithm>

#include <fmt/format.h>

#include "ai/matching/MatchingDialog.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/launch/AndroidNative.h"
#include "app/records/PlayerData.h"
#include "app/records/RecordRules.h"
#include "battle/fighters/PVPFighterData.h"
#include "framework/events/EventManager.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/dialogs/ToastDialog.h"
#include "services/analytics/ZephalAnalytics.h"
#include "services/server/ServerEnvelope.h"
#include "services/server/UserProgressTools.h"
#include "settings/Settings.h"

namespace {

constexpr int kOperationTimeoutSeconds = 30;
// There is no limit to the polls, so an install that gets no id keeps asking at this pace.
constexpr float kSecondsBetweenIdPolls = 1;
constexpr float kSecondsBetweenLogins = 5;
constexpr int kPlatformType = 1;

// The business codes that have words of their own.
constexpr int kServerBusyCode = 10501;
// Here the server's own message is shown as it came, not a text from the language tables.
constexpr int kExplainedRefusalCode = 10601;
constexpr int kAccountUnknownCode = 20104;

// A GET travels in the clear; everything else is an encrypted form.
template <class T>
void CallServer(std::string_view path, const Json::Members& fields, Action<const ResponseData<T>&> action = {},
                std::string_view method = "POST") {
    using namespace ServerEnvelope;
    const Json::Members body = CreateRequestBody(fields, true, method != "GET");
    // value() throws when no request could be built, so nothing below runs without one.
    HttpRequest request = CreateRequest(API_URL().append(path), body, method).value();
    ConfigRequestHeader(request);
    Request<T>(request, std::move(action), kOperationTimeoutSeconds);
}

// Sorts a failure into three: a refusal speaks through its business code, an accepted reply
// without usable content counts as kUnreadable, and the rest show the network code. So a refusal
// with 10601 shows the server's message, while an accepted login with an empty token shows the
// general error with the kUnreadable code.
void ToastForFailure(const ResponseStatus& status) {
    if (status.HasArrived() && !status.IsAccepted()) {
        return ServerModule::ToastForBusinessCode(status.codeBusiness, status.message);
    }
    // A reply that is accepted and still a failure has brought nothing usable.
    const int64_t code = status.IsAccepted() ? ResponseStatus::kUnreadable : status.codeNet;
    ToastDialog::ShowToast(code == ResponseStatus::kUnreachable ? MultiLanguageUtil::Get(TextId::ServerUnreachable)
                                                                : MultiLanguageUtil::Format(TextId::ServerError, code),
                           ToastDialog::kLong);
}

// One that could not be sent back would fail every later request.
bool IsUsableToken(std::string_view token) {
    return !token.empty() && RecordRules::IsSendableToken(token);
}

// The account is switched first, so that whatever the restore sets off already speaks for it.
AccountSwitch SwitchAccount(const GameLogic::UserInfo& account) {
    // Checked before anything is written, so this way out leaves the records as they were.
    if (!IsUsableToken(account.authorization)) return AccountSwitch::Failed;
    ServerInfo& server = PlayerData::serverInfo();
    const int64_t previousId = std::exchange(server.userId, account.user_id);
    const std::string previousToken = std::exchange(server.authorization, account.authorization);

    // An account without a cloud save is still switched to, and the records then keep the progress
    // that is on this device.
    const bool hasProgress = !account.progress.empty();
    // Forced, because CoverUserProgress otherwise skips a copy that this device wrote, and the
    // other account's copy may well come from this device while the records hold different
    // progress.
    if (hasProgress && !UserProgressTools::CoverUserProgress(account.progress, true)) {
        // Both go back together: the id of one account with the token of another would spoil the
        // signatures.
        server.userId = previousId;
        server.authorization = previousToken;
        return AccountSwitch::CopyRefused;
    }
    // Without a copy to restore, nothing else here has saved the new id and token.
    server.Save();
    if (hasProgress) PlayerData::timeInfo().StartWaitNextDay();
    return AccountSwitch::Made;
}

// The token stays, so the next login can still be matched to its account. The reset is saved, so a
// restart does not bring the wrong id back.
void ForgetUserId() {
    ServerInfo& server = PlayerData::serverInfo();
    server.userId = ServerInfo::Default_UserId;
    server.Save();
}

// An empty facebookID also stops the cloud uploads, since UserProgressTools::SaveProgress returns
// at once without one. ServerInfo is not saved here: the caller does that after it has set the new
// id and token.
void Unlink() {
    PlayerData::serverInfo().facebookID.clear();
    PlayerData::counterInfo().IsFacebookLogin = false;
    PlayerData::counterInfo().Save();
    EventManager::InvokeEvent(EventID::FACEBOOK_LOGIN_STATUS_CHANGE);
}

// The kinds in ascending order, and their levels in the same order.
std::pair<std::string, std::string> DescribeDeck(const FighterBaseData& fighter) {
    std::vector deck(fighter.Items().begin(), fighter.Items().end());
    // Whole dice are sorted, in a duplicate, so each level stays with its kind and the fighter
    // keeps its own order. Kinds 7, 3, 5 at levels 1, 4, 2 become "3|5|7" and "4|2|1".
    std::ranges::sort(deck, {}, &BottomDiceData::type);
    std::vector<int> kinds;
    std::vector<int> levels;
    for (const BottomDiceData& die : deck) {
        kinds.push_back(ToInt(die.type));
        levels.push_back(die.lv);
    }
    return {fmt::to_string(fmt::join(kinds, "|")), fmt::to_string(fmt::join(levels, "|"))};
}

}  // namespace

// With the id already there, the login starts within this call. Otherwise each round plans one
// delayed call of this same method and passes the callback along.
void ServerModule::TryRegisterOrLogin(Action<> onLoginSuccess) {
    if (!ZephalAnalytics::AfId().empty()) return RegisterOrLogin(onLoginSuccess);
    const auto poll = [this, onLoginSuccess] { TryRegisterOrLogin(onLoginSuccess); };
    TaskHelper::Create().Delay(kSecondsBetweenIdPolls).Do({this, poll}).Execute();
}

void ServerModule::RegisterOrLogin(Action<> onLoginSuccess) {
    // A call that comes while a login is in flight is dropped together with its callback, which
    // will not be told of the other login's success.
    if (std::exchange(registerOrLogin_ing, true)) return;
    const auto onReply = [this, onLoginSuccess](const ResponseData<LoginResult>& response) {
        // Lowered before any branch, because the retry passes the same guard and would be dropped
        // if the flag were still up.
        registerOrLogin_ing = false;
        if (!response.data || !IsUsableToken(response.data->authorization)) {
            // The user id salts every signature, and the server signs with the id of the token's account, so a stored
            // id that is not that account's makes every reply look forged. The next login is signed as by a game that
            // has yet to learn its id, which the server takes with any token, and its reply brings the right one.
            if (response.codeNet == ResponseStatus::kWronglySigned) ForgetUserId();
            ToastForFailure(response);
            return RetryLoginLater(onLoginSuccess);
        }
        ServerInfo& server = PlayerData::serverInfo();
        // The server gives back the token that it knows, and a new one with the new account that it made for a token
        // it did not know. The sign-in that this install was linked to stays with the old account, and signing in
        // again is the way back, so settings must offer it.
        if (!server.facebookID.empty() && server.authorization != response.data->authorization) Unlink();
        // Overwritten only now, since the comparison above needs the old token.
        server.userId = response.data->user_id;
        server.authorization = response.data->authorization;
        // This also stores the link that Unlink may have cleared.
        server.Save();
        // Not forced, so a copy written by this device is left alone in favour of the records. A
        // refusal does not fail the login, but it leaves uploads held back, and the SaveProgress
        // below then does nothing.
        if (!response.data->progress.empty()) UserProgressTools::CoverUserProgress(response.data->progress, false);
        // Runs after the restore, so the callback sees the restored records.
        onLoginSuccess();
        UserProgressTools::SaveProgress(false);
    };
    // The fields are read anew at each try, so a retry carries what the records hold by then.
    CallServer<LoginResult>("v2/user/login",
                            {{"bundle_id", Settings::Get().bundleId},
                             {"bundle_version", AndroidNative::GetVersionCode()},
                             {"d_idfa", PlayerData::deviceInfo().idfa},
                             {"appsflyer_id", PlayerData::deviceInfo().af_id},
                             {"nickname", PlayerData::accountInfo().nickname},
                             {"facebook_id", PlayerData::serverInfo().facebookID},
                             {"platform_type", kPlatformType}},
                            {this, onReply});
}

// Goes back through the guard in RegisterOrLogin, so if another login is in flight when the delay
// ends, this retry is dropped.
void ServerModule::RetryLoginLater(Action<> onLoginSuccess) {
    const auto retry = [this, onLoginSuccess] { RegisterOrLogin(onLoginSuccess); };
    TaskHelper::Create().Delay(kSecondsBetweenLogins).Do({this, retry}).Execute();
}

// Only the status counts, and the reply's data is not looked at. A failure shows no toast and the
// stored nickname is not touched, so both are up to `action`.
void ServerModule::ChangeName(std::string_view name, Action<bool> action) {
    CallServer<bool>("v1/user/nickname", {{"nickname", name}},
                     {this, [action](const ResponseStatus& status) { action(status.IsAccepted()); }});
}

void ServerModule::BindFacebook(std::string_view id, Action<const BindFacebookResult&> action) {
    const auto onReply = [action](const ResponseData<BindFacebookResult>& response) {
        // A reply that says has_old but brings no account is treated as a failure, because
        // `action` would have nothing to switch to. With has_old false, a missing `old` is fine.
        if (response.data && (!response.data->has_old || response.data->old)) return action(*response.data);
        // Closed on failure only; after a success the dialog is left for `action` to deal with.
        DialogManager::Close<Loading2Dialog>();
        // A reply that never arrived gets the plain words whatever its network code, where
        // ToastForFailure might show a number.
        if (response.HasArrived()) return ToastForFailure(response);
        ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::ServerUnreachable));
    };
    CallServer<BindFacebookResult>("v1/user/facebook/trybind", {{"facebook_id", id}}, {this, onReply});
}

void ServerModule::CoverUserInfo(std::string_view facebookID, int64_t oldUserID, Action<AccountSwitch> action) {
    const auto onReply = [action](const ResponseData<OldResult>& response) {
        const AccountSwitch outcome =
            response.data && response.data->old ? SwitchAccount(*response.data->old) : AccountSwitch::Failed;
        // Failed can also follow an accepted reply, when the account is missing or its token
        // unusable, and the toast then reports it as unreadable.
        if (outcome == AccountSwitch::Failed) ToastForFailure(response);
        if (outcome == AccountSwitch::CopyRefused) {
            ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::CoverRefused), ToastDialog::kLong);
        }
        // Called once for each outcome, after the switch or its rollback is complete.
        action(outcome);
    };
    CallServer<OldResult>("v1/user/facebook/choose", {{"facebook_id", facebookID}, {"old_user_id", oldUserID}},
                          {this, onReply});
}

// The reply goes unheard, so a failed upload is not repeated here. Each upload holds the whole
// progress, so the next one makes up for it.
void ServerModule::SaveProgress() {
    const std::string progress = UserProgressTools::GetUserProgress();
    // An empty text must not take the place of the cloud's copy.
    if (!progress.empty()) CallServer<Json>("v1/game/save", {{"progress", progress}});
}

void ServerModule::EventPVPAResult(const PVPFighterData& aiconfig, int aiplayer_num_change,
                                   const PVPFighterData& player, int player_num_change) {
    // An opponent without a skill record is reported with the default values.
    const AIPlayerIntellevelBean skill = aiconfig.intelLevel.value_or(AIPlayerIntellevelBean{});
    const auto [aiDice, aiLevels] = DescribeDeck(aiconfig);
    const auto [playerDice, playerLevels] = DescribeDeck(player);
    CallServer<Json>("v1/pvpa/event/result", {{"config_id", aiconfig.config_id},
                                              {"config_num_change", aiplayer_num_change},
                                              {"config_crt", aiconfig.crt},
                                              {"config_grail_num", aiconfig.grailNum},
                                              {"config_mistake_rate", skill.Misstake},
                                              {"config_operate_time", skill.Operate},
                                              {"config_dices", aiDice},
                                              {"config_dice_lvs", aiLevels},
                                              {"player_num_change", player_num_change},
                                              {"player_crt", player.crt},
                                              {"player_grail_num", player.grailNum},
                                              {"player_dices", playerDice},
                                              {"player_dice_lvs", playerLevels}});
}

void ServerModule::GetConfigList() {
    if (std::exchange(configlist_ing, true)) return;
    const auto onReply = [this](const ResponseData<AIPlayerConfigResult>& response) {
        // Lowered on failure too, so that the list can be asked for again; nothing here retries.
        configlist_ing = false;
        // The fetch may run unseen, so a failure is told only to a player who is looking at the
        // matching dialog.
        if (!response.IsAccepted() && DialogManager::IsDialogShowing<MatchingDialog>()) ToastForFailure(response);
        // An empty list does not replace the one stored earlier.
        if (!response.data || response.data->items.empty()) return;
        AIPlayerDataConfig& record = PlayerData::playerDataConfig();
        record.data = response.data;
        // Ascending by grail_num, and stable, so opponents with equal numbers keep the server's
        // order.
        std::ranges::stable_sort(record.data->items, AIPlayerConfigItem::GrailCompare);
        record.Save();
    };
    CallServer<AIPlayerConfigResult>("v1/pvpa/config", {{"num", PlayerData::userInfo().Grail}}, {this, onReply}, "GET");
}

// Codes without words of their own fall to the general error, which shows the number: 10602 would
// appear as 10602.
void ServerModule::ToastForBusinessCode(int errorCode, std::string_view message) {
    const auto words = [&]() -> std::string {
        switch (errorCode) {
            case kServerBusyCode: return MultiLanguageUtil::Get(TextId::ServerBusy);
            case kExplainedRefusalCode: return std::string(message);
            case kAccountUnknownCode: return MultiLanguageUtil::Get(TextId::ServerAccountUnknown);
            default: return MultiLanguageUtil::Format(TextId::ServerError, errorCode);
        }
    };
    ToastDialog::ShowToast(words(), ToastDialog::kLong);
}
