/*
 * Reads, measures and saves the project files that commands change, choosing between two routes by
 * path. A real file goes through the locking calls, whose failures valueOrFailure handles; "-"
 * goes through the plain load and save, with no lock. On that second route lockWait is not called,
 * so a bad --wait goes unreported there.
 */
#include "cli/ChangedProject.h"

#include "cli/Command.h"
#include "cli/ValueOrFailure.h"
#include "storage/FileReader.h"
#include "storage/ProjectFile.h"

#include <charconv>
#include <cmath>

namespace pandolin::cli {
namespace {

constexpr double kLongestWaitSeconds = 86400;

std::size_t projectFileSize(const Project& project)
{
    // Writes the project to a sink that only adds up lengths, so the size is known without keeping
    // the bytes.
    std::size_t size = 0;
    writeProjectFile(project, [&size](std::string_view bytes) { size += bytes.size(); });
    return size;
}

} // namespace

std::chrono::milliseconds lockWait(const Arguments& parsed)
{
    const auto given = parsed.value("--wait");
    if (!given)
        return kDefaultLockWait;
    double seconds = -1;
    const auto [end, error] =
        std::from_chars(given->data(), given->data() + given->size(), seconds, std::chars_format::fixed);
    // The fixed format stops at the "e" of "1e3", so the end test refuses it; !(seconds >= 0) also
    // catches NaN, which a plain seconds < 0 would let through.
    if (given->empty() || error != std::errc() || end != given->data() + given->size() || !(seconds >= 0) ||
        seconds > kLongestWaitSeconds)
        throw UsageError("--wait takes a number of seconds from 0 to " +
                         std::to_string(static_cast<int>(kLongestWaitSeconds)) + ", not \"" + *given + "\"");
    // Rounded up so that a tiny wait does not become none: 0.0001 seconds gives 1 ms.
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000)));
}

ChangedProject::ChangedProject(std::filesystem::path path, const Arguments& parsed) : m_path(std::move(path))
{
    if (m_path == kStandardStream)
        m_read.project = loadProjectFile(m_path);
    else
        m_read = valueOrFailure(loadLockedProject(m_path, lockWait(parsed)));
}

void ChangedProject::save()
{
    if (m_path == kStandardStream)
        saveProjectFile(m_path, m_read.project);
    else
        valueOrFailure(saveLockedProject(m_path, m_read));
}

void ChangedProject::save(const std::string& valueName, std::size_t valueSize)
{
    // Tested before save(), so a refused change leaves the file as it was; a size of exactly the
    // limit passes.
    if (projectFileSize(m_read.project) > kMaxInputFileBytes)
        throw UsageError(valueName + ": the value of " + std::to_string(valueSize) +
                         " bytes makes the project file larger than " + std::to_string(kMaxInputFileBytes >> 20) +
                         " MiB, more than can be read again");
    save();
}

void saveProjectOutput(const std::filesystem::path& path, const Project& project, const Arguments& parsed)
{
    if (path == kStandardStream)
        saveProjectFile(path, project);
    else
        valueOrFailure(saveSharedProject(path, project, std::nullopt, lockWait(parsed)));
}

} // namespace pandolin::cli
