// The verb `monkey`: random play, in search of faults and dead ends.

#include "framework/text/StringExtension.h"
#include "playtest/driver/Monkey.h"
#include "playtest/driver/Playbook.h"

namespace {

// Reports its figures before it throws, so a failed run still tells how far it got.
void LetMonkeyPlay(VerbCall& call) {
    const std::string& player = call.Text("--player");
    // Checked before the session is made, so that a mistyped player fails at once.
    if (player != "veteran" && player != "new") throw PlaytestError("a player is veteran or new");

    GameSession session(call.session);
    // Takes its seed from the call, so that a run can be repeated with the same one.
    Monkey monkey(session, call.session.seed);
    if (player == "veteran") monkey.StartAsVeteran();
    // Play is given seconds: the default of 10 minutes becomes 600.
    monkey.Play(call.Number("--minutes") * 60);

    const auto& seen = monkey.DialogsSeen();
    call.Report("stuck", int64_t{monkey.IsStuck()});
    call.Report("moves", int64_t{monkey.MoveCount()});
    call.Report("dialogs_seen", std::vector(seen.begin(), seen.end()));
    if (monkey.IsStuck()) throw PlaytestError("the monkey cannot get back to the lobby");
    // With the default of an empty text, or with a doubled comma, a part may be empty and is
    // passed over. The first dialog that is missing ends the check, so later ones are not named.
    for (const std::string& dialog : StringExtension::Split(call.Text("--expect"), ",")) {
        if (!dialog.empty() && !seen.contains(dialog)) throw PlaytestError("the monkey never saw " + dialog);
    }
}

}  // namespace

void AddMonkeySubject(Playbook& book) {
    book.AddVerbs({{"monkey",
                    "Taps, drags, presses back, walks away, pulls the cable and skips days, all at random",
                    {{"--minutes", "How long to play, in game minutes", "10"},
                     {"--player", "A \"veteran\" is past the tutorial, a \"new\" one is not", "veteran"},
                     {"--expect", "Dialogs that it must come across, separated by commas", ""}},
                    LetMonkeyPlay}});
}
