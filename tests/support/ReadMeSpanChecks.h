#pragma once

#include "readme/ReadMePlaces.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace pandolin::test {

// Where each line of a ReadMe starts; a line's bytes end after its line
// feed, and the last line may have none.
inline std::vector<std::size_t> lineStarts(const std::string& bytes)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        starts.push_back(at + 1);
    return starts;
}

// A place's lines are the fewest whole lines holding its bytes; a place
// without bytes holds no line.
inline void expectLinesHold(const std::string& bytes, const ReadMeSpan& span, const std::string& what)
{
    ASSERT_LE(span.begin, span.end) << what;
    ASSERT_LE(span.end, bytes.size()) << what;
    if (span.begin == span.end) {
        EXPECT_EQ(span.firstLine, span.endLine) << what;
        return;
    }
    const std::vector<std::size_t> starts = lineStarts(bytes);
    ASSERT_LT(span.firstLine, span.endLine) << what;
    ASSERT_LE(span.endLine, starts.size()) << what;
    EXPECT_LE(starts[span.firstLine], span.begin) << what;
    EXPECT_TRUE(span.firstLine + 1 == starts.size() || span.begin < starts[span.firstLine + 1]) << what;
    EXPECT_LT(starts[span.endLine - 1], span.end) << what;
    EXPECT_TRUE(span.endLine == starts.size() || span.end <= starts[span.endLine]) << what;
}

inline std::string bytesOf(const std::string& readMe, const ReadMeSpan& span)
{
    return readMe.substr(span.begin, span.end - span.begin);
}

} // namespace pandolin::test
