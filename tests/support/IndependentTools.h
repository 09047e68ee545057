#pragma once

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

// The independent tools, by their Debian paths (PATH may hold other programs of these names).
inline const QString kImageMagick = QStringLiteral("/usr/bin/convert");
inline const QString kPython = QStringLiteral("/usr/bin/python3");

// What a program run to its end left: whether it ended by itself within the time given, with
// which code, and what it wrote.
struct ProgramRun {
    bool ended = false;
    int exitCode = -1;
    QByteArray output, errors;
};

// Runs a program (a bare name is looked up on PATH) with the arguments and waits for its end, at
// most `seconds`; a program still running then is killed. It starts through plain fork() and
// exec, which ThreadSanitizer follows: it does not see Qt's way of starting a child, and then
// takes memory that mutexes guard for raced.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments, int seconds = 60) {
    ProgramRun run;
    // Everything the child needs is made before the fork: the child of a threaded process may
    // only call what is safe in a signal handler until it execs.
    const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    std::vector<QByteArray> words{QFile::encodeName(path)};
    for (const QString& argument : arguments) {
        words.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int out[2], err[2];
    if (path.isEmpty() || ::pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return run;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    pollfd ends[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    QByteArray* into[2] = {&run.output, &run.errors};
    bool inTime = child > 0;
    for (int open = 2; inTime && open > 0;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready = ::poll(ends, 2, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        inTime = ready > 0;
        for (int i = 0; inTime && i < 2; ++i) {
            if (ends[i].fd >= 0 && ends[i].revents != 0) {
                char buffer[65536];
                const ssize_t got = ::read(ends[i].fd, buffer, sizeof buffer);
                if (got > 0) {
                    into[i]->append(buffer, got);
                } else if (got == 0 || errno != EINTR) {
                    ends[i].fd = -1; // poll passes over a negative descriptor
                    --open;
                }
            }
        }
    }
    ::close(out[0]);
    ::close(err[0]);
    if (child > 0) {
        if (!inTime) {
            ::kill(child, SIGKILL);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        run.ended = inTime && WIFEXITED(status);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// Runs an independent tool; true when it ran and succeeded. Its standard output goes to `output`.
inline bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    const ProgramRun run = RunProgram(program, arguments);
    if (!run.ended || run.exitCode != 0) {
        return false;
    }
    if (output) {
        *output = run.output;
    }
    return true;
}

// ImageMagick and python3-pil, for the tests that compare pictures with theirs.
inline bool HaveImageTools() {
    return QFile::exists(kImageMagick) && RunTool(kPython, {"-c", "import PIL"});
}

// `input` handed to a tool as a PNG file and what the tool wrote back: the arguments name the two
// files "IN" and "OUT". A null image when the tool failed.
inline QImage ThroughTool(const QString& program, QStringList arguments, const QImage& input) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png"), out = dir.filePath("out.png");
    if (!input.save(in)) {
        return {};
    }
    arguments.replaceInStrings(QStringLiteral("IN"), in);
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    if (!RunTool(program, arguments)) {
        return {};
    }
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// A colourful picture with the smooth shading and fine detail of a photograph, made by
// ImageMagick (its plasma fractal with a fixed seed); a null image without ImageMagick.
inline QImage PhotoLike(int width, int height) {
    QTemporaryDir dir;
    const QString out = dir.filePath("plasma.png");
    if (!RunTool(kImageMagick,
                 {"-seed", "7", "-size", QStringLiteral("%1x%2").arg(width).arg(height), "plasma:", out})) {
        return {};
    }
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

} // namespace testing_support
