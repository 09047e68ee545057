#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace frame {

class PelmoraSession;

// Keeps the work as an end requested from outside must, without a question: the session's
// windows keep it in its own place where that needs none, else in a recovery folder under
// `recoveryRoot`, which the next start names. Returns the error text of what could be kept
// nowhere.
QStringList KeepWorkForEnd(PelmoraSession& session, const QString& recoveryRoot);

// SIGTERM and SIGHUP: the work is kept, then the process ends at once, with status 1 when
// something could not be kept. Questions and event loops still open are not returned to, so
// no answer that nobody gave can act.
[[noreturn]] void EndOnSignal(PelmoraSession& session);

// The start's one message about the recovery folders that earlier ends left.
QString RecoveryNoticeText(const QStringList& folders);

// Shows that message when earlier ends left folders under `recoveryRoot` that no start has
// named yet.
void ShowRecoveryNotice(QWidget* parent, const QString& recoveryRoot);

// The recovery folders of Pelmora.
QString PelmoraRecoveryRoot();

} // namespace frame
