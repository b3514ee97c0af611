/*
 * Passes pieces to m_next in order, mostly on a second thread. Buffers circulate between two
 * lists: copyForThread() takes one from m_free, fills it and queues it in m_ready; takePieces()
 * hands it to m_next and frees it again. Both threads wait on one condition variable, hence
 * notify_all(). finish() lets the queue drain before it reports a failure, while the destructor
 * empties the queue first.
 */
#include "storage/BackgroundWrite.h"

#include <system_error>
#include <utility>

namespace pandolin {

BackgroundWrite::BackgroundWrite(ByteWrite next) : m_next(std::move(next)) {}

BackgroundWrite::~BackgroundWrite()
{
    abandon();
    stop();
}

void BackgroundWrite::write(std::string_view piece)
{
    if (m_abandoned)
        return;
    if (!m_firstTaken) {
        m_firstTaken = true;
        m_next(piece);
        return;
    }
    // The size is tested first, so a large piece never starts the thread; one of exactly
    // kLargestCopied bytes is still copied.
    if (piece.size() > kLargestCopied || (!m_thread.joinable() && !startThread())) {
        takeOnThisThread(piece);
        return;
    }
    copyForThread(piece);
}

bool BackgroundWrite::startThread()
{
    try {
        // Filled before the thread exists, so no lock is needed.
        m_free.resize(kBuffers);
        m_thread = std::thread([this] { takePieces(); });
        return true;
    } catch (const std::system_error&) {
        return false; // no thread to spare: every piece is taken directly
    }
}

// Once the pieces before it are taken, so that the order holds.
void BackgroundWrite::takeOnThisThread(std::string_view piece)
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return (m_ready.empty() && !m_taking) || m_failure; });
        if (m_failure)
            std::rethrow_exception(m_failure);
    }
    m_next(piece);
}

void BackgroundWrite::copyForThread(std::string_view piece)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_free.empty() || m_failure; });
    if (m_failure)
        std::rethrow_exception(m_failure);
    std::string buffer = std::move(m_free.back());
    m_free.pop_back();
    // The buffer is in neither list now, so it can be filled without holding up the thread.
    lock.unlock();
    // Room for pieces up to twice this one, so that a buffer is seldom grown.
    if (buffer.capacity() < piece.size())
        buffer.reserve(2 * piece.size());
    buffer.assign(piece);
    lock.lock();
    m_ready.push_back(std::move(buffer));
    m_changed.notify_all();
}

void BackgroundWrite::takePieces()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_stopping; });
        // Stopping alone does not end the loop: pieces still queued are taken first.
        if (m_ready.empty())
            return;
        std::string piece = std::move(m_ready.front());
        m_ready.erase(m_ready.begin());
        // After a failure pieces are only recycled, so the queue still empties and the thread can
        // end.
        if (!m_failure) {
            m_taking = true;
            lock.unlock();
            try {
                m_next(piece);
            } catch (...) {
                // Released at the end of this block, before lock.lock() below takes the same
                // mutex.
                const std::lock_guard failed(m_mutex);
                m_failure = std::current_exception();
            }
            lock.lock();
            m_taking = false;
        }
        m_free.push_back(std::move(piece));
        m_changed.notify_all();
    }
}

void BackgroundWrite::finish()
{
    stop();
    // Read without the lock, as the thread has been joined.
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void BackgroundWrite::abandon()
{
    m_abandoned = true;
    const std::lock_guard lock(m_mutex);
    for (std::string& piece : m_ready)
        m_free.push_back(std::move(piece));
    m_ready.clear();
    m_changed.notify_all();
}

void BackgroundWrite::stop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

} // namespace pandolin
