#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace pandolin {

// A text split into lines once, where it is built, so that a view can reach
// any line at once however long the text is.
class LineIndexedText {
public:
    LineIndexedText();
    // widestColumns: at least as many columns as the widest line takes.
    LineIndexedText(QString text, qsizetype widestColumns);

    const QString& text() const { return m_text; }
    qsizetype lineCount() const { return static_cast<qsizetype>(m_lineStarts.size()); }
    QStringView line(qsizetype number) const;
    qsizetype widestColumns() const { return m_widestColumns; }

private:
    QString m_text;
    std::vector<qsizetype> m_lineStarts;
    qsizetype m_widestColumns = 0;
};

} // namespace pandolin
