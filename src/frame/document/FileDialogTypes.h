#pragma once

#include "frame/state/FileTypeTables.h"
#include "platform/system/FileType.h"

#include <QList>

namespace frame {

// The file types a dialog lists, in slot order, with the table slot each one stands for.
struct DialogTypes {
    QList<platform::FileType> types;
    QList<int> tableSlots;
};

// Every named slot of the open table.
DialogTypes OpenDialogTypes(const FileTypeTables& tables);

// Every named slot of the save table; the portrait type only when `withPortrait`.
DialogTypes SaveDialogTypes(const FileTypeTables& tables, bool withPortrait);

// The path Save As writes: the chosen `title` up to its first dot, the extension of the
// chosen type's `pattern` ("*.bmp"), in `folder`.
QString SaveAsPath(const QString& folder, const QString& title, const QString& pattern);

} // namespace frame
