#include "cli/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    pandolin::cli::Streams streams{std::cout, std::cerr};
    return pandolin::cli::CommandLine().run(arguments, streams);
}
