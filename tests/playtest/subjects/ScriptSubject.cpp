// The verb `run`, and the script lines that know nothing of the game.

#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "playtest/driver/Playbook.h"

namespace {

// The file is opened before the session is made, so a bad name fails without starting a game. For
// "-" the stream stays closed, and that closed state is what later picks the standard input.
void RunScriptFile(VerbCall& call) {
    const std::string& name = call.Text("FILE");
    std::ifstream file;
    if (name != "-") {
        // Opening a directory for reading can succeed on Linux and fail at the first read. Leaving
        // the stream closed turns a directory into the same error as a missing file.
        if (!std::filesystem::is_directory(name)) file.open(name);
        if (!file.is_open()) throw PlaytestError("cannot read " + name);
    }
    GameSession session(call.session);
    PlayScript(session, file.is_open() ? file : std::cin, name);
}

// The name has to be read before the seconds, as both come off the same line. Without seconds the
// session's usual patience applies.
void AwaitNode(GameSession& session, ScriptLine& line) {
    const std::string path = line.Word();
    session.WaitFor(path, line.Number(GameSession::kPatienceSeconds));
}

// The second tap comes just after the buttons' guard, and lands on whatever is there by then.
void TapTwice(GameSession& session, ScriptLine& line) {
    // The place is taken before the first tap, since that tap may remove the node and a second
    // look-up would then fail.
    const std::string path = line.Rest();
    const Vec2 place = session.Require(path).CanvasBounds().Centre();
    session.Tap(path);
    session.Wait(0.05);
    session.TapAt(place);
}

void DragNode(GameSession& session, ScriptLine& line) {
    // Each Word() moves on along the line, so the start is read in a statement of its own. As two
    // arguments of one call, start and end could be read in either order.
    const std::string from = line.Word();
    session.Drag(from, line.Word());
}

void SwitchNetwork(GameSession& session, ScriptLine& line) {
    const std::string state = line.Word();
    // Without this check every other word, a misspelt "on" included, would switch the network off.
    if (state != "on" && state != "off") throw PlaytestError("the network is either on or off");
    session.SetNetwork(state == "on");
}

}  // namespace

void AddScriptSubject(Playbook& book) {
    book.AddVerbs({{"run", "Plays a script", {{"FILE", "The script, or - for the standard input"}}, RunScriptFile}});
    book.AddCommands({
        {"wait", "S", [](GameSession& session, ScriptLine& line) { session.Wait(line.Number()); }},
        {"until", "DIALOG [S]", AwaitNode},
        {"tap", "NODE", [](GameSession& session, ScriptLine& line) { session.Tap(line.Rest()); }},
        {"double-tap", "NODE", TapTwice},
        {"drag", "NODE NODE", DragNode},
        {"type", "TEXT", [](GameSession& session, ScriptLine& line) { session.Type(line.Rest()); }},
        {"back", "", [](GameSession& session, ScriptLine&) { session.Back(); }},
        {"away", "S", [](GameSession& session, ScriptLine& line) { session.Away(line.Number()); }},
        {"network", "on|off", SwitchNetwork},
        {"clock", "+S", [](GameSession& session, ScriptLine& line) { session.ShiftClock(line.Number()); }},
        {"tree", "", [](GameSession& session, ScriptLine&) { fmt::print("{}", session.Tree()); }},
        {"shot", "FILE", [](GameSession& session, ScriptLine& line) { session.Shot(line.Rest()); }},
    });
}
