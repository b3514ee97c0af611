#include "ui/SiteLikeMarkdown.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace pandolin {
namespace {

bool isCode(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockCodeFence) || format.hasProperty(QTextFormat::BlockCodeLanguage);
}

bool isInTable(const QTextBlock& block)
{
    return QTextCursor(block).currentTable() != nullptr;
}

// Whether the next block belongs to the same list, table or code block, so
// that no gap comes between the two.
bool continuesWith(const QTextBlock& block, const QTextBlock& next)
{
    if (!next.isValid())
        return false;
    if (block.textList() != nullptr)
        return block.textList() == next.textList();
    if (isInTable(block))
        return isInTable(next) && QTextCursor(block).currentTable() == QTextCursor(next).currentTable();
    return isCode(block) && isCode(next);
}

void useCodeFont(const QTextBlock& block, const QFont& codeFont)
{
    QTextCharFormat format;
    format.setFont(codeFont);
    format.setFontFixedPitch(true);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
    cursor.mergeBlockCharFormat(format);
}

bool endsInHardBreak(const QString& line)
{
    qsizetype backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == QLatin1Char('\\'))
        ++backslashes;
    return backslashes % 2 == 1;
}

QString openingFence(const QString& line)
{
    qsizetype length = 0;
    while (length < line.size() && line[length] == QLatin1Char('`'))
        ++length;
    return length >= 3 ? line.first(length) : QString();
}

} // namespace

QString withHardBreaksAsLineSeparators(const QString& markdown)
{
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    QString out;
    QString fence;
    bool continues = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (continues) {
            while (line.startsWith(QLatin1Char(' ')))
                line.remove(0, 1);
        }
        if (fence.isEmpty())
            fence = openingFence(line);
        else if (line == fence)
            fence.clear();
        continues = fence.isEmpty() && i + 1 < lines.size() && endsInHardBreak(line);
        if (continues)
            out += line.chopped(1) + QChar(QChar::LineSeparator);
        else
            out += line + (i + 1 < lines.size() ? QStringLiteral("\n") : QString());
    }
    return out;
}

void spaceLikeASite(QTextDocument& document, const QFont& codeFont)
{
    const qreal gap = QFontMetricsF(document.defaultFont()).height() * 0.8;
    const QColor codeGround = QPalette().color(QPalette::AlternateBase);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextBlock previous;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.headingLevel() > 0 && previous.isValid() ? gap * 1.5 : 0);
        format.setBottomMargin(continuesWith(block, block.next()) ? 0 : gap);
        if (isCode(block)) {
            format.setBackground(codeGround);
            useCodeFont(block, codeFont);
        }
        QTextCursor(block).setBlockFormat(format);
        previous = block;
    }
    cursor.endEditBlock();
}

} // namespace pandolin
