#pragma once

#include <optional>
#include <string>

// Shell commands for editing tools. The game is no editor, so there it starts nothing.
namespace CommandUtil {

enum class Host { Game, WindowsEditor, MacEditor };

struct CommandResult {
    // -1 when no process started.
    int resultCode = 0;
    std::string output;
    std::string error;
};

std::optional<CommandResult> ExecuteCommand(const std::string& command, Host host = Host::Game);

}  // namespace CommandUtil
