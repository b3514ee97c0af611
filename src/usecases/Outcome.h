#pragma once

#include "archive/PackingFault.h"
#include "readme/ReadMeBuffer.h"
#include "storage/FileError.h"
#include "storage/FormatError.h"
#include "storage/JsonError.h"

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace pandolin {

// Why a use case could not do its work, and with which file: one detail per
// kind, holding what that kind is worded from. The caller words it for its
// user: the command-line tool in English, the desktop program in Japanese.
struct Problem {
    struct CannotRead {
        FileFault fault;
    };
    struct EmptyFile {};
    struct NotAProjectFile {
        std::optional<FormatProblem> format; // none: the file does not begin as a project file
    };
    struct NotADefaultsFile {
        FormatProblem format;
    };
    struct NotProjectJson {
        JsonError error;
    };
    struct CannotWrite {
        FileFault fault;
    };
    struct ReadMeTooLarge {
        ReadMeExcess excess;
    };
    struct NotEnoughMemory {};
    struct CannotPack {
        PackingFault fault;
    };

    using Detail = std::variant<CannotRead, EmptyFile, NotAProjectFile, NotADefaultsFile, NotProjectJson, CannotWrite,
                                ReadMeTooLarge, NotEnoughMemory, CannotPack>;

    std::string file; // as the user named it
    Detail detail;
};

// What a use case gives back: its value, or the problem that stopped it.
template <typename Value> class Outcome {
public:
    Outcome(Value value) : m_result(std::move(value)) {}
    Outcome(Problem problem) : m_result(std::move(problem)) {}

    explicit operator bool() const { return std::holds_alternative<Value>(m_result); }
    Value& value() { return std::get<Value>(m_result); }
    const Value& value() const { return std::get<Value>(m_result); }
    const Problem& problem() const { return std::get<Problem>(m_result); }

private:
    std::variant<Value, Problem> m_result;
};

// The outcome of a use case that gives nothing back when it succeeds.
struct Done {};

// The work's outcome; running out of memory on the way is a problem with
// the file like any other, not the end of the program.
template <typename Value, typename Work> Outcome<Value> withinMemory(const std::string& file, Work work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return Problem{file, Problem::NotEnoughMemory{}};
    }
}

} // namespace pandolin
