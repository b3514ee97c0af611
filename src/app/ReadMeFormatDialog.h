#pragma once

#include "platform/ReadMeOutputOptions.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace pandolin {

// Shows and changes how the ReadMe file is written: Shift-JIS with CR LF, or
// UTF-8 with or without a byte-order mark, with CR LF or LF. The mark and the
// line end can be chosen only while UTF-8 is.
class ReadMeEncodingDialog : public QDialog {
    Q_OBJECT

public:
    ReadMeEncodingDialog(const ReadMeOutputOptions& options, QWidget* parent = nullptr);

    ReadMeOutputOptions options() const;

private:
    void enableUtf8Choices();

    QRadioButton* m_radioShiftJis;
    QRadioButton* m_radioUtf8;
    QCheckBox* m_checkByteOrderMark;
    QRadioButton* m_radioCrLf;
    QRadioButton* m_radioLf;
};

} // namespace pandolin
