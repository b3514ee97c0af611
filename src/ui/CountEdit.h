#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;
class QWidget;

namespace pandolin {

class Prompts;

// The counts of the layout dialogs (line ends, indent, repeats of a
// horizontal line): an unsigned number from 0 to 256, blanks around the
// digits allowed.
inline constexpr std::uint32_t kMaxCount = 256;

enum class CountProblem { None, NotANumber, OutOfRange };

struct CountReading {
    std::uint32_t value = 0;
    CountProblem problem = CountProblem::None;
};

// A minus sign makes the number out of range, as it reads as a number far
// above 256 when taken as unsigned.
CountReading readCount(const QString& text);

QString countProblemMessage(CountProblem problem);

// The count in the edit; for a bad entry the user is told, the focus goes to
// the edit with its text selected, and there is no count.
std::optional<std::uint32_t> takeCount(QLineEdit* edit, Prompts& prompts, QWidget* dialog);

void showCount(QLineEdit* edit, std::uint32_t count);

} // namespace pandolin
