#include "platform/ui/FileDialogLook.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace platform {

namespace {

// The columns of a file list.
constexpr int kNameColumn = 0, kSizeColumn = 1, kDateColumn = 3, kColumns = 4;
// Room for the folder bar, the list with its four columns and the buttons.
constexpr int kDialogWidth = 820, kDialogHeight = 500;

// The file list with its sizes and dates written in the default locale, which the programs set
// to Japanese, where Qt's own list takes the machine's locale.
class LocaleFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files) {
            const QModelIndex file = mapToSource(index);
            if (index.column() == kSizeColumn && !files->isDir(file)) {
                return QLocale().formattedDataSize(files->size(file));
            }
            if (index.column() == kDateColumn) {
                return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void FitFileDialog(QFileDialog& dialog) {
    dialog.setProxyModel(new LocaleFileList(&dialog));
    dialog.resize(kDialogWidth, kDialogHeight);
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // The name takes what the other columns leave.
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
        for (int column = kNameColumn + 1; column < kColumns; ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
}

} // namespace platform
