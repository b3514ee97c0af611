#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli scan PROJECT.pdl [FOLDER] [-o OUT.pdl] [--keep-comments] [--exclude PATTERN]... [--gitignore]
class ScanCommand : public Command {
public:
    std::string_view name() const override { return "scan"; }
    std::string_view summary() const override { return "fill a project's file composition from a folder"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli
