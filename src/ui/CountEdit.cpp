/*
 * Reads and shows the counts typed into the layout dialogs. readCount judges the text without any
 * user interface, and takeCount adds the message and the focus for a bad entry.
 */
#include "ui/CountEdit.h"

#include "ui/Prompts.h"

#include <QLineEdit>

namespace pandolin {
namespace {

const char* const kNotANumber = "正の整数を入力してください。";
const char* const kOutOfRange = "%1 から %2 迄の整数を入力してください。";

bool isBlank(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t');
}

QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool allAsciiDigits(QStringView text)
{
    for (const QChar character : text) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    // Empty text has no digits and is therefore not a number, which also covers a lone sign.
    return !text.isEmpty();
}

} // namespace

// For example, " +007 " gives 7 and "-0" gives 0, while "-5" is out of range. "- 5" is not a
// number, since blanks are dropped only around the whole text.
CountReading readCount(const QString& text)
{
    QStringView number = withoutBlanks(text);
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative || number.startsWith(QLatin1Char('+')))
        number = number.mid(1);
    if (!allAsciiDigits(number))
        return {0, CountProblem::NotANumber};
    // Leading zeros go first so that the length test sees significant digits only: "0256" passes
    // as 256. The last digit always stays, so "000" becomes "0".
    while (number.size() > 1 && number.front() == QLatin1Char('0'))
        number = number.mid(1);
    // More than three significant digits cannot be in range, however many there are.
    const std::uint32_t value = number.size() > 3 ? kMaxCount + 1 : number.toUInt();
    if (value > kMaxCount || (negative && value != 0))
        return {0, CountProblem::OutOfRange};
    return {value, CountProblem::None};
}

QString countProblemMessage(CountProblem problem)
{
    if (problem == CountProblem::NotANumber)
        return QString::fromUtf8(kNotANumber);
    // Each arg fills the lowest placeholder left, so the lower limit has to come first.
    return QString::fromUtf8(kOutOfRange).arg(0).arg(kMaxCount);
}

std::optional<std::uint32_t> takeCount(QLineEdit* edit, Prompts& prompts, QWidget* dialog)
{
    const CountReading reading = readCount(edit->text());
    if (reading.problem == CountProblem::None)
        return reading.value;
    prompts.showError(dialog, countProblemMessage(reading.problem));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return std::nullopt;
}

void showCount(QLineEdit* edit, std::uint32_t count)
{
    edit->setText(QString::number(count));
}

} // namespace pandolin
