/*
 * Asks for a new version, its date and its history text, and lists the places where the previous
 * version would be replaced. Each change of the version plans the release again and rebuilds the
 * list, which also decides whether the OK button can be pressed. On OK the plan is made once more
 * from the final fields, the list's ticks are copied into it, and it is left in m_plan before the
 * dialog accepts.
 */
#include "ui/ReleaseDialog.h"

#include "encoding/ShiftJis.h"
#include "ui/Prompts.h"
#include "ui/ShiftJisEdits.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pandolin {
namespace {

QString replacementText(const VersionReplacement& replacement)
{
    const std::string_view field = replacement.field->names.japanese;
    // All three values are filled in by one call, so a "%2" within a value is not taken for a
    // marker.
    return QString::fromUtf8("%1: %2 → %3")
        .arg(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())),
             fromShiftJis(replacement.before).text, fromShiftJis(replacement.after).text);
}

} // namespace

ReleaseDialog::ReleaseDialog(const Project& project, const std::string& today, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_project(project), m_prompts(prompts), m_version(new QLineEdit(this)),
      m_date(new QLineEdit(this)), m_text(createMultiLineEdit(this)), m_replacements(new QListWidget(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("IDD_RELEASE"));
    setWindowTitle(QString::fromUtf8("新しい版の公開"));
    m_version->setObjectName(QStringLiteral("IDC_RELEASE_VERSION"));
    m_date->setObjectName(QStringLiteral("IDC_RELEASE_DATE"));
    m_text->setObjectName(QStringLiteral("IDC_RELEASE_TEXT"));
    m_replacements->setObjectName(QStringLiteral("IDC_RELEASE_REPLACEMENTS"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("公開"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("ｷｬﾝｾﾙ"));
    // Set before the handlers are connected, so filling in the date does not run them.
    m_date->setText(fromShiftJis(today).text);
    m_version->setAccessibleName(QStringLiteral("Version"));
    m_date->setAccessibleName(QString::fromUtf8("日付"));
    m_text->setAccessibleName(QString::fromUtf8("更新履歴"));

    auto* fields = new QFormLayout;
    const QString previous = fromShiftJis(projectVersion(project)).text;
    fields->addRow(QString::fromUtf8("前の版"),
                   new QLabel(previous.isEmpty() ? QString::fromUtf8("(なし)") : previous));
    fields->addRow(QString::fromUtf8("Version"), m_version);
    fields->addRow(QString::fromUtf8("日付"), m_date);
    fields->addRow(QString::fromUtf8("更新履歴"), m_text);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QString::fromUtf8("前の版の置き換え (ﾁｪｯｸを外すとその項目はそのまま)"), this));
    layout->addWidget(m_replacements);
    layout->addWidget(m_buttons);

    // Settling comes first, so that the list is planned from the text the edit holds afterwards.
    // Only the version rebuilds the list; ticks the user cleared survive edits of the date or the
    // history.
    connect(m_version, &QLineEdit::textChanged, this, [this] {
        settleTypedTextAndTell(m_version, m_settling, m_prompts, this);
        showReplacements();
    });
    connect(m_date, &QLineEdit::textChanged, this,
            [this] { settleTypedTextAndTell(m_date, m_settling, m_prompts, this); });
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this] { settleTypedTextAndTell(m_text, m_settling, m_prompts, this); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        m_plan = planRelease(m_project, newVersion());
        // Ticks are matched by position: row i belongs to replacement i, as both come from
        // planRelease() for the same version. The loop stops at the shorter of the two.
        for (int i = 0; i < m_replacements->count() && i < static_cast<int>(m_plan.replacements.size()); ++i)
            m_plan.replacements[static_cast<std::size_t>(i)].taken =
                m_replacements->item(i)->checkState() == Qt::Checked;
        accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Sets the list and the OK button for the fields as they are at the start.
    showReplacements();
}

NewVersion ReleaseDialog::newVersion() const
{
    // Version and date lose surrounding spaces, so " 1.2 " is released as "1.2"; the history text
    // is passed on untrimmed.
    return {toShiftJis(m_version->text().trimmed()).bytes, toShiftJis(m_date->text().trimmed()).bytes,
            toProjectText(m_text->toPlainText()).bytes};
}

// The replacements follow the version typed; a version that is empty or the
// project's own cannot be released.
void ReleaseDialog::showReplacements()
{
    const NewVersion version = newVersion();
    m_replacements->clear();
    for (const VersionReplacement& replacement : planRelease(m_project, version).replacements) {
        // Passing the list to the constructor adds the item and gives it to the list, whose
        // clear() deletes it. Ticks start set again after each change of version.
        auto* item = new QListWidgetItem(replacementText(replacement), m_replacements);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!version.version.empty() && version.version != projectVersion(m_project));
}

} // namespace pandolin
