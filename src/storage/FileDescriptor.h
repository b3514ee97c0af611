/*
 * Owns a POSIX file descriptor, with -1 standing for none. Ownership moves but is not copied, so
 * two objects do not close the same descriptor.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace pandolin {

// An open file descriptor, closed when the object goes unless released.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    // Swaps, so the descriptor held before is closed when other is destroyed, not at the
    // assignment.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~FileDescriptor()
    {
        // 0 is a valid descriptor, hence >= 0.
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }
    // From here on the caller must close the descriptor.
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

} // namespace pandolin
