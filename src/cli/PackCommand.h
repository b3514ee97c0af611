/*
 * Declares the command that writes a project's outputs and packs them with its file tree into a
 * release archive; it adds no state of its own to Command.
 */
#pragma once

#include "cli/Command.h"

namespace pandolin::cli {

// pandolin-cli pack PROJECT.pdl [-o ARCHIVE] [--names utf-8|cp932] [--dry-run]
class PackCommand : public Command {
public:
    std::string_view name() const override { return "pack"; }
    std::string_view summary() const override { return "write the outputs and the release archive of a project"; }
    std::string usage() const override;
    std::vector<Option> options() const override;
    int run(const std::vector<std::string>& arguments, Streams& streams) const override;
};

} // namespace pandolin::cli
