#pragma once

#include "readmeformats/ReadMeCheck.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTreeWidget;

namespace pandolin {

// ﾌｧｲﾙ > ReadMeの確認: what makes the ReadMe show differently in its
// readers' tools, one row each (the field, its line, what, the offered
// replacement, which is never applied here). A double-click on a row closes
// the dialog with that finding chosen, for the caller to go to its field.
class ReadMeCheckDialog : public QDialog {
    Q_OBJECT

public:
    ReadMeCheckDialog(std::vector<ReadMeFinding> findings, QWidget* parent = nullptr);

    const std::optional<ReadMeFinding>& chosen() const { return m_chosen; }

    // What a finding says, as the dialog's rows say it.
    static QString whatText(const ReadMeFinding& finding);

private:
    std::vector<ReadMeFinding> m_findings;
    std::optional<ReadMeFinding> m_chosen;
    QTreeWidget* m_list = nullptr;
};

} // namespace pandolin
