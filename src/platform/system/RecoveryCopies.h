#pragma once

#include "platform/system/FileResult.h"
#include "platform/system/Result.h"

#include <QString>
#include <QStringList>

namespace platform {

// Work that an end requested from outside (shutdown, a service stop) could not save in its own
// place without asking is kept here instead, never over the user's own files: one folder per
// such end under "<state folder>/<program>/recovery", the state folder being $XDG_STATE_HOME or
// ~/.local/state. The next start names the folders that no start has named yet.
QString RecoveryRoot(const QString& program);

// The copies of one end: its folder is made when the first copy is placed.
class RecoveryCopies {
public:
    explicit RecoveryCopies(QString root);

    // A free path for a copy called `fileName` in this end's folder; a name already taken gets
    // a number before its extension. Fails when the folder cannot be made.
    Result<QString> PathFor(const QString& fileName);

    // Leaves the folder to be named at the next start; nothing to do when no copy was placed.
    // Fails when the mark cannot be written.
    FileResult Seal();

    // This end's folder; empty until a copy was placed.
    const QString& Folder() const { return folder_; }

private:
    QString root_;
    QString folder_;
};

// The folders under `root` that ends have left and no start has named yet, oldest first; each
// counts as named from now on.
QStringList TakeUnnamedRecoveries(const QString& root);

} // namespace platform
