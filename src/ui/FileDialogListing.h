#pragma once

#include <QIdentityProxyModel>

namespace pandolin {

// The file dialog's listing with its sizes and dates written the way of the
// program's locale: the file system model writes them the way of the
// system's, which in a C locale session is English.
class FileDialogListing : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace pandolin
