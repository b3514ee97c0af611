#pragma once

#include "cli/Command.h"
#include "usecases/Outcome.h"

#include <new>
#include <string>

namespace pandolin::cli {

// The one line on standard error that tells what went wrong and with which file.
std::string problemText(const Problem& problem);

// The outcome's value; a problem becomes a CommandFailure.
template <typename Value> Value valueOrFailure(Outcome<Value> outcome)
{
    if (!outcome && outcome.problem().kind == Problem::Kind::NotEnoughMemory)
        throw std::bad_alloc(); // told once, with the command and its arguments
    if (!outcome)
        throw CommandFailure(problemText(outcome.problem()));
    return std::move(outcome.value());
}

} // namespace pandolin::cli
