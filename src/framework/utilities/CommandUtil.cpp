#include "framework/utilities/CommandUtil.h"

#include "engine/system/Process.h"

std::optional<CommandUtil::CommandResult> CommandUtil::ExecuteCommand(const std::string& command, Host host) {
    if (host == Host::Game) return std::nullopt;
    // The command travels as one argument, so its quotes need no escaping.
    const auto outcome =
        host == Host::MacEditor ? Process::Run({"/bin/bash", "-c", command}) : Process::Run({"cmd.exe", "/c", command});
    if (!outcome) return CommandResult{-1, "execute error", "process is null"};
    return CommandResult{outcome->exitCode, outcome->output, outcome->error};
}
