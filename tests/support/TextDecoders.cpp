/*
 * Runs outside decoders on test texts and brings their output back as UTF-8, one result per text.
 * decodeEach joins the texts as lines of one input, so that a whole list usually costs one
 * process; commandFor picks the program, run executes it and decodeRange matches output lines to
 * texts. When a run is refused or its lines do not add up, decodeRange splits the list and tries
 * again. An error, unlike a refusal, ends the work at once. detectedEncoding uses run alone.
 */
#include "TextDecoders.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace pandolin::test {
namespace {

// Two minutes for each process, not for a whole list: every halving in decodeRange starts the time
// anew.
constexpr int kRunMilliseconds = 120000;

// An empty program means that none was found; run turns that into an error.
struct Command {
    QString program;
    QStringList arguments;
};

// Debian's Python before any other on the path: its codecs are the ones
// the system's scripts use.
QString debianPython()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo(debian).isExecutable() ? debian : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Decodes each line of its input on its own; a line it refuses is written
// as a lone BEL, which no decoded line of the tests holds.
Command pythonCommand(const char* codec)
{
    // Each text ends in LF, so the split leaves an empty piece at the end, which [:-1] drops.
    // Input and output go through the byte buffers, so the locale's encoding has no say, and
    // surrogatepass keeps a lone surrogate from stopping the script.
    return {debianPython(),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\n"
                            "for line in sys.stdin.buffer.read().split(b'\\n')[:-1]:\n"
                            "    try: text = line.decode('%1')\n"
                            "    except UnicodeDecodeError: text = '\\a'\n"
                            "    sys.stdout.buffer.write(text.encode('utf-8', 'surrogatepass') + b'\\n')\n")
                 .arg(QLatin1String(codec))}};
}

Command commandFor(TextDecoder decoder)
{
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    const QStringList toUtf8{QStringLiteral("-t"), QStringLiteral("UTF-8")};
    switch (decoder) {
    case TextDecoder::IconvCp932:
        return {iconv, QStringList{QStringLiteral("-f"), QStringLiteral("CP932")} + toUtf8};
    case TextDecoder::IconvShiftJis:
        return {iconv, QStringList{QStringLiteral("-f"), QStringLiteral("SHIFT_JIS")} + toUtf8};
    case TextDecoder::IconvShiftJisX0213:
        return {iconv, QStringList{QStringLiteral("-f"), QStringLiteral("SHIFT_JISX0213")} + toUtf8};
    case TextDecoder::PythonCp932:
        return pythonCommand("cp932");
    case TextDecoder::PythonShiftJis:
        return pythonCommand("shift_jis");
    case TextDecoder::PythonShiftJis2004:
        return pythonCommand("shift_jis_2004");
    case TextDecoder::Nkf:
        // -S reads the input as Shift_JIS and -w writes UTF-8, which decodeRange expects of every
        // decoder.
        return {QStandardPaths::findExecutable(QStringLiteral("nkf")), {QStringLiteral("-S"), QStringLiteral("-w")}};
    }
    return {};
}

// Either error says why there is no result, or out holds the output and refused tells whether the
// tool exited with a code other than 0. Only a refusal makes decodeRange halve the list.
struct Run {
    QByteArray out;
    bool refused = false;
    QString error;
};

Run run(const Command& command, const QByteArray& input)
{
    if (command.program.isEmpty())
        return {{}, false, QStringLiteral("a decoder is not installed: run scripts/setup.sh")};
    QProcess process;
    process.start(command.program, command.arguments);
    process.write(input);
    // The tools read to the end of their input; left open, the channel would keep them waiting
    // until the time runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return {{}, false, command.program + QStringLiteral(" did not finish in time")};
    }
    // A crash is an error and not a refusal, so it is never taken as a verdict on the bytes.
    if (process.exitStatus() != QProcess::NormalExit)
        return {{}, false, command.program + QStringLiteral(" crashed")};
    return {process.readAllStandardOutput(), process.exitCode() != 0, {}};
}

// iconv stops at the first bytes it refuses: a run that fails is halved
// until the refused text stands alone.
QString decodeRange(const Command& command, const std::vector<std::string>& texts, std::size_t first, std::size_t count,
                    std::vector<std::optional<QString>>& out)
{
    QByteArray input;
    for (std::size_t i = first; i < first + count; ++i)
        input += QByteArray::fromStdString(texts[i]) + '\n';
    const Run result = run(command, input);
    if (!result.error.isEmpty())
        return result.error;
    const QList<QByteArray> lines = result.out.split('\n');
    // Two texts send two LFs, so a full answer splits into three pieces, the last one empty.
    // Another number means that a line end was swallowed or added, and the lines can no longer be
    // matched to texts even though the tool reported success.
    if (!result.refused && static_cast<std::size_t>(lines.size()) == count + 1) {
        for (std::size_t i = 0; i < count; ++i) {
            const QString text = QString::fromUtf8(lines[static_cast<qsizetype>(i)]);
            // This holds for every decoder, not just the Python script: a text that decodes to a
            // lone BEL counts as refused.
            out[first + i] = text == QLatin1String("\a") ? std::nullopt : std::optional(text);
        }
        return {};
    }
    if (count == 1) {
        out[first] = std::nullopt;
        return {};
    }
    // With at least two texts left both halves hold something, so the recursion ends: five split
    // into two and three, three into one and two. Results land at their index in the full list,
    // whichever run produced them.
    const std::size_t half = count / 2;
    QString error = decodeRange(command, texts, first, half, out);
    return error.isEmpty() ? decodeRange(command, texts, first + half, count - half, out) : error;
}

} // namespace

QString decoderName(TextDecoder decoder)
{
    switch (decoder) {
    case TextDecoder::IconvCp932:
        return QStringLiteral("iconv CP932");
    case TextDecoder::IconvShiftJis:
        return QStringLiteral("iconv SHIFT_JIS");
    case TextDecoder::IconvShiftJisX0213:
        return QStringLiteral("iconv SHIFT_JISX0213");
    case TextDecoder::PythonCp932:
        return QStringLiteral("Python cp932");
    case TextDecoder::PythonShiftJis:
        return QStringLiteral("Python shift_jis");
    case TextDecoder::PythonShiftJis2004:
        return QStringLiteral("Python shift_jis_2004");
    case TextDecoder::Nkf:
        return QStringLiteral("nkf -S -w");
    }
    return {};
}

DecodedTexts decodeEach(TextDecoder decoder, const std::vector<std::string>& texts)
{
    DecodedTexts decoded;
    // Every entry starts out as nothing, so the list is as long as the input even when an error is
    // returned.
    decoded.texts.resize(texts.size());
    for (const std::string& text : texts) {
        // With an LF inside, {"a LF b", "c"} would give four pieces instead of three, and halving
        // would end up calling the first text refused.
        if (text.find('\n') != std::string::npos) {
            decoded.error = QStringLiteral("a text to decode holds a line end");
            return decoded;
        }
    }
    // An empty list starts no process; decodeRange needs at least one text, since halving zero
    // would never end.
    if (!texts.empty())
        decoded.error = decodeRange(commandFor(decoder), texts, 0, texts.size(), decoded.texts);
    return decoded;
}

QString detectedEncoding(const std::string& bytes)
{
    const Run result =
        run({QStandardPaths::findExecutable(QStringLiteral("uchardet")), {}}, QByteArray::fromStdString(bytes));
    // The failure comes back in place of a name, so a test comparing encodings fails with the
    // reason in view.
    if (!result.error.isEmpty() || result.refused)
        return QStringLiteral("(uchardet failed: %1)").arg(result.error);
    return QString::fromUtf8(result.out).trimmed();
}

} // namespace pandolin::test
