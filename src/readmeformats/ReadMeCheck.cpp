/*
 * Scans a project's stored Shift-JIS texts and lists what other tools may show differently, along
 * with layout items that have nothing to show. checkReadMe gathers the texts with their names,
 * reports the empty items first, then runs one TextCheck for each text and for each file tree name
 * and comment. These checks write to one shared Findings, which stops listing at a limit but goes
 * on counting. The gathered texts are pointers into the project, so it must stay alive and
 * unchanged until the check returns.
 */
#include "readmeformats/ReadMeCheck.h"

#include "encoding/ShiftJis.h"
#include "encoding/ShiftJisTables.h"
#include "model/LayoutItems.h"
#include "model/SchemeOnlyAddress.h"
#include "readme/ReadMeGenerator.h"
#include "storage/FieldCatalogue.h"

#include <QList>

#include <set>
#include <string_view>

namespace pandolin {
namespace {

using Kind = ReadMeFinding::Kind;

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One text of the project, named as the findings name it.
struct CheckedText {
    std::string field;
    QString fieldName;
    std::string control;
    const std::string* text;
    int item = -1;
};

// Compares addresses, not contents, so two fields holding equal text are still told apart. It
// works only when given the project's own string; a copy would give -1. History and file
// composition are ruled out before layoutItemText is called for them.
int itemFilledBy(const Project& project, const std::string& text)
{
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const ItemKind kind = layoutItemKind(item);
        if (kind != ItemKind::History && kind != ItemKind::FileComposition && &layoutItemText(project, item) == &text)
            return item;
    }
    return -1;
}

std::vector<CheckedText> textsOf(const Project& project)
{
    // The order of the entries here is the order in which the findings are later listed.
    std::vector<CheckedText> texts;
    const auto add = [&](std::string field, QString fieldName, std::string_view control, const std::string& text) {
        // The address of text is kept and also compared in itemFilledBy, so add must go on taking
        // it by reference.
        texts.push_back(
            {std::move(field), std::move(fieldName), std::string(control), &text, itemFilledBy(project, text)});
    };
    for (const ProjectTextField& field : kProjectTextFields) {
        // Fields without a control are left out, so no finding names them.
        if (!field.control.empty())
            add(std::string(field.key), fromView(field.names.japanese), field.control, project.*field.member);
    }
    for (const AuthorField& field : kAuthorFields)
        add(std::string(kAuthorKey) + "." + std::string(field.key), fromView(field.names.japanese), field.control,
            project.author.*field.member);
    for (const LayoutTextField& field : kLayoutTextFields)
        add(std::string(field.key), fromView(field.names.japanese), field.control, project.layout.*field.member);
    for (std::size_t row = 0; row < project.history.size(); ++row) {
        // Rows are named from 1: the row at index 0 becomes "history[1]".
        const std::string number = std::to_string(row + 1);
        const QString rowName = QString::fromUtf8("更新履歴 %1 行目の").arg(row + 1);
        const HistoryRow& history = project.history[row];
        add("history[" + number + "].date", rowName + QString::fromUtf8("日付"), "historyList", history.date);
        add("history[" + number + "].version", rowName + QStringLiteral("Version"), "historyList", history.version);
        add("history[" + number + "].text", rowName + QString::fromUtf8("内容"), "historyList", history.text);
    }
    return texts;
}

// The enclosed forms keep their enclosure as parentheses: ① (1), ㊤ (上).
QString meaningKeptBy(const QString& character)
{
    // An empty string gives code 0, which is in neither range and so gets no parentheses.
    const char32_t code = character.toUcs4().value(0);
    QString plain = character.normalized(QString::NormalizationForm_KC);
    const bool enclosed = (code >= 0x2460 && code <= 0x24FF) || (code >= 0x3280 && code <= 0x32FF);
    // ① normalizes to 1 and is wrapped as (1), while ⑴ normalizes to (1) already and must not be
    // wrapped twice.
    if (enclosed && !plain.startsWith(QLatin1Char('(')))
        plain = QLatin1Char('(') + plain + QLatin1Char(')');
    return plain;
}

// Only meaningful for the first byte of a two-byte character, since trail bytes can have these
// values too. 0x87 leads NEC's row 13, 0xED and 0xEE the IBM extensions as NEC selected them, 0xFA
// to 0xFC the IBM extensions themselves.
bool isExtensionLead(unsigned char lead)
{
    return lead == 0x87 || lead == 0xED || lead == 0xEE || (lead >= 0xFA && lead <= 0xFC);
}

bool holdsExtension(std::string_view bytes)
{
    // Steps by whole characters, so that a trail byte such as 0x87 is not mistaken for a lead
    // byte.
    for (std::size_t i = 0; i < bytes.size();) {
        const shiftjis::Unit unit = shiftjis::unitAt(bytes, i);
        if (unit.length == 2 && isExtensionLead(static_cast<unsigned char>(bytes[i])))
            return true;
        i += unit.length;
    }
    return false;
}

// What keeps the meaning in every decoder: a compatibility form's plain
// text, or the same character under its JIS X 0208 code; nothing where
// that still needs an extension or changes nothing.
QString offeredReplacement(std::string_view bytes)
{
    const QString character = fromShiftJis(bytes).text;
    const QString plain = meaningKeptBy(character);
    const ShiftJisText written = toShiftJis(plain);
    // ① becomes the three ASCII bytes (1) and is offered. 髙 has no plainer form, so it would still
    // need an extension and nothing is offered.
    if (written.replaced > 0 || written.bytes == bytes || holdsExtension(written.bytes))
        return {};
    return plain;
}

// These bytes are single-byte characters, sound marks and half-width punctuation included, but
// they also occur as trail bytes. Ask only at the start of a character.
bool isHalfWidthKana(unsigned char byte)
{
    return byte >= 0xA1 && byte <= 0xDF;
}

// The findings listed, and how many more there are past kMostFindings.
struct Findings {
    std::vector<ReadMeFinding> listed;
    std::size_t more = 0;

    // Whether another finding is listed; if not, it is counted.
    bool listsAnother()
    {
        // As a refusal is counted, call this once for each real finding and last in a condition.
        // The findings of checkShownItems are added without asking, yet take up room under the
        // limit.
        if (listed.size() < kMostFindings)
            return true;
        ++more;
        return false;
    }
};

// Checks one text line by line. It keeps references to its arguments, so it has to run while they
// live; checkReadMe creates and runs each one in a single statement, which keeps even a temporary
// CheckedText alive long enough.
class TextCheck {
public:
    TextCheck(const CheckedText& text, const ReadMeCheckOptions& options, std::size_t indent, Findings& findings)
        : m_text(text), m_options(options), m_indent(indent), m_findings(findings)
    {
    }

    void run()
    {
        const std::string_view all = *m_text.text;
        const bool severalLines = all.find("\r\n") != std::string_view::npos;
        int line = 1;
        for (std::size_t start = 0;; ++line) {
            const std::size_t end = all.find("\r\n", start);
            checkLine(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                      severalLines ? line : 0);
            if (end == std::string_view::npos)
                break;
            start = end + 2;
        }
    }

private:
    void checkLine(std::string_view bytes, int line)
    {
        // One finding stands for all tabs of the line.
        if (bytes.find('\t') != std::string_view::npos && m_findings.listsAnother())
            add(Kind::Tab, line, QStringLiteral("\t"), {});
        // Bytes serve as columns, since in Shift-JIS a full-width character takes two of each.
        // With indent 4 and width 78, a line of 74 bytes just fits and one of 75 is reported with
        // 79 columns.
        if (m_options.width && m_indent + bytes.size() > *m_options.width && m_findings.listsAnother())
            add(Kind::WideLine, line, {}, {}).columns = m_indent + bytes.size();
        for (std::size_t i = 0; i < bytes.size();) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const shiftjis::Unit unit = shiftjis::unitAt(bytes, i);
            if (isHalfWidthKana(first)) {
                std::size_t end = i;
                // The whole run makes one finding. It cannot swallow a two-byte character, as no
                // lead byte lies in the kana range.
                while (end < bytes.size() && isHalfWidthKana(static_cast<unsigned char>(bytes[end])))
                    ++end;
                if (m_findings.listsAnother())
                    addKanaRun(bytes.substr(i, end - i), line);
                i = end;
                continue;
            }
            // Each extension character is a finding of its own, even next to another. The limit is
            // asked last, so ordinary characters are never counted.
            if (unit.length == 2 && isExtensionLead(first) && m_findings.listsAnother()) {
                const std::string_view character = bytes.substr(i, 2);
                add(first == 0x87 ? Kind::NecSpecialCharacter : Kind::IbmExtension, line, fromShiftJis(character).text,
                    offeredReplacement(character));
            }
            i += unit.length;
        }
    }

    // A long run is quoted as its start, and so is its replacement.
    void addKanaRun(std::string_view run, int line)
    {
        const auto longest = static_cast<std::size_t>(kLongestQuotedRun);
        // Each kana is one byte, so cutting the run by bytes cannot split a character.
        QString kana = fromShiftJis(run.substr(0, longest)).text;
        // Normalizing also joins a kana with its sound mark: ｶﾞ, two characters, becomes the
        // single ガ.
        QString replacement = kana.normalized(QString::NormalizationForm_KC);
        if (run.size() > longest) {
            kana += QStringLiteral("…");
            replacement += QStringLiteral("…");
        }
        add(Kind::HalfWidthKana, line, std::move(kana), std::move(replacement));
    }

    // The returned reference is good only until the next finding is added, as the vector may then
    // move its elements.
    ReadMeFinding& add(Kind kind, int line, QString text, QString replacement)
    {
        m_findings.listed.push_back({kind, m_text.field, m_text.fieldName, m_text.control, m_text.item, line,
                                     std::move(text), std::move(replacement)});
        return m_findings.listed.back();
    }

    const CheckedText& m_text;
    const ReadMeCheckOptions& m_options;
    std::size_t m_indent;
    Findings& m_findings;
};

// Codes that don't parse or are no layout item are skipped. The set drops repeats and orders the
// items by number, not by their place in the layout.
std::set<int> itemsShown(const Project& project)
{
    std::set<int> shown;
    for (const std::string& code : project.sequence.codes()) {
        const std::optional<int> item = parseSequenceCode(code);
        if (item && isLayoutItem(*item))
            shown.insert(*item);
    }
    return shown;
}

// The layout shows these items: one that shows nothing, or only an
// address's scheme, is named.
void checkShownItems(const Project& project, const std::set<int>& shown, const std::vector<CheckedText>& texts,
                     std::vector<ReadMeFinding>& findings)
{
    for (const int item : shown) {
        const ItemKind kind = layoutItemKind(item);
        // Stands in for history and file composition, which no single text fills. Every other kind
        // gets the names of the files here, and relies on the loop below to find its own text.
        CheckedText whole{kind == ItemKind::History ? "history" : "files",
                          QString::fromUtf8(kind == ItemKind::History ? "更新履歴" : "ﾌｧｲﾙ構成"),
                          kind == ItemKind::History ? "historyList" : "fileTree", nullptr, item};
        const CheckedText* named = &whole;
        for (const CheckedText& text : texts) {
            if (text.item == item)
                named = &text;
        }
        const bool placeholder = named->text && isSchemeOnlyAddress(*named->text);
        if (!placeholder && !layoutItemIsEmpty(project, item))
            continue;
        findings.push_back({placeholder ? Kind::Placeholder : Kind::Empty,
                            named->field,
                            named->fieldName,
                            named->control,
                            item,
                            0,
                            named->text ? fromShiftJis(*named->text).text : QString(),
                            {}});
    }
}

} // namespace

std::vector<ReadMeFinding> checkReadMe(const Project& project, const ReadMeCheckOptions& options)
{
    Findings findings;
    const std::set<int> shown = itemsShown(project);
    const std::vector<CheckedText> texts = textsOf(project);
    checkShownItems(project, shown, texts, findings.listed);
    for (const CheckedText& text : texts) {
        // A width is checked only where the text fills an item the layout shows. History rows
        // carry item -1, so theirs is not checked. The test also keeps -1 from being used as an
        // index for the indent.
        const bool widthCounts = text.item >= 0 && shown.contains(text.item);
        const std::size_t indent = widthCounts ? project.layout.itemIndent[static_cast<std::size_t>(text.item)] : 0;
        // A copy, so that dropping the width for this text leaves it in force for the next.
        ReadMeCheckOptions textOptions = options;
        if (!widthCounts)
            textOptions.width.reset();
        TextCheck(text, textOptions, indent, findings).run();
    }
    for (FileTree::Index i = 0; i < static_cast<FileTree::Index>(project.files.size()); ++i) {
        const std::string number = std::to_string(i + 1);
        const QString itemName = QString::fromUtf8("ﾌｧｲﾙ構成 %1 番目の項目の").arg(i + 1);
        const FileTreeItem entry = project.files[i];
        // CheckedText points to a std::string, so name and comment need variables that outlive
        // both checks below.
        const std::string name(entry.text);
        const std::string comment(entry.comment);
        TextCheck({"files[" + number + "].name", itemName + QString::fromUtf8("名前"), "fileTree", &name},
                  ReadMeCheckOptions{}, 0, findings)
            .run();
        TextCheck({"files[" + number + "].comment", itemName + QString::fromUtf8("ｺﾒﾝﾄ"), "IDC_FILE_COMMENT", &comment},
                  ReadMeCheckOptions{}, 0, findings)
            .run();
    }
    if (findings.more > 0) {
        // Added past the limit and always last, where foundCount looks for it.
        ReadMeFinding more{Kind::More, {}, {}, {}, -1, 0, {}, {}};
        more.more = findings.more;
        findings.listed.push_back(std::move(more));
    }
    // A member is not moved from on return by itself; without std::move the whole list would be
    // copied.
    return std::move(findings.listed);
}

// With 1000 findings listed and 5 more counted, the list has 1001 entries and the result is 1001 -
// 1 + 5 = 1005. The list must still end as checkReadMe left it.
std::size_t foundCount(const std::vector<ReadMeFinding>& findings)
{
    if (!findings.empty() && findings.back().kind == ReadMeFinding::Kind::More)
        return findings.size() - 1 + findings.back().more;
    return findings.size();
}

} // namespace pandolin
