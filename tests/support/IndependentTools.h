#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string_view>

namespace testing_support {

// The independent tools, by their Debian paths (PATH may hold other programs of these names).
inline const QString kImageMagick = QStringLiteral("/usr/bin/convert");
inline const QString kPython = QStringLiteral("/usr/bin/python3");

// A test that starts another program belongs to a suite whose name ends in "AgainstTools", which
// scripts/tsan.sh leaves out: ThreadSanitizer does not see Qt start a child process, and reports
// races on memory that mutexes guard after it.
inline void ExpectSuiteAgainstTools() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test != nullptr && !std::string_view(test->test_suite_name()).ends_with("AgainstTools")) {
        ADD_FAILURE() << test->test_suite_name() << " starts a program: name it ...AgainstTools";
    }
}

// Runs an independent tool; true when it ran and succeeded. Its standard output goes to `output`.
inline bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    ExpectSuiteAgainstTools();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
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
