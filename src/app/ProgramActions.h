#pragma once

#include "ui/AppServices.h"

#include <QObject>

class QWidget;

namespace pandolin {

// What the commands about the program and its profile do: the about box,
// and the dialogs of the settings kept in the profile rather than in the
// project (the ReadMe's download address, format and encoding, the scan's
// filter). A dialog left with Cancel changes nothing.
class ProgramActions : public QObject {
    Q_OBJECT

public:
    ProgramActions(AppServices& services, QWidget* dialogParent, QObject* parent = nullptr);

    void showAbout();
    void editDownloadUrl();
    void editReadMeFormat();
    void editScanFilter();

signals:
    // The profile now asks for another ReadMe than before.
    void readMeSettingsChanged();

private:
    AppServices& m_services;
    QWidget* m_dialogParent;
};

} // namespace pandolin
