#pragma once

#include "archive/ZipWriting.h"
#include "model/Project.h"
#include "usecases/ReleaseArchive.h"

#include <QDialog>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace pandolin {

// ﾌｧｲﾙ > 配布ﾌｧｲﾙの作成: what the release archive will hold (each entry
// with its size, how many items of the folder the tree leaves out), the
// choice of the names' form, and 作成, which writes the ReadMe and packs the
// archive with a progress bar and ｷｬﾝｾﾙ, then shows its SHA-256 with a
// button that copies it. Every look at the folder and the packing run on a
// thread of their own, so the window stays drawn and answers whatever the
// folder holds; a cancelled run leaves no archive.
class ReleaseArchiveDialog : public QDialog {
    Q_OBJECT

public:
    ReleaseArchiveDialog(Project project, ReadMeRequest readMe, std::string projectFile, QWidget* parent = nullptr);
    ~ReleaseArchiveDialog() override;

    // The archive made, once 作成 has ended well; empty before.
    const QString& createdArchive() const { return m_created; }
    // Told on the packing thread at each step, before it asks whether to go on.
    void setProgressObserver(PackingProgress observer) { m_observer = std::move(observer); }

    // ｷｬﾝｾﾙ, Escape and the close button: a running packing stops and the
    // dialog says so; a look at the folder ends first, then the dialog closes.
    void reject() override;

signals:
    // The manifest is shown, or the reason there is none.
    void previewShown();
    // 作成 has ended: done, failed or cancelled.
    void packingEnded();

private:
    void startPreview();
    void showPreview(const Outcome<PackPreparation>& preparation);
    void create();
    void showProgress(std::size_t entriesDone, std::uint64_t bytesDone);
    void showPacked(const Outcome<PackedArchive>& packed, const QString& archive);
    void copySha256();
    void setRunning(bool running);
    PackRequest request() const;
    // Runs work on the worker thread; its result comes back to show on this one.
    template <typename Result>
    void runInBackground(std::function<Result()> work, std::function<void(const Result&)> show);

    Project m_project;
    ReadMeRequest m_readMe;
    std::string m_projectFile;
    std::uint64_t m_plannedBytes = 0;
    QString m_created;
    bool m_running = false;
    bool m_packing = false;
    bool m_closeWhenEnded = false; // asked to close while the folder was being looked at
    std::atomic<bool> m_cancelled = false;
    PackingProgress m_observer;
    std::jthread m_worker;

    QLineEdit* m_archivePath = nullptr;
    QComboBox* m_nameForm = nullptr;
    QPlainTextEdit* m_manifest = nullptr;
    QLabel* m_counts = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_state = nullptr;
    QLineEdit* m_sha256 = nullptr;
    QPushButton* m_btnCopy = nullptr;
    QPushButton* m_btnCreate = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

} // namespace pandolin
