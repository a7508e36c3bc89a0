/*
 * Hands the arguments after the program name, the standard streams and a download callback to
 * runCli, whose result becomes the exit code.
 */
#include "app/ProgramFolder.h"
#include "cli/Cli.h"
#include "net/Transfer.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto executable = ponderix::app::currentExecutablePath(argc > 0 ? argv[0] : nullptr);
    // rates --url downloads with the program's one network transfer (time limit and size cap included).
    const ponderix::cli::Download download = [](const std::string& url, std::string& error) {
        const ponderix::net::TransferResult result =
            ponderix::net::fetchBlocking(QUrl(QString::fromStdString(url)));
        // A failed transfer fills error and returns an empty optional; a successful answer of zero
        // bytes is still a present, empty string.
        if (!result.ok()) {
            error = result.error.toStdString();
            return std::optional<std::string>();
        }
        return std::optional<std::string>(result.bytes.toStdString());
    };
    return ponderix::cli::runCli(args, executable, std::cout, std::cerr, download);
}
