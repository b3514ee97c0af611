#include "MarkdownRendering.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pandolin::test {

constexpr int kRenderMilliseconds = 30000;

RenderedHtml renderGitHubMarkdown(const std::string& markdown)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("cmark-gfm"));
    if (program.isEmpty())
        return {{}, QStringLiteral("cmark-gfm is not installed: run scripts/setup.sh")};
    QProcess cmark;
    cmark.start(program, {QStringLiteral("--unsafe"), QStringLiteral("-e"), QStringLiteral("table")});
    cmark.write(markdown.data(), static_cast<qint64>(markdown.size()));
    cmark.closeWriteChannel();
    if (!cmark.waitForFinished(kRenderMilliseconds) || cmark.exitCode() != 0)
        return {{}, QStringLiteral("cmark-gfm failed: ") + QString::fromLocal8Bit(cmark.readAllStandardError())};
    return {QString::fromUtf8(cmark.readAllStandardOutput()), {}};
}

QStringList elementNames(const QString& html)
{
    static const QRegularExpression startTag(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)"));
    QStringList names;
    for (const auto& match : startTag.globalMatch(html))
        names.append(match.captured(1).toLower());
    return names;
}

QString visibleText(const QString& html)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br */?>\n?"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace pandolin::test
