#include "app/MainWindow.h"

#include "app/CommandTable.h"
#include "app/NoticeBar.h"
#include "ui/ToolBarIcons.h"
#include "ui/FormView.h"
#include "ui/DroppedPath.h"
#include "ui/EditContextMenu.h"
#include "ui/PreviewOutputChooser.h"
#include "ui/ReadMePreviewPane.h"
#include "ui/StatusBarText.h"
#include "ui/WrittenFileOffer.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>

#include <array>

namespace pandolin {
namespace {

const char* const kAppTitle = "Pandolin";
const char* const kIdleText = "ﾍﾙﾌﾟを表示するには [F1] を押してください。";
const char* const kContextHelpText = "ﾍﾙﾌﾟのﾄﾋﾟｯｸを指定してください。";
const std::array<std::pair<const char*, const char*>, 4> kIndicators = {{
    {"ID_INDICATOR_KANA", "ｶﾅ"},
    {"ID_INDICATOR_CAPS", "CAP"},
    {"ID_INDICATOR_NUM", "NUM"},
    {"ID_INDICATOR_SCRL", "SCRL"},
}};

// The project file a drag carries, or an empty string.
QString droppedProjectFile(const QMimeData* data)
{
    const QFileInfo file(droppedLocalPath(data));
    if (file.filePath().isEmpty() || file.isDir() ||
        file.suffix().compare(QLatin1String("pdl"), Qt::CaseInsensitive) != 0)
        return {};
    return file.filePath();
}

QList<QKeySequence> keySequences(const char* keys)
{
    QList<QKeySequence> sequences;
    if (!keys)
        return sequences;
    for (const QString& key : QString::fromLatin1(keys).split(QLatin1Char(';')))
        sequences << QKeySequence(key, QKeySequence::PortableText);
    return sequences;
}

// The prompt's text before "\n" is the status bar text, the text after it the tool tip.
void applyPrompt(QAction* action, const char* prompt)
{
    if (!prompt)
        return;
    const QStringList parts = QString::fromUtf8(prompt).split(QLatin1Char('\n'));
    action->setStatusTip(parts.value(0));
    action->setWhatsThis(parts.value(0));
    action->setToolTip(parts.size() > 1 ? parts.value(1) : parts.value(0));
}

// The menu text with the step it names after the label: "元に戻す(&U): X\tCtrl+Z".
QString withStep(const QString& menuText, const QString& step)
{
    if (step.isEmpty())
        return menuText;
    const qsizetype tab = menuText.indexOf(QLatin1Char('\t'));
    return menuText.left(tab) + QStringLiteral(": ") + step + (tab < 0 ? QString() : menuText.mid(tab));
}

// The box a menu request is for: the box itself, or the box whose area got it.
QWidget* editBoxOf(QObject* watched)
{
    auto* widget = static_cast<QWidget*>(watched);
    auto* multiLine = qobject_cast<QPlainTextEdit*>(widget->parentWidget());
    return multiLine && multiLine->viewport() == widget ? multiLine : widget;
}

void followStack(QAction* action, const QString& step, bool enabled)
{
    action->setText(withStep(action->property("menuText").toString(), step));
    action->setEnabled(enabled);
}

} // namespace

MainWindow::MainWindow(AppServices& services, QWidget* parent) : QMainWindow(parent), m_services(services)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(applicationIcon());
    resize(1000, 1000);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createView();
    connect(m_view, &FormView::statusMessage, this, &MainWindow::showStatusMessage);
}

void MainWindow::createActions()
{
    for (const CommandInfo& command : commandTable()) {
        auto* action = new QAction(command.menuText ? QString::fromUtf8(command.menuText) : QString(), this);
        const QString id = QString::fromLatin1(command.id);
        action->setObjectName(id);
        action->setProperty("menuText", action->text());
        action->setShortcuts(keySequences(command.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setIcon(toolBarIcon(id));
        applyPrompt(action, command.prompt);
        addAction(action);
        m_actions[id] = action;
    }
    // Nothing prints; the button stays greyed.
    action(QStringLiteral("ID_FILE_PRINT"))->setEnabled(false);
    m_recentPlaceholder = action(QString::fromLatin1(kRecentFilePlaceholder));
    m_recentPlaceholder->setEnabled(false);
    action(QStringLiteral("ID_VIEW_TOOLBAR"))->setCheckable(true);
    action(QStringLiteral("ID_VIEW_TOOLBAR"))->setChecked(true);
    action(QStringLiteral("ID_VIEW_PREVIEW"))->setCheckable(true);
}

QAction* MainWindow::action(const QString& commandId) const
{
    const auto found = m_actions.find(commandId);
    if (found != m_actions.end() && found->second->isVisible())
        return found->second;
    for (QAction* entry : m_recentActions) {
        if (entry->objectName() == commandId)
            return entry;
    }
    return found == m_actions.end() ? nullptr : found->second;
}

void MainWindow::createMenus()
{
    for (const MenuInfo& info : menuTable()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(info.title));
        menu->setObjectName(QString::fromLatin1(info.id));
        for (const char* item : info.items) {
            if (item)
                menu->addAction(action(QString::fromLatin1(item)));
            else
                menu->addSeparator();
        }
        if (!m_fileMenu)
            m_fileMenu = menu;
    }
}

void MainWindow::createToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("ToolBar"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(16, 15));
    for (const char* button : toolBarTable()) {
        if (button)
            m_toolBar->addAction(action(QString::fromLatin1(button)));
        else
            m_toolBar->addSeparator();
    }
    connect(m_toolBar, &QToolBar::visibilityChanged, action(QStringLiteral("ID_VIEW_TOOLBAR")), &QAction::setChecked);
}

void MainWindow::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    m_idleText = new QLabel(QString::fromUtf8(kIdleText), bar);
    m_idleText->setObjectName(QStringLiteral("idleText"));
    bar->addWidget(m_idleText, 1);
    m_writtenFileOffer = new WrittenFileOffer(m_services.prompts, bar);
    bar->addPermanentWidget(m_writtenFileOffer);
    // The indicators show greyed, as when the keys they stand for are off.
    for (const auto& [id, text] : kIndicators) {
        auto* indicator = new QLabel(QString::fromUtf8(text), bar);
        indicator->setObjectName(QString::fromLatin1(id));
        indicator->setEnabled(false);
        indicator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addPermanentWidget(indicator);
    }
}

void MainWindow::createView()
{
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("formScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The form grows with the window, and is scrolled when the window is smaller.
    scroller->setWidgetResizable(true);
    // The form's own controls are the tab stops, not the area around them.
    scroller->setFocusPolicy(Qt::NoFocus);
    m_view = new FormView(m_services, scroller);
    scroller->setWidget(m_view);
    m_formScroller = scroller;

    m_preview = new ReadMePreviewPane(this);
    const bool previewVisible = m_services.settings.previewVisible();
    m_preview->setVisible(previewVisible);
    setFormMinimumWidth(previewVisible);
    action(QStringLiteral("ID_VIEW_PREVIEW"))->setChecked(previewVisible);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("formAndPreview"));
    // One layout, so that the window's minimum follows the pane at once; the
    // pane's column takes the room to spare while the pane is shown.
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_noticeBar = new NoticeBar(central);
    m_noticeBar->setObjectName(QStringLiteral("noticeBar"));
    grid->addWidget(m_noticeBar, 0, 0, 1, 2);
    connect(m_noticeBar, &NoticeBar::visibilityChanged, this, &MainWindow::followNoticeBar);
    grid->addWidget(scroller, 1, 0, 2, 1);
    m_outputChooser = new PreviewOutputChooser(m_preview, central);
    grid->addWidget(m_outputChooser, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_preview, 2, 1);
    grid->setColumnStretch(1, previewVisible ? 1 : 0);
    grid->setRowStretch(2, 1);
    setCentralWidget(central);
    setAcceptDrops(true);
    routeUndoKeysToStack();
}

// The edit boxes would take the undo and redo keys for their own history;
// there is one history, the document's, so the keys go to the menu items.
void MainWindow::routeUndoKeysToStack()
{
    for (QWidget* edit : m_view->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(edit) || qobject_cast<QPlainTextEdit*>(edit))
            edit->installEventFilter(this);
        // A multi-line box's menu request goes to the area it scrolls.
        if (auto* multiLine = qobject_cast<QPlainTextEdit*>(edit))
            multiLine->viewport()->installEventFilter(this);
    }
}

bool MainWindow::isUndoOrRedoKey(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const char* id : {"ID_EDIT_UNDO", "ID_EDIT_REDO"}) {
        if (action(QString::fromLatin1(id))->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

// A shortcut override left unaccepted lets the window's shortcut run; the
// boxes' own menus undo and redo through the same history.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && isUndoOrRedoKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::ContextMenu) {
        showEditContextMenu(editBoxOf(watched), *static_cast<QContextMenuEvent*>(event), editMenuWords());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

EditMenuWords MainWindow::editMenuWords() const
{
    return {action(QStringLiteral("ID_EDIT_UNDO")), action(QStringLiteral("ID_EDIT_REDO")),
            action(QStringLiteral("ID_EDIT_CUT"))->text(), action(QStringLiteral("ID_EDIT_COPY"))->text(),
            action(QStringLiteral("ID_EDIT_PASTE"))->text()};
}

void MainWindow::showUndoState(QUndoStack& stack)
{
    QAction* undo = action(QStringLiteral("ID_EDIT_UNDO"));
    QAction* redo = action(QStringLiteral("ID_EDIT_REDO"));
    auto update = [&stack, undo, redo] {
        followStack(undo, stack.undoText(), stack.canUndo());
        followStack(redo, stack.redoText(), stack.canRedo());
    };
    connect(&stack, &QUndoStack::indexChanged, this, update);
    connect(&stack, &QUndoStack::cleanChanged, this, update);
    update();
}

// Beside the preview the form keeps its width where the screen has room for
// both, the pane a third of its own at least; alone, or where the screen is
// too narrow, the form may be scrolled in a window smaller than itself.
void MainWindow::setFormMinimumWidth(bool besidePreview)
{
    const int paneLeast = m_preview->sizeHint().width() / 3;
    const int room = screenRoom().width() - paneLeast;
    m_formScroller->setMinimumWidth(besidePreview ? std::max(0, std::min(m_view->formSize().width(), room)) : 0);
    m_preview->setMinimumWidth(besidePreview ? std::min(paneLeast, screenRoom().width()) : 0);
}

void MainWindow::showToolBar(bool visible)
{
    m_toolBar->setVisible(visible);
}

void MainWindow::showPreview(bool visible)
{
    m_services.settings.setPreviewVisible(visible);
    if (m_preview->isVisibleTo(this) == visible)
        return;
    // Showing the pane may already widen the window to its new minimum; the
    // width to grow from is the one before.
    const int widthBefore = width();
    const int paneWidth = visible ? m_preview->sizeHint().width() : m_preview->width();
    setFormMinimumWidth(visible);
    m_preview->setVisible(visible);
    m_outputChooser->followPane();
    static_cast<QGridLayout*>(centralWidget()->layout())->setColumnStretch(1, visible ? 1 : 0);
    // The window's minimum follows the pane at once, not at the next layout pass.
    centralWidget()->layout()->invalidate();
    layout()->invalidate();
    layout()->activate();
    // The window grows by the pane as far as the screen has room; beyond it
    // the pane takes its room from the form's side.
    if (isVisible() && !isMaximized() && !isFullScreen())
        resize(std::min(widthBefore + (visible ? paneWidth : -paneWidth), screenRoom().width()), height());
}

void MainWindow::setRecentFiles(const QStringList& paths)
{
    for (QAction* entry : std::as_const(m_recentActions)) {
        m_fileMenu->removeAction(entry);
        entry->deleteLater();
    }
    m_recentActions.clear();
    m_recentPlaceholder->setVisible(paths.isEmpty());
    for (int i = 0; i < paths.size(); ++i) {
        QAction* entry = recentFileAction(i + 1, paths[i]);
        m_fileMenu->insertAction(m_recentPlaceholder, entry);
        m_recentActions << entry;
    }
}

QAction* MainWindow::recentFileAction(int number, const QString& path)
{
    auto* entry = new QAction(QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path)), this);
    entry->setObjectName(QStringLiteral("ID_FILE_MRU_FILE%1").arg(number));
    entry->setStatusTip(m_recentPlaceholder->statusTip());
    connect(entry, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
    return entry;
}

void MainWindow::setDocumentTitle(const QString& title)
{
    // "[*]" becomes "*" while the project has unsaved changes.
    setWindowTitle(title + QStringLiteral("[*] - ") + QString::fromLatin1(kAppTitle));
}

void MainWindow::showStatusMessage(const QString& text)
{
    statusBar()->showMessage(text, kStatusResultMilliseconds);
}

// A command's result is for the command that made it: the next one starts
// from the idle text.
void MainWindow::clearStatusMessage()
{
    statusBar()->clearMessage();
}

void MainWindow::offerToOpen(const QStringList& paths, const QString& message)
{
    m_writtenFileOffer->offer(paths, message);
}

// On a screen too small for the form, as one scaled by 1.5 or 2 may be, the
// form shrinks first, so that the whole of it shows without scroll bars.
void MainWindow::fitToForm()
{
    layout()->activate();
    const QSize chrome = size() - centralWidget()->size() + QSize(0, noticeBarHeight());
    const QSize room = screenRoom();
    m_view->shrinkToFit(room - chrome);
    setFormMinimumWidth(m_preview->isVisibleTo(this));
    const QSize fitted = m_view->formSize() + chrome;
    if (m_preview->isVisibleTo(this))
        resize(std::min(fitted.width() + m_preview->sizeHint().width(), room.width()),
               std::min(height(), fitted.height()));
    else
        resize(size().boundedTo(fitted));
}

// The bar takes its height from the form unless the window grows by it; on a
// screen without that room the form shrinks as it does to fit the screen.
void MainWindow::followNoticeBar(bool visible)
{
    giveBackNoticeRoom();
    if (visible) {
        // The bar is the news now; what the status bar said before is not.
        clearStatusMessage();
        makeRoomForNotice();
    }
}

void MainWindow::makeRoomForNotice()
{
    if (!isVisible() || isMaximized() || isFullScreen())
        return;
    const int before = height();
    const int roomHeight = screenRoom().height();
    if (before + noticeBarHeight() <= roomHeight) {
        resize(width(), before + noticeBarHeight());
    } else {
        resize(width(), roomHeight);
        fitToForm();
    }
    m_noticeRoom = height() - before;
}

void MainWindow::giveBackNoticeRoom()
{
    if (m_noticeRoom > 0 && !isMaximized() && !isFullScreen())
        resize(width(), height() - m_noticeRoom);
    m_noticeRoom = 0;
}

// The bar's text wraps, so its height follows the window's width.
int MainWindow::noticeBarHeight() const
{
    if (!m_noticeBar->isVisibleTo(this))
        return 0;
    const int wrapped = m_noticeBar->heightForWidth(centralWidget()->width());
    return wrapped >= 0 ? wrapped : m_noticeBar->sizeHint().height();
}

// The room the screen has for the window without its frame. Before the window
// is first shown its frame is not known; the style's title bar and border
// stand in for the window manager's.
QSize MainWindow::screenRoom() const
{
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible()) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frame = frame.expandedTo(QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border));
    }
    return screen()->availableGeometry().size() - frame;
}

void MainWindow::setCloseGuard(std::function<bool()> guard)
{
    m_closeGuard = std::move(guard);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    m_services.settings.setWindowState(saveGeometry());
    event->accept();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::EnterWhatsThisMode)
        statusBar()->showMessage(QString::fromUtf8(kContextHelpText));
    else if (event->type() == QEvent::LeaveWhatsThisMode)
        statusBar()->clearMessage();
    return QMainWindow::event(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedProjectFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

// The file opens once the drop has ended: the save question must not run
// inside it while the dragging program waits.
void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedProjectFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, path] { emit projectFileDropped(path); }, Qt::QueuedConnection);
}

} // namespace pandolin
