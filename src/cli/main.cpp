#include "cli/CommandLine.h"
#include "storage/InterruptedWrite.h"
#include "system/QtMessages.h"

#include <cerrno>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    pandolin::exitRemovingTemporaryFileOnSignal();
    pandolin::printQtMessagesEscaped();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    pandolin::cli::Streams streams{std::cout, std::cerr};
    const int exitCode = pandolin::cli::CommandLine().run(arguments, streams);
    // Help and usage texts go through std::cout: a closed or full output is a failure too.
    errno = 0;
    if (!std::cout.flush() && exitCode == 0) {
        std::cerr << "pandolin-cli: cannot write standard output: " << std::strerror(errno) << '\n';
        return 1;
    }
    return exitCode;
}
