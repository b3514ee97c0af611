#pragma once

#include "model/Project.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pandolin {

// What makes a project's ReadMe show differently in the tools its readers
// use, found in the project's own texts (the program's fixed headings and
// rules are left alone). Replacements are offered, never applied.

struct ReadMeCheckOptions {
    std::optional<std::size_t> width; // report lines wider than this many columns
};

struct ReadMeFinding {
    enum class Kind {
        NecSpecialCharacter, // row 13 of code page 932 (①, ㈱, №, ℡ ...)
        IbmExtension,        // the IBM extensions, also as NEC selected them (髙, 﨑, ⅰ ...)
        HalfWidthKana,       // a run of half-width kana
        Placeholder,         // an address of the layout that is its scheme alone
        Empty,               // an item of the layout with nothing to show
        Tab,                 // a line holding tabs
        WideLine,            // a line wider than the width asked for
        More,                // the last: how many findings past kMostFindings are not listed
    };

    Kind kind;
    std::string field;   // as set and show name it ("summary", "author.mail"), "history[N].text", "files[N].name" ...
    QString fieldName;   // the same in Japanese, as the form and dialogs label it
    std::string control; // the object name of the form's control that edits it; empty when none does
    int item = -1;       // the layout item the text fills, -1 for none
    int line = 0;        // the line in a text of several lines, from 1; 0 in a text of one line
    QString text;        // the characters concerned
    QString replacement; // the offered replacement; empty when there is none
    std::size_t columns = 0; // a wide line's columns
    std::size_t more = 0;    // Kind::More: the findings not listed

    bool operator==(const ReadMeFinding&) const = default;
};

// A project may hold a text of hundreds of megabytes: the findings past this
// many are counted, not listed, and a run of half-width kana is quoted as
// its first kLongestQuotedRun characters and "…".
constexpr std::size_t kMostFindings = 1000;
constexpr qsizetype kLongestQuotedRun = 64;

std::vector<ReadMeFinding> checkReadMe(const Project& project, const ReadMeCheckOptions& options = {});
// How many findings there are, the ones counted and not listed too.
std::size_t foundCount(const std::vector<ReadMeFinding>& findings);

} // namespace pandolin
