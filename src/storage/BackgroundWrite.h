#pragma once

#include "storage/ByteSource.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pandolin {

// Hands pieces to the next write on a thread of its own, so that making a
// piece and taking the one before it overlap on two cores. The first piece
// is taken directly, so that an output of one piece starts no thread; later
// pieces are copied into a few buffers kept from piece to piece, and a piece
// larger than kLargestCopied is taken directly once the ones before it are.
// A failure of the next write is thrown by the write or finish() after it,
// and no later piece is taken. Pieces not yet taken when the object is
// destroyed without finish() are dropped. Where no thread can be started,
// every piece is taken directly.
class BackgroundWrite {
public:
    static constexpr std::size_t kLargestCopied = std::size_t{4} << 20;

    explicit BackgroundWrite(ByteWrite next);
    BackgroundWrite(const BackgroundWrite&) = delete;
    BackgroundWrite& operator=(const BackgroundWrite&) = delete;
    ~BackgroundWrite();

    void write(std::string_view piece);
    // Waits until every piece is taken, and throws the next write's failure.
    void finish();

private:
    bool startThread();
    void takePieces();
    void copyForThread(std::string_view piece);
    void stop();

    ByteWrite m_next;
    bool m_firstTaken = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_free;
    std::vector<std::string> m_ready; // in the order given; the first is taken first
    bool m_taking = false;            // a piece is with the next write
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

} // namespace pandolin
