/*
 * Feeds text to a widget one character at a time, choosing between key events and input method
 * commits by the character's code.
 */
#include "TestText.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar character = text.at(i);
        // A character beyond U+FFFF is two UTF-16 units and must be committed whole: for U+1F600
        // the length is 2 and the loop skips both halves.
        const qsizetype length = character.isHighSurrogate() ? 2 : 1;
        if (character == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (character.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(character));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text.mid(i, length));
            QCoreApplication::sendEvent(widget, &commit);
        }
        i += length;
    }
}

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
