/*
 * Turns a list of findings into rows of a table and hands back the one the user double-clicks. The
 * constructor keeps the findings and makes one row for each in the same order, wording it with
 * whatText, which works without a dialog too. That shared order is the only link between a row and
 * its finding. A double-click copies the finding into m_chosen and accepts; closing the dialog
 * leaves m_chosen empty.
 */
#include "ui/ReadMeCheckDialog.h"

#include "encoding/UnstorableCharacters.h"
#include "ui/FormFont.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QList>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pandolin {
namespace {

using Kind = ReadMeFinding::Kind;

const char* const kCaption = "ReadMeの確認";
const char* const kExplanation =
    "ReadMe を読む人のﾂｰﾙによって違って見えるところです。置き換え案はここでは書き換えません。"
    "行をﾀﾞﾌﾞﾙｸﾘｯｸするとその欄へ移ります。";
const char* const kHeaders[] = {"欄", "行", "内容", "置き換え案"};

// A single character is given by characterName, longer text in quotation marks. Counting is done
// in UCS-4, because a character outside the Basic Multilingual Plane takes two QChars and would
// otherwise pass for longer text.
QString named(const QString& text)
{
    const QList<uint> codes = text.toUcs4();
    return codes.size() == 1 ? characterName(static_cast<char32_t>(codes.front()))
                             : QString::fromUtf8("「%1」").arg(text);
}

} // namespace

QString ReadMeCheckDialog::whatText(const ReadMeFinding& finding)
{
    switch (finding.kind) {
    case Kind::NecSpecialCharacter:
        return QString::fromUtf8(
                   "%1 は NEC 特殊文字です。ｺｰﾄﾞ ﾍﾟｰｼﾞ 932 以外の Shift_JIS では読めないか別の文字になります")
            .arg(named(finding.text));
    case Kind::IbmExtension:
        return QString::fromUtf8("%1 は IBM 拡張文字です。ｺｰﾄﾞ ﾍﾟｰｼﾞ 932 以外の Shift_JIS では読めず、"
                                 "文字ｺｰﾄﾞの判定も誤らせます")
            .arg(named(finding.text));
    case Kind::HalfWidthKana:
        return QString::fromUtf8("「%1」は半角ｶﾅです。読む人のﾂｰﾙによって表示が変わります").arg(finding.text);
    case Kind::Placeholder:
        return QString::fromUtf8("ReadMe に出る項目ですが「%1」だけです").arg(finding.text);
    case Kind::Empty:
        return QString::fromUtf8("ReadMe に出る項目ですが空です");
    case Kind::Tab:
        return QString::fromUtf8("ﾀﾌﾞがあります。読む人によって幅が変わります");
    case Kind::WideLine:
        return QString::fromUtf8("%1 桁あり、指定の幅を超えます").arg(finding.columns);
    case Kind::More:
        return QString::fromUtf8("ほかに %1 件ありますが、一覧には載せていません").arg(finding.more);
    }
    return {};
}

ReadMeCheckDialog::ReadMeCheckDialog(std::vector<ReadMeFinding> findings, QWidget* parent)
    : QDialog(parent), m_findings(std::move(findings))
{
    setObjectName(QStringLiteral("ReadMeCheckDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(QString::fromUtf8(kExplanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("findings"));
    m_list->setRootIsDecorated(false);
    QStringList headers;
    for (const char* header : kHeaders)
        headers << QString::fromUtf8(header);
    m_list->setHeaderLabels(headers);
    // Rows are appended in the order of m_findings and the list is never sorted; the double-click
    // handler relies on it. The columns follow kHeaders. A finding whose line is 0 gets a blank
    // cell, not a number.
    for (const ReadMeFinding& finding : m_findings) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, finding.fieldName);
        row->setText(1, finding.line > 0 ? QString::number(finding.line) : QString());
        row->setText(2, whatText(finding));
        row->setText(3, finding.replacement);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    // Close has the reject role in Qt, so the button emits rejected and the dialog ends without a
    // chosen finding.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QString::fromUtf8("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The count of findings not listed has no field to go to.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The row's index is the finding's index. Turning on sorting, or adding a row that has no
        // finding, would make this pick the wrong one.
        const ReadMeFinding& finding = m_findings.at(static_cast<std::size_t>(m_list->indexOfTopLevelItem(item)));
        if (finding.kind == Kind::More)
            return;
        // Set before accept, so that whoever is told of the acceptance can already read chosen().
        m_chosen = finding;
        accept();
    });
    resize(720, 360);
}

} // namespace pandolin
