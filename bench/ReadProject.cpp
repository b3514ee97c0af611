// Reads a project file the way both programs open one, and prints how many
// items its file tree holds: for measuring what reading alone costs in time
// and memory, with no output to write.

#include "usecases/ProjectFiles.h"

#include <iostream>

using namespace pandolin;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: read_project PROJECT.pdl\n";
        return 2;
    }
    const Outcome<Project> project = loadProject(argv[1]);
    if (!project) {
        std::cerr << "read_project: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::cout << project.value().files.size() << " items\n";
    return 0;
}
