#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace pandolin {

// JSON text that cannot be read: "line L, column C: what". Lines and columns
// count from 1, columns in characters. The file name is added by whoever
// reports it.
class JsonError : public std::runtime_error {
public:
    JsonError(std::size_t line, std::size_t column, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message),
          m_line(line), m_column(column)
    {
    }

    std::size_t line() const { return m_line; }
    std::size_t column() const { return m_column; }

private:
    std::size_t m_line;
    std::size_t m_column;
};

} // namespace pandolin
