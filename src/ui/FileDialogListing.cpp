/*
 * A proxy over a file system model writes the display text of sizes and dates through QLocale and
 * passes the other columns and roles on.
 */
#include "ui/FileDialogListing.h"

#include <QFileSystemModel>
#include <QLocale>

namespace pandolin {
namespace {

// The columns of the file system model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QVariant FileDialogListing::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    // The file system model understands only its own indexes, so the proxy's index is mapped
    // before any question to it.
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    if (index.column() == kDateColumn)
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    // A folder keeps the text the model gives it.
    if (files->isDir(source))
        return QIdentityProxyModel::data(index, role);
    return locale.formattedDataSize(files->size(source));
}

} // namespace pandolin
