#pragma once

#include "cli/Command.h"
#include "usecases/Outcome.h"
#include "wording/EnglishFaultText.h"

#include <new>
#include <variant>

namespace pandolin::cli {

// The outcome's value; a problem becomes a CommandFailure that tells it in
// one line.
template <typename Value> Value valueOrFailure(Outcome<Value> outcome)
{
    if (!outcome && std::holds_alternative<Problem::NotEnoughMemory>(outcome.problem().detail))
        throw std::bad_alloc(); // told once, with the command and its arguments
    if (!outcome)
        throw CommandFailure(englishText(outcome.problem()));
    return std::move(outcome.value());
}

} // namespace pandolin::cli
