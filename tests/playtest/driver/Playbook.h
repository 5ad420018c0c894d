#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "playtest/driver/GameSession.h"
#include "playtest/driver/Script.h"

// One use of a verb: what it was given, and what it has to report.
struct VerbCall {
    using Result = std::variant<int64_t, double, std::string, std::vector<std::string>>;

    const std::string& Text(const std::string& option) const { return options.at(option); }
    double Number(const std::string& option) const { return ScriptLine(Text(option)).Number(); }
    // Adds a key to the JSON object that ends the output.
    void Report(std::string key, Result value) { results.emplace_back(std::move(key), std::move(value)); }

    // From --seed and --data-dir.
    SessionOptions session;
    std::map<std::string, std::string> options;
    std::vector<std::pair<std::string, Result>> results;
    // Faults of other processes that the verb has run.
    int otherFaults = 0;
};

// `playtest NAME ...`. A verb fails by throwing.
struct Verb {
    struct Option {
        // "--count", or "FILE" for one that is given by position.
        std::string name;
        std::string help;
        // Without one the option is required.
        std::optional<std::string> fallback;
    };

    std::string name;
    std::string help;
    std::vector<Option> options;
    std::function<void(VerbCall&)> run;
};

struct ScriptCommand {
    std::string name;
    std::string usage;
    std::function<void(GameSession&, ScriptLine&)> run;
};

// Leads a freshly started game to something worth seeing; the tour then takes the picture NAME.png. A stop may take
// more with GameSession::Shot, which land beside it.
struct TourStop {
    std::string name;
    std::function<void(GameSession&)> visit;
};

// A stop that is reached by script lines, from the lobby of a player who is past the tutorial.
TourStop ScriptedStop(std::string name, const std::string& script);

// All that the driver can do. It is filled by the files subjects/<Name>Subject.cpp, each of which defines
// `void Add<Name>Subject(Playbook& book)`; the build finds them by their names.
struct Playbook {
    static const Playbook& Get();

    void AddVerbs(std::initializer_list<Verb> table) { verbs.insert(verbs.end(), table); }
    void AddCommands(std::initializer_list<ScriptCommand> table) { commands.insert(commands.end(), table); }
    void AddStops(std::initializer_list<TourStop> table) { stops.insert(stops.end(), table); }

    std::vector<Verb> verbs;
    std::vector<ScriptCommand> commands;
    std::vector<TourStop> stops;
};
