#pragma once

#include "model/Project.h"
#include "storage/NewProject.h"

#include <initializer_list>

namespace pandolin::test {

// A new project whose layout sequence is exactly these codes.
inline Project projectWithSequence(std::initializer_list<const char*> codes)
{
    Project project = newProject(nullptr);
    for (const char* code : codes)
        project.sequence.insert(-1, code, "");
    return project;
}

} // namespace pandolin::test
