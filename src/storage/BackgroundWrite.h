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

// The writing stage of one write call (see writeFileAtomically). The
// caller's thread makes the file's pieces and gives each to write(); next
// takes them (rewrites a piece where asked, and writes it), mostly on a
// thread of the stage's own, so that making a piece overlaps with rewriting
// and writing the ones before it.
//
// The thread contract:
// - Threads. At most one, started for the first piece to be copied and
//   joined by finish() or the destructor, so nothing of the stage runs once
//   the object is gone: what next refers to need only outlive the object.
//   next takes one piece at a time, in the order given: the first piece, and
//   a piece larger than kLargestCopied once the ones before it are taken, on
//   the caller's thread (an output of one piece starts no thread); the others
//   on the stage's thread. Where no thread can be started, every piece is
//   taken on the caller's thread.
// - Buffers. A piece given to write() is the caller's again when write()
//   returns: it is either taken already or copied into one of kBuffers
//   buffers. A buffer is the caller's while it is filled, the stage thread's
//   from when it is handed over under the lock until next has taken it, and
//   free after; with none free, write() waits. Whatever next keeps from piece
//   to piece (a rewriting's room, the file's descriptor) is used by one
//   thread at a time, each use ordered after the one before it by the lock.
// - Failure. An exception of next on the stage's thread is kept, no later
//   piece is taken, and the exception is thrown to the caller by its next
//   write() or by finish(). One on the caller's thread passes straight through.
// - The maker's exception. When the caller leaves without finish() (its maker
//   threw), the destructor abandons: it drops the pieces not yet taken, lets
//   next finish the piece it holds and joins the thread, so the exception
//   passes on only once nothing is written any more, and the caller may then
//   remove the file.
class BackgroundWrite {
public:
    static constexpr std::size_t kLargestCopied = std::size_t{4} << 20;
    // Enough for the thread to go on while the next write waits for the disk.
    static constexpr int kBuffers = 4;

    explicit BackgroundWrite(ByteWrite next);
    BackgroundWrite(const BackgroundWrite&) = delete;
    BackgroundWrite& operator=(const BackgroundWrite&) = delete;
    ~BackgroundWrite();

    void write(std::string_view piece);
    // Waits until every piece is taken and the thread has ended, and throws
    // next's failure.
    void finish();
    // Drops the pieces not yet taken, without waiting for the one next holds;
    // no piece given before or after is taken any more.
    void abandon();

private:
    bool startThread();
    void takePieces();
    void takeOnThisThread(std::string_view piece);
    void copyForThread(std::string_view piece);
    void stop();

    ByteWrite m_next;
    bool m_firstTaken = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_free;
    std::vector<std::string> m_ready; // in the order given; the first is taken first
    bool m_taking = false;            // a piece is with next on the stage's thread
    bool m_abandoned = false;         // read and written by the caller's thread only
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

} // namespace pandolin
