/*
 * Keeps unsaved work when the process is ended from outside, and lets a later start say where it
 * went. EndOnSignal stores the work under Pelmora's recovery root and leaves the process.
 * ShowRecoveryNotice takes the folders not yet named there and lists them in one message, or stays
 * silent when there are none.
 */
#include "frame/ui/WorkAtEnd.h"

#include "frame/ui/CommandHooks.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/system/RecoveryCopies.h"
#include "platform/ui/DialogService.h"

#include <cstdio>
#include <unistd.h>

namespace frame {

QStringList KeepWorkForEnd(PelmoraSession& session, const QString& recoveryRoot) {
    platform::RecoveryCopies copies(recoveryRoot);
    QStringList errors = session.Commands().KeepWorkAtEnd(copies);
    // Sealing follows the windows' writing, and its failure joins their errors, so it too leads to
    // exit status 1.
    if (const platform::FileResult sealed = copies.Seal(); !sealed.ok()) {
        errors << sealed.error;
    }
    return errors;
}

void EndOnSignal(PelmoraSession& session) {
    const QStringList errors = KeepWorkForEnd(session, PelmoraRecoveryRoot());
    for (const QString& error : errors) {
        // stderr is unbuffered, so these lines are out before _exit, which flushes no stdio
        // buffers.
        std::fprintf(stderr, "Pelmora: %s\n", qPrintable(error));
    }
    ::_exit(errors.isEmpty() ? 0 : 1);
}

QString RecoveryNoticeText(const QStringList& folders) {
    return QStringLiteral("前回の終了時に保存されていなかった作業を、次のﾌｫﾙﾀﾞに残しました。\r\n") +
           folders.join(QStringLiteral("\r\n"));
}

void ShowRecoveryNotice(QWidget* parent, const QString& recoveryRoot) {
    const QStringList folders = platform::TakeUnnamedRecoveries(recoveryRoot);
    if (!folders.isEmpty()) {
        platform::Dialogs().Message(parent, RecoveryNoticeText(folders), QString(), platform::MsgButtons::Ok,
                                    platform::MsgIcon::Information);
    }
}

QString PelmoraRecoveryRoot() {
    return platform::RecoveryRoot(QStringLiteral("pelmora"));
}

} // namespace frame
