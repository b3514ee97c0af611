/*
 * Previews what a release archive will hold, then packs it, with both jobs run on a worker thread.
 * startPreview() and create() copy the choices out of the widgets, hand the work to
 * runInBackground(), and get the result back through the event loop in showPreview() or
 * showPacked(). One job runs at a time: setRunning() disables the controls that could start
 * another. m_running, m_packing and m_closeWhenEnded are used on the window's thread alone, while
 * the atomic m_cancelled is how that thread tells the packing to stop. Closing therefore depends
 * on the state: at once when idle, after the preview when one is running, and not at all during
 * packing, which is cancelled instead.
 */
#include "ui/ReleaseArchiveDialog.h"

#include "ui/PreviewFont.h"
#include "wording/JapaneseFaultText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace pandolin {
namespace {

// The bar counts thousandths of the work, whatever the number of bytes, so its range does not
// depend on the archive's size.
constexpr int kProgressSteps = 1000;
constexpr int kSha256Digits = 64;

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString shown(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// One line for each entry, with the size set flush right in 12 columns: 4096 gets eight spaces
// before it. A longer number is not cut, it only pushes its name to the right.
QString manifestText(const PackingPlan& plan)
{
    QString manifest;
    for (const PackedEntry& entry : plan.entries) {
        const QString size = entry.folder() ? text("ﾌｫﾙﾀﾞｰ") : QString::number(entry.size);
        manifest += size.rightJustified(12) + QLatin1String("  ") + shown(entry.shown) + QLatin1Char('\n');
    }
    return manifest;
}

QString countsText(const PackingPlan& plan)
{
    const auto files = std::count_if(plan.entries.begin(), plan.entries.end(),
                                     [](const PackedEntry& entry) { return !entry.folder(); });
    QString counts =
        text("%1 個の項目 (ﾌｧｲﾙ %2 個、%3 ﾊﾞｲﾄ) を入れます。").arg(plan.entries.size()).arg(files).arg(plan.fileBytes);
    if (plan.notInTree == 0)
        return counts + text("ﾌｫﾙﾀﾞｰにあってﾌｧｲﾙ構成にない項目はありません。");
    QStringList names;
    for (const std::string& name : plan.notInTreeShown)
        names << shown(name);
    // The plan may name fewer items than it counts: with 25 left out and 10 named, the list shows
    // the 10 names and then "...".
    if (plan.notInTree > plan.notInTreeShown.size())
        names << text("...");
    // The names are filled in last, so a "%1" within a file name stays as it is.
    return counts + text("ﾌｫﾙﾀﾞｰにあってﾌｧｲﾙ構成にない %1 個の項目は入れません: %2")
                        .arg(plan.notInTree)
                        .arg(names.join(text("、")));
}

QString archiveShown(const std::filesystem::path& path)
{
    // The path's native bytes are decoded as a file name in the system's encoding, not simply
    // taken as UTF-8.
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.native())));
}

} // namespace

ReleaseArchiveDialog::ReleaseArchiveDialog(Project project, ReadMeRequest readMe, std::string projectFile,
                                           QWidget* parent)
    : QDialog(parent), m_project(std::move(project)), m_readMe(std::move(readMe)), m_projectFile(std::move(projectFile))
{
    setObjectName(QStringLiteral("ReleaseArchiveDialog"));
    setWindowTitle(text("配布ﾌｧｲﾙの作成"));

    m_archivePath = new QLineEdit(this);
    m_archivePath->setObjectName(QStringLiteral("archivePath"));
    m_archivePath->setReadOnly(true);
    m_nameForm = new QComboBox(this);
    m_nameForm->setObjectName(QStringLiteral("nameForm"));
    m_nameForm->addItem(text("UTF-8 (今の解凍ｿﾌﾄ向け)"));
    m_nameForm->addItem(text("Shift-JIS (古い解凍ｿﾌﾄ向け)"));
    m_manifest = new QPlainTextEdit(this);
    m_manifest->setObjectName(QStringLiteral("manifest"));
    m_manifest->setReadOnly(true);
    m_manifest->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_manifest->setFont(previewFont()); // the sizes in one column
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("counts"));
    m_counts->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("state"));
    m_state->setWordWrap(true);
    m_sha256 = new QLineEdit(this);
    m_sha256->setObjectName(QStringLiteral("sha256"));
    m_sha256->setReadOnly(true);
    // Room for the 64 hexadecimal digits of a SHA-256 and two more, so that the sum can be read
    // without scrolling.
    m_sha256->setMinimumWidth(m_sha256->fontMetrics().horizontalAdvance(QString(kSha256Digits + 2, QLatin1Char('0'))));
    m_btnCopy = new QPushButton(text("ｺﾋﾟｰ"), this);
    m_btnCopy->setObjectName(QStringLiteral("copySha256"));
    m_btnCopy->setEnabled(false);
    m_btnCreate = new QPushButton(text("作成(&C)"), this);
    m_btnCreate->setObjectName(QStringLiteral("create"));
    m_btnCreate->setDefault(true);
    m_btnCancel = new QPushButton(text("ｷｬﾝｾﾙ"), this);
    m_btnCancel->setObjectName(QStringLiteral("cancel"));

    auto* form = new QFormLayout;
    form->addRow(text("配布ﾌｧｲﾙ:"), m_archivePath);
    form->addRow(text("名前の形式:"), m_nameForm);
    auto* sha = new QHBoxLayout;
    sha->addWidget(m_sha256, 1);
    sha->addWidget(m_btnCopy);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCreate);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(text("入れるﾌｧｲﾙとﾌｫﾙﾀﾞｰ:"), this));
    layout->addWidget(m_manifest, 1);
    layout->addWidget(m_counts);
    layout->addWidget(m_progress);
    layout->addWidget(m_state);
    layout->addWidget(new QLabel(text("SHA-256:"), this));
    layout->addLayout(sha);
    layout->addLayout(buttons);
    resize(sizeHint().width(), 480);

    // Connected after the items are added: the first item changes the current index, which would
    // start a preview before the other widgets exist.
    connect(m_nameForm, &QComboBox::currentIndexChanged, this, &ReleaseArchiveDialog::startPreview);
    connect(m_btnCreate, &QPushButton::clicked, this, &ReleaseArchiveDialog::create);
    connect(m_btnCancel, &QPushButton::clicked, this, &ReleaseArchiveDialog::reject);
    connect(m_btnCopy, &QPushButton::clicked, this, &ReleaseArchiveDialog::copySha256);
    // The result comes back as a queued call, so a caller can still connect to previewShown()
    // after the constructor returns.
    startPreview();
}

ReleaseArchiveDialog::~ReleaseArchiveDialog()
{
    // Set before the join, so that a running packing stops at its next progress call. A preview
    // does not look at it and is waited for to its end. Calls still queued for this dialog are
    // dropped with it.
    m_cancelled = true;
    if (m_worker.joinable())
        m_worker.join();
}

void ReleaseArchiveDialog::reject()
{
    if (!m_running) {
        QDialog::reject();
        return;
    }
    if (!m_packing) {
        // The preview has no way to be stopped, so the wish is noted and showPreview() closes the
        // dialog.
        m_closeWhenEnded = true;
        return;
    }
    // The dialog stays open: the worker sees the flag at its next progress call, and showPacked()
    // then reports the cancellation.
    m_cancelled = true;
    m_state->setText(text("取り消しています..."));
}

PackRequest ReleaseArchiveDialog::request() const
{
    // Reads a widget, so it has to be called on the window's thread; both callers do so before
    // they start the worker.
    const ArchiveNameForm form = m_nameForm->currentIndex() == 1 ? ArchiveNameForm::Cp932 : ArchiveNameForm::Utf8;
    return {m_readMe, std::nullopt, form, std::nullopt};
}

template <typename Result>
void ReleaseArchiveDialog::runInBackground(std::function<Result()> work, std::function<void(const Result&)> show)
{
    // The thread may still be returning after it posted its result, and assigning a new one needs
    // it finished. The wait is short, as its work is done by then.
    if (m_worker.joinable())
        m_worker.join(); // it has ended: its result was shown
    setRunning(true);
    m_worker = std::jthread([this, work = std::move(work), show = std::move(show)] {
        // The queued call shares ownership of the result, which therefore outlives the worker's
        // function.
        auto result = std::make_shared<Result>(work());
        QMetaObject::invokeMethod(
            this,
            [this, result, show] {
                // Comes before show(), because it enables the create button and showPreview() may
                // have to disable it again after a failure.
                setRunning(false);
                show(*result);
            },
            Qt::QueuedConnection);
    });
}

void ReleaseArchiveDialog::startPreview()
{
    m_state->setText(text("ﾌｫﾙﾀﾞｰを確かめています..."));
    m_manifest->clear();
    m_counts->clear();
    const PackRequest packing = request();
    runInBackground<Outcome<PackPreparation>>(
        [this, packing]() -> Outcome<PackPreparation> {
            // SOURCE_DATE_EPOCH is the usual variable for reproducible builds; its value becomes
            // the request's latest time. A value that cannot be used ends the job with its
            // problem, which is shown in place of the manifest.
            const Outcome<std::optional<std::int64_t>> latest = latestTimeFrom(std::getenv("SOURCE_DATE_EPOCH"));
            if (!latest)
                return latest.problem();
            PackRequest dated = packing;
            dated.latestTime = latest.value();
            return preparePacking(m_project, dated, false, m_projectFile);
        },
        [this](const Outcome<PackPreparation>& preparation) { showPreview(preparation); });
}

void ReleaseArchiveDialog::showPreview(const Outcome<PackPreparation>& preparation)
{
    if (!preparation) {
        m_state->setText(japaneseText(preparation.problem()));
        // The names' form stays enabled, so choosing another one starts a new preview and with it
        // a new chance to create.
        m_btnCreate->setEnabled(false);
    } else {
        const PackPreparation& ready = preparation.value();
        m_archivePath->setText(archiveShown(ready.archive));
        m_manifest->setPlainText(manifestText(ready.plan));
        m_counts->setText(countsText(ready.plan));
        m_plannedBytes = ready.plan.fileBytes;
        m_state->setText(text("作成を押すと ReadMe を書き出してから配布ﾌｧｲﾙを作成します。"));
    }
    emit previewShown();
    // After the signal, so that listeners hear of the preview even when the dialog closes right
    // away.
    if (m_closeWhenEnded)
        QDialog::reject();
}

void ReleaseArchiveDialog::create()
{
    // A flag left from an earlier cancelled run would stop this one at its first step. No worker
    // is packing now, so the reset cannot undo a cancellation.
    m_cancelled = false;
    m_packing = true;
    m_progress->setValue(0);
    m_sha256->clear();
    m_btnCopy->setEnabled(false);
    m_state->setText(text("配布ﾌｧｲﾙを作成しています..."));
    struct Packed {
        Outcome<PackedArchive> outcome;
        QString archive;
    };
    const PackRequest packing = request();
    runInBackground<Packed>(
        [this, packing]() -> Packed {
            const Outcome<std::optional<std::int64_t>> latest = latestTimeFrom(std::getenv("SOURCE_DATE_EPOCH"));
            if (!latest)
                return {latest.problem(), {}};
            PackRequest dated = packing;
            dated.latestTime = latest.value();
            // Prepares again instead of reusing the preview's plan, as the folder may have changed
            // since; the third argument is true here and false in the preview.
            const Outcome<PackPreparation> preparation = preparePacking(m_project, dated, true, m_projectFile);
            if (!preparation)
                return {preparation.problem(), {}};
            const std::uint64_t total = preparation.value().plan.fileBytes;
            const std::size_t entries = preparation.value().plan.entries.size();
            // No real step is -1, so the first call always reaches the bar, even at step 0.
            int shownStep = -1;
            const PackingProgress progress = [&](std::size_t entriesDone, std::uint64_t bytesDone) {
                if (m_observer)
                    m_observer(entriesDone, bytesDone);
                // Measured in bytes: 1000 of 4000 give step 250. When the files hold no bytes,
                // entries are counted instead, 1 of 4 giving 250 too, and the floor of one entry
                // avoids a division by zero.
                const int step =
                    total > 0 ? static_cast<int>(bytesDone * kProgressSteps / total)
                              : static_cast<int>(entriesDone * kProgressSteps / std::max<std::size_t>(entries, 1));
                if (step != shownStep) {
                    shownStep = step;
                    // The bar belongs to the window's thread, so the step is posted to it. Posting
                    // only changed steps keeps many small writes from filling the event queue.
                    QMetaObject::invokeMethod(
                        m_progress, [bar = m_progress, step] { bar->setValue(step); }, Qt::QueuedConnection);
                }
                return !m_cancelled.load();
            };
            return {packArchive(preparation.value(), progress), archiveShown(preparation.value().archive)};
        },
        [this](const Packed& packed) { showPacked(packed.outcome, packed.archive); });
}

void ReleaseArchiveDialog::showPacked(const Outcome<PackedArchive>& packed, const QString& archive)
{
    m_packing = false;
    if (!packed) {
        const auto* cannotPack = std::get_if<Problem::CannotPack>(&packed.problem().detail);
        // A cancellation comes back as a problem like a failure does, and is told apart here so
        // that the user's own choice is not reported as an error.
        const bool cancelled = cannotPack && cannotPack->fault.kind == PackingFault::Kind::Cancelled;
        m_state->setText(cancelled ? text("取り消しました。配布ﾌｧｲﾙは作成していません。")
                                   : text("配布ﾌｧｲﾙを作成できませんでした。%1").arg(japaneseText(packed.problem())));
        m_progress->setValue(0);
    } else {
        m_created = archive;
        m_progress->setValue(kProgressSteps);
        m_sha256->setText(packed.value().sha256);
        m_btnCopy->setEnabled(true);
        m_btnCancel->setText(text("閉じる"));
        m_state->setText(text("配布ﾌｧｲﾙを作成しました: %1 (%2 ﾊﾞｲﾄ)。読み直して、%3 個の項目がすべてﾌｧｲﾙと同じことを"
                              "確かめました。")
                             .arg(archive)
                             .arg(packed.value().bytes)
                             .arg(packed.value().entriesChecked));
    }
    emit packingEnded();
}

void ReleaseArchiveDialog::copySha256()
{
    QApplication::clipboard()->setText(m_sha256->text());
    m_state->setText(text("SHA-256 をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。"));
}

void ReleaseArchiveDialog::setRunning(bool running)
{
    m_running = running;
    // The cancel button is left alone, since reject() has to be reachable during a job.
    m_nameForm->setEnabled(!running);
    m_btnCreate->setEnabled(!running);
}

} // namespace pandolin
