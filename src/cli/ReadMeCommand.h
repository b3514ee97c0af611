#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli readme PROJECT.pdl [-o FILE] [--download-url URL] [--encoding shift_jis|utf-8]
//                     [--bom] [--line-end crlf|lf]
class ReadMeCommand : public Command {
public:
    std::string_view name() const override { return "readme"; }
    std::string_view summary() const override { return "write the ReadMe of a project file"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli
