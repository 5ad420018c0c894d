/*
 * Runs command-line programs on files in a temporary folder and returns their output. Encrypt and
 * Decrypt share one openssl command, which differs only by the -d flag.
 */
#include "support/ReferenceTools.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/crypto/Encoding.h"

namespace {

std::string PipeThrough(const std::string& command, std::string_view input) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "in", input);
    // The cd makes in and out land in the folder. A failure names only the program, so the key
    // stays out of the message.
    if (std::system(fmt::format("cd '{}' && {} < in > out", folder.Path().string(), command).c_str()) != 0) {
        throw std::runtime_error(command.substr(0, command.find(' ')) + " failed");
    }
    return Files::Read(folder.Path() / "out").value();
}

std::string OpensslCommand(std::string_view key, std::string_view iv) {
    const std::string mode = iv.empty() ? "ecb" : "cbc -iv " + Hex::Lower(iv);
    // The key's length picks the cipher: 16 bytes give aes-128.
    return fmt::format("openssl enc -base64 -A -K {} -aes-{}-{}", Hex::Lower(key), key.size() * 8, mode);
}

}  // namespace

std::string ReferenceTools::Md5(std::string_view text) {
    // md5sum prints the file name after the 32 digits.
    return PipeThrough("md5sum", text).substr(0, 32);
}

std::string ReferenceTools::Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return PipeThrough(OpensslCommand(key, iv), plain);
}

std::string ReferenceTools::Decrypt(std::string_view key, std::string_view iv, std::string_view text) {
    return PipeThrough(OpensslCommand(key, iv) + " -d", text);
}
