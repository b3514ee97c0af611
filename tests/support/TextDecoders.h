#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace pandolin::test {

// The decoders that readers of a Shift-JIS text meet: glibc's iconv with
// its code page 932 and its Shift_JIS (JIS X 0208 and JIS X 0213), Python's
// codecs of the same names, and nkf reading Shift_JIS.
enum class TextDecoder {
    IconvCp932,
    IconvShiftJis,
    IconvShiftJisX0213,
    PythonCp932,
    PythonShiftJis,
    PythonShiftJis2004,
    Nkf,
};
QString decoderName(TextDecoder decoder);

// Each text as the decoder reads it on its own, or nothing where it refuses
// the bytes; error says why the decoder could not be run at all. A text
// holds no LF (the texts go to the tool as lines of one input).
struct DecodedTexts {
    std::vector<std::optional<QString>> texts;
    QString error;
};
DecodedTexts decodeEach(TextDecoder decoder, const std::vector<std::string>& texts);

// The encoding that uchardet takes the bytes for, as it names it.
QString detectedEncoding(const std::string& bytes);

} // namespace pandolin::test
