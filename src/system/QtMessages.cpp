/*
 * Installs a process-wide Qt message handler that turns each message into one escaped line and
 * writes it to stderr in a single call.
 */
#include "system/QtMessages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace pandolin {
namespace {

void printEscaped(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QByteArray bytes = message.toUtf8();
    QByteArray line;
    line.reserve(bytes.size() + 1);
    for (const char c : bytes) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as below
        // 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            line += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            line += c;
    }
    line += '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void printQtMessagesEscaped()
{
    qInstallMessageHandler(printEscaped);
}

} // namespace pandolin
