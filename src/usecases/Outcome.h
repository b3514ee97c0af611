#pragma once

#include "storage/FileError.h"
#include "storage/FormatError.h"
#include "storage/JsonError.h"

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace pandolin {

// Why a use case could not do its work. The caller words it for its user:
// the command-line tool in English, the desktop program in Japanese.
struct Problem {
    enum class Kind {
        CannotRead,       // detail: the reason; fileFault: the same, in parts
        EmptyFile,        // no detail
        NotAProjectFile,  // detail: what is wrong and at which byte; format: the same, in parts;
                          // neither for a file that does not begin as a project file
        NotADefaultsFile, // as NotAProjectFile
        NotProjectJson,   // detail: line, column and what is wrong; json: the same, in parts
        CannotWrite,      // as CannotRead
        ReadMeTooLarge,   // detail: the generator's message
        NotEnoughMemory,  // no detail
    };

    Problem(Kind kind, std::string file, std::string detail, std::optional<FormatProblem> format = std::nullopt)
        : kind(kind), file(std::move(file)), detail(std::move(detail)), format(std::move(format))
    {
    }
    Problem(Kind kind, std::string file, const FileError& error)
        : kind(kind), file(std::move(file)), detail(error.reason()), fileFault(error.fault())
    {
    }
    Problem(Kind kind, std::string file, const JsonError& error)
        : kind(kind), file(std::move(file)), detail(error.what()), json(error)
    {
    }

    Kind kind;
    std::string file; // as the user named it
    std::string detail;
    std::optional<FormatProblem> format;
    std::optional<FileFault> fileFault;
    std::optional<JsonError> json;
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
        return Problem{Problem::Kind::NotEnoughMemory, file, {}};
    }
}

} // namespace pandolin
