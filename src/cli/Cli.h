#pragma once
// ponderix-cli: the engine from the command line. Commands print JSON on stdout; a usage error prints
// one line on stderr and exits with 2. The messages of the readers go to stderr, one line each, beside
// whatever could be read; a command that could read nothing exits with 2. Every command answers --help
// with its own usage.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace ponderix::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1; // a file refused or not written (list, rates), a failed download
inline constexpr int kExitUsage = 2;

// A download for the rates command's --url: the whole answer, or nothing when the transfer failed
// (`error` then says why). The commands themselves use no network; the program hands its transfer in.
using Download = std::function<std::optional<std::string>(const std::string& url, std::string& error)>;

// Runs the command line `args` (without the program name). `executable` locates the default program
// folder. Without `download`, rates --url is refused as a usage error.
int runCli(const std::vector<std::string>& args, const std::filesystem::path& executable, std::ostream& out,
           std::ostream& err, const Download& download = {});

} // namespace ponderix::cli
