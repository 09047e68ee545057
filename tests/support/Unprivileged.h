#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Runs `step` in a child process in which file permissions hold: root, whom no permission bit
// stops, becomes the user nobody there first. Returns the text `step` returned, or nothing when
// the child could not run it. Whatever `step` touches must be reachable for nobody.
inline constexpr uid_t kNobody = 65534;

inline std::optional<QString> RunUnprivileged(const std::function<QString()>& step) {
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(2);
        }
        const QByteArray text = step().toUtf8();
        const bool written =
            write(channel[1], text.constData(), static_cast<size_t>(text.size())) == text.size();
        _exit(written ? 0 : 3);
    }
    close(channel[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, got);
    }
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(text);
}

// Makes the user of RunUnprivileged's step the owner of a file or folder, so that the step may
// change its permissions (a user who is not root owns its files already).
inline bool GiveToUnprivileged(const QString& path) {
    return geteuid() != 0 || chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

// Whether RunUnprivileged can run here (root may lack the right to change its user).
inline bool CanRunUnprivileged() {
    return RunUnprivileged([] { return QStringLiteral("ran"); }) == QStringLiteral("ran");
}

} // namespace testing_support
