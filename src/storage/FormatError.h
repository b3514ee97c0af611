#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace pandolin {

// A file whose bytes do not form a valid record: says what was being read,
// what was wrong and at which byte offset. The file name is added by whoever
// reports it.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& message, std::size_t offset)
        : std::runtime_error(message + " at byte " + std::to_string(offset)), m_offset(offset)
    {
    }

    std::size_t offset() const { return m_offset; }

private:
    std::size_t m_offset;
};

} // namespace pandolin
