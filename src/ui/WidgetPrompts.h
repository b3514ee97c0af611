/*
 * Declares the overrides behind which the widget code asks and tells the user things; the result
 * of opening a path comes back through a callback instead of a return value, so a caller must be
 * ready for it later.
 */
#pragma once

#include "ui/Prompts.h"

namespace pandolin {

// The prompts as real file dialogs and message boxes.
class WidgetPrompts : public Prompts {
public:
    QString chooseOpenFile(QWidget* parent, const FileDialogRequest& request) override;
    QString chooseSaveFile(QWidget* parent, const FileDialogRequest& request) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& startFolder) override;

    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    void showStatus(QWidget* parent, const QString& text) override;
    void openExternally(const QString& path, std::function<void(bool opened)> done) override;
};

} // namespace pandolin
