#pragma once

namespace pandolin {

// Gives memory freed since back to the system. The preview's texts and
// pages, each as large as the ReadMe, are made on worker threads and freed
// on the window's; the allocator keeps what each thread freed for that
// thread's next allocation, so that without this the memory grows with each
// worker that ever made one. Slow on a large heap: for a worker thread.
void returnFreedMemory();

} // namespace pandolin
