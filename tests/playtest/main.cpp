// playtest: plays the real game headless, and ends its output with one JSON object.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Faults.h"
#include "playtest/driver/Playbook.h"

namespace {

// The parser keeps references into `call` and writes to them during parse, so `call` must stay
// where it is. The map's nodes do not move when more options are added, and main sizes its vector
// before the first Declare.
void Declare(CLI::App& program, const Verb& verb, VerbCall& call) {
    CLI::App& command = *program.add_subcommand(verb.name, verb.help);
    for (const auto& [name, help, fallback] : verb.options) {
        // The fallback goes in before the option is bound, because capture_default_str shows the
        // value it finds there.
        call.options[name] = fallback.value_or("");
        command.add_option(name, call.options[name], help)->required(!fallback)->capture_default_str();
    }
    command.add_option("--seed", call.session.seed, "The same seed and input give the same run")->capture_default_str();
    command.add_option("--data-dir", call.session.dataFolder, "The game's data (default: a fresh temporary folder)");
}

std::string ScriptHelp() {
    std::string help = "Script lines:";
    for (const auto& command : Playbook::Get().commands) help += fmt::format("\n  {} {}", command.name, command.usage);
    return help;
}

// Results gathered before a failure are still reported. Success takes both no error and no fault,
// here or in other processes.
int Conclude(const VerbCall& call, const std::optional<std::string>& error) {
    const int faults = Faults::Count() + call.otherFaults;
    nlohmann::ordered_json report{{"faults", faults}};
    for (const auto& result : call.results) {
        std::visit([&](const auto& value) { report[result.first] = value; }, result.second);
    }
    if (error) {
        fmt::print(stderr, "playtest: {}\n", *error);
        report["error"] = *error;
    }
    // Invalid UTF-8 is replaced, as the default handler would throw and leave the output without
    // its JSON.
    fmt::print("{}\n", report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return faults == 0 && !error ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const auto& verbs = Playbook::Get().verbs;
    std::vector<VerbCall> calls(verbs.size());
    CLI::App program("Plays Pipguard without a window.");
    program.require_subcommand(1)->footer(ScriptHelp());
    for (size_t i = 0; i < verbs.size(); ++i) Declare(program, verbs[i], calls[i]);

    // If parsing fails this is still 0, and the error is reported on a call without results. After
    // a good parse exactly one verb was given, so the search below ends within the table.
    size_t chosen = 0;
    try {
        program.parse(argc, argv);
        while (!program.got_subcommand(verbs[chosen].name)) ++chosen;
        verbs[chosen].run(calls[chosen]);
        return Conclude(calls[chosen], std::nullopt);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too and must be caught before the general case, which would
        // report it as an error.
        return program.exit(help);
    } catch (const std::exception& error) {
        return Conclude(calls[chosen], error.what());
    }
}
