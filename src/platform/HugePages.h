#pragma once

namespace pandolin {

// Every 4 KiB page a large block of memory touches for the first time costs
// the system a page fault: for a project of a million items (its file, its
// tree, the ReadMe being written) that is most of the running time. The C
// library backs its large blocks with transparent huge pages when its
// "glibc.malloc.hugetlb" tunable says so, one fault per 2 MiB; it reads the
// tunable from the environment only as a program starts. So the program,
// first thing in main, starts itself again once with the tunable added to
// whatever tunables the user set, unless the user chose a value already. If
// that cannot be done the program runs on as it is, with its environment as
// it was.
void restartWithHugePages(char** argv);

} // namespace pandolin
