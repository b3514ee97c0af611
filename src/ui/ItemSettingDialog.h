#pragma once

#include <QDialog>

#include <cstdint>
#include <string>

class QLineEdit;

namespace pandolin {

class Prompts;

// The small dialog that sets one layout item's line count and indent; OK
// closes it only with both counts from 0 to 256.
class ItemSettingDialog : public QDialog {
    Q_OBJECT

public:
    explicit ItemSettingDialog(Prompts& prompts, QWidget* parent = nullptr);

    std::string inputName; // the item's heading, shown read-only
    std::uint32_t inputLines = 0;
    std::uint32_t inputIndent = 0;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompts& m_prompts;
    bool m_initialized = false;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editLines = nullptr;
    QLineEdit* m_editIndent = nullptr;
};

} // namespace pandolin
