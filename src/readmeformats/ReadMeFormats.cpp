/*
 * Holds one table that describes the ReadMe formats, with the functions that write them, and the
 * lookups into it. Callers reach an entry by its enum value or a file name's suffix, then call its
 * writer through function pointers. The order of the table matters: describe picks entries by
 * position, and the first one is the fallback for unknown suffixes.
 */
#include "readmeformats/ReadMeFormats.h"

#include "readmeformats/MarkdownReadMe.h"
#include "readmeformats/TextReadMe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace pandolin {
namespace {

// Gives the Markdown writer the signature that ReadMeWriter asks for; the options go unused.
PlacedReadMe placedMarkdown(const Project& project, ClosingBlockUrl closingBlockUrl, const ReadMeOutputOptions&)
{
    return placedMarkdownReadMe(project, closingBlockUrl);
}

// Markdown is made as UTF-8 with LF: nothing to rewrite.
ReadMeFileStream markdownStream(const Project& project, ClosingBlockUrl closingBlockUrl, const ReadMeOutputOptions&)
{
    // The project is captured by reference and the address is a view, so both must outlive the
    // call of this function.
    return {
        [&project, closingBlockUrl](const ByteWrite& write) { streamMarkdownReadMe(project, closingBlockUrl, write); },
        {}};
}

// A new entry must stand at the index that describe returns for it. The text format names no
// otherSuffix, which leaves it empty.
const std::array kFormats = {
    ReadMeFormatDescription{
        .format = ReadMeFormat::Text,
        .name = nameOf(ReadMeFormat::Text),
        .label = "ﾃｷｽﾄ",
        .controlName = "IDC_FORMAT_TEXT",
        .fileName = "ReadMe.txt",
        .suffix = "txt",
        .filter = "ﾃｷｽﾄ ﾌｧｲﾙ (*.txt)",
        .fixed = std::nullopt,
        .preview = ReadMePreview::Text,
        .writer = {placedTextReadMe, textReadMeStream},
    },
    ReadMeFormatDescription{
        .format = ReadMeFormat::Markdown,
        .name = nameOf(ReadMeFormat::Markdown),
        .label = "Markdown",
        .controlName = "IDC_FORMAT_MARKDOWN",
        .fileName = "README.md",
        .suffix = "md",
        .otherSuffix = "markdown",
        .filter = "Markdown ﾌｧｲﾙ (*.md)",
        .fixed = FixedChoices{ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf},
        .preview = ReadMePreview::RenderedMarkdown,
        .writer = {placedMarkdown, markdownStream},
    },
};

} // namespace

std::span<const ReadMeFormatDescription> readMeFormats()
{
    return kFormats;
}

ReadMeFormat formatForFileName(std::string_view fileName)
{
    const auto endsIn = [fileName](std::string_view suffix) {
        // An empty suffix has to fail here, or a name ending in a dot would match it. For "md",
        // ".md" fails as 3 <= 3, while "a.md" passes with its dot at index 1.
        if (suffix.empty() || fileName.size() <= suffix.size() + 1 ||
            fileName[fileName.size() - suffix.size() - 1] != '.')
            return false;
        return std::equal(suffix.begin(), suffix.end(), fileName.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                          [](char a, char b) {
                              // tolower is undefined for negative values, which a plain char can
                              // hold for bytes outside ASCII.
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    for (const ReadMeFormatDescription& described : kFormats) {
        if (endsIn(described.suffix) || endsIn(described.otherSuffix))
            return described.format;
    }
    return kFormats.front().format;
}

// A format without a description does not compile: the switch names each.
const ReadMeFormatDescription& describe(ReadMeFormat format)
{
    switch (format) {
    case ReadMeFormat::Text:
        return kFormats[0];
    case ReadMeFormat::Markdown:
        return kFormats[1];
    }
    // Reached only by a value cast to the enum that is none of its names.
    throw std::invalid_argument("no such ReadMe format");
}

std::string readMeFormatNames(std::string_view separator, std::string_view lastSeparator)
{
    std::string names;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        // With two names only lastSeparator is used; separator first appears with three.
        if (i > 0)
            names += i + 1 == kFormats.size() ? lastSeparator : separator;
        names += kFormats[i].name;
    }
    return names;
}

} // namespace pandolin
