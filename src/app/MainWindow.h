#pragma once

#include "ui/AppServices.h"
#include "ui/EditContextMenu.h"

#include <QMainWindow>

#include <functional>

class QLabel;
class QMenu;
class QToolBar;
class QUndoStack;

namespace pandolin {

class FormView;
class NoticeBar;
class PreviewOutputChooser;
class ReadMePreviewPane;
class WrittenFileOffer;

// The main window: menus, keys, tool bar and status bar around the form and
// the preview, built from the command table; what each command does is the
// table's business.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(AppServices& services, QWidget* parent = nullptr);

    // The command's action; the recent-file entries stand in for the
    // placeholder ID_FILE_MRU_FILE1 while the list is not empty.
    QAction* action(const QString& commandId) const;
    FormView* view() const { return m_view; }
    ReadMePreviewPane* previewPane() const { return m_preview; }
    PreviewOutputChooser* previewOutputChooser() const { return m_outputChooser; }
    // The bar above the form and the preview, hidden until it has something to
    // say; the window grows by its height while it shows.
    NoticeBar* noticeBar() const { return m_noticeBar; }

    // Replaces the greyed "最新のﾌｧｲﾙ" item by the recent files, or restores it.
    void setRecentFiles(const QStringList& paths);
    void setDocumentTitle(const QString& title);
    // The undo and redo items follow the stack: they name the step they
    // would take and are greyed when there is none.
    void showUndoState(QUndoStack& stack);
    void showStatusMessage(const QString& text);
    void clearStatusMessage();
    // The message that a file was written, with buttons that open it and its
    // folder until the status bar says something else.
    void offerToOpen(const QStringList& paths, const QString& message);
    // Shrinks the window to show the whole form and nothing more, and the
    // preview pane beside it when that is shown, within the screen.
    void fitToForm();

    // Asked before the window closes; returning false keeps it open.
    void setCloseGuard(std::function<bool()> guard);

    void showToolBar(bool visible);
    // Shows or hides the preview pane beside the form; the window grows or
    // shrinks by the pane's width, so that the form keeps its size.
    void showPreview(bool visible);

signals:
    void recentFileChosen(const QString& path);
    void projectFileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createView();
    QAction* recentFileAction(int number, const QString& path);
    void setFormMinimumWidth(bool besidePreview);
    QSize screenRoom() const;
    void followNoticeBar(bool visible);
    void makeRoomForNotice();
    void giveBackNoticeRoom();
    int noticeBarHeight() const;
    void routeUndoKeysToStack();
    bool isUndoOrRedoKey(const QKeyEvent& key) const;
    EditMenuWords editMenuWords() const;

    AppServices& m_services;
    std::map<QString, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    QList<QAction*> m_recentActions;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_idleText = nullptr;
    WrittenFileOffer* m_writtenFileOffer = nullptr;
    QWidget* m_formScroller = nullptr;
    FormView* m_view = nullptr;
    ReadMePreviewPane* m_preview = nullptr;
    PreviewOutputChooser* m_outputChooser = nullptr;
    NoticeBar* m_noticeBar = nullptr;
    // What the window grew by when the bar came, given back when it goes.
    int m_noticeRoom = 0;
    std::function<bool()> m_closeGuard;
};

} // namespace pandolin
