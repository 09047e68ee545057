#include "platform/system/AtomicFile.h"
#include "platform/system/AtomicFileDevice.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/FilesTogether.h"
#include "platform/system/TextFile.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

using testing_support::ReadFileBytes;

// A write that the disk refuses, small enough to sit in the write buffer until the end or
// larger than it: the old file stays whole, no temporary file is left, the failure is told.
TEST(AtomicWriteTest, FullDiskKeepsTheOldFileAndReportsTheFailure) {
    for (const qsizetype size : {qsizetype(616), qsizetype(100000)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Zuruda.sav");
        ASSERT_TRUE(WriteFileAtomically(path, "old content").ok());
        FileResult written;
        {
            testing_support::FileSizeLimit full(64);
            written = WriteFileAtomically(path, QByteArray(size, 'n'));
        }
        EXPECT_FALSE(written.ok()) << size;
        EXPECT_TRUE(written.writing) << size;
        EXPECT_EQ(ReadFileBytes(path), "old content") << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zuruda.sav"}) << size;
    }
}

// Files written as one: a file that cannot be written whole leaves every target as it was,
// the one before it too; once all can be, all are replaced.
TEST(AtomicWriteTest, FilesWrittenTogetherReplaceNoneUnlessAllAreWritten) {
    QTemporaryDir dir;
    const QString first = dir.filePath("s.kzt");
    const QString second = dir.filePath("s.kzt.kzm");
    ASSERT_TRUE(WriteFileAtomically(first, "old first").ok());
    ASSERT_TRUE(WriteFileAtomically(second, "old second").ok());
    const std::vector<FileContent> files = {{first, "new first"}, {second, QByteArray(100000, 'n')}};
    FilesResult written;
    {
        testing_support::FileSizeLimit full(64);
        written = WriteFilesTogether(files);
    }
    EXPECT_EQ(written.failed, 1);
    EXPECT_EQ(written.replaced, 0);
    EXPECT_FALSE(written.result.ok());
    EXPECT_EQ(ReadFileBytes(first), "old first");
    EXPECT_EQ(ReadFileBytes(second), "old second");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"s.kzt", "s.kzt.kzm"}));

    ASSERT_TRUE(WriteFilesTogether(files).ok());
    EXPECT_EQ(ReadFileBytes(first), "new first");
    EXPECT_EQ(ReadFileBytes(second), files[1].bytes);
}

TEST(AtomicWriteTest, ReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "a longer old content").ok());
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok());
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("missing/a.txt"), "x").ok());
}

// An encoder streaming into a device reads back and patches what it wrote, as TIFF does, and
// the target gets it only on commit; a device never committed leaves the old file and no
// temporary file, and one never written to makes none.
TEST(AtomicWriteTest, DeviceWritesReadsBackAndReplacesOnlyOnCommit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zuruda.bmp");
    ASSERT_TRUE(WriteFileAtomically(path, "old").ok());
    const QDir folder(dir.path());
    {
        AtomicFileDevice device(path);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 1);
        ASSERT_EQ(device.write("header--body"), 12);
        ASSERT_TRUE(device.seek(6));
        ASSERT_EQ(device.write("::"), 2);
        ASSERT_TRUE(device.seek(14));
        ASSERT_EQ(device.write("!"), 1);
        EXPECT_EQ(device.size(), 15);
        ASSERT_TRUE(device.seek(0));
        EXPECT_EQ(device.readAll(), QByteArray("header::body\0\0!", 15));
        EXPECT_EQ(ReadFileBytes(path), "old");
    }
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"Zuruda.bmp"});
    EXPECT_EQ(ReadFileBytes(path), "old");
    AtomicFileDevice device(path);
    ASSERT_EQ(device.write("new"), 3);
    const FileResult committed = device.Commit();
    ASSERT_TRUE(committed.ok()) << committed.error.toStdString();
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"Zuruda.bmp"});
}

// Writes of every size, smaller and larger than the pieces the device gathers and straddling
// their ends, arrive whole and in order, and a patch of bytes already gone out lands in place.
TEST(AtomicWriteTest, DeviceWritesOfAnySizeArriveInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zuruda.tif");
    QByteArray expected;
    AtomicFileDevice device(path);
    for (const qsizetype size : {qsizetype(700000), qsizetype(1500000), qsizetype(12000), qsizetype(3)}) {
        QByteArray chunk(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i) {
            chunk[i] = static_cast<char>((expected.size() + i) * 7 / 5);
        }
        ASSERT_EQ(device.write(chunk), size);
        expected += chunk;
    }
    ASSERT_TRUE(device.seek(1048570));
    ASSERT_EQ(device.write("patched!!!"), 10);
    expected.replace(1048570, 10, "patched!!!");
    ASSERT_TRUE(device.seek(expected.size()));
    ASSERT_EQ(device.write("end"), 3);
    expected += "end";
    const FileResult committed = device.Commit();
    ASSERT_TRUE(committed.ok()) << committed.error.toStdString();
    EXPECT_TRUE(ReadFileBytes(path) == expected);
}

namespace {

// What a path is, without following a link: its kind and, for a link, where it leads.
QString Kind(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        return QStringLiteral("link to ") + info.symLinkTarget();
    }
    struct stat entry = {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) {
        return QStringLiteral("missing");
    }
    return S_ISREG(entry.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

} // namespace

// A link to a regular file is written through, atomically, and stays a link; a link to anything
// else (device, FIFO, folder, nothing) and a FIFO in its own right are refused, left as they were,
// with the reason told.
TEST(AtomicWriteTest, WritesThroughLinksToRegularFilesOnly) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.sav");
    ASSERT_TRUE(WriteFileAtomically(real, "old").ok());
    ASSERT_TRUE(::chmod(QFile::encodeName(real).constData(), 0640) == 0);
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    const QString link = dir.filePath("Zuruda.sav");
    ASSERT_TRUE(QFile::link(real, link));
    const FileResult replaced = WriteFileAtomically(link, "new");
    ASSERT_TRUE(replaced.ok()) << replaced.error.toStdString();
    EXPECT_EQ(Kind(link), "link to " + real);
    EXPECT_EQ(ReadFileBytes(real), "new");
    struct stat written = {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640u) << "the permissions of the old file";

    const struct {
        const char* name;
        QString leadsTo; // empty: the entry itself is the FIFO
        const char* reason;
    } refused[] = {
        {"device", "/dev/null", "ﾘﾝｸ先が通常のﾌｧｲﾙではないため、置き換えません"},
        {"pipe", fifo, "ﾘﾝｸ先が通常のﾌｧｲﾙではないため、置き換えません"},
        {"dir", dir.filePath("folder"), "ﾘﾝｸ先が通常のﾌｧｲﾙではないため、置き換えません"},
        {"dangling", dir.filePath("nothing"), "ﾘﾝｸ先のﾌｧｲﾙがありません"},
        {"fifo", QString(), "通常のﾌｧｲﾙではありません"},
    };
    for (const auto& c : refused) {
        const QString path = c.leadsTo.isEmpty() ? fifo : dir.filePath(c.name);
        if (!c.leadsTo.isEmpty()) {
            ASSERT_TRUE(QFile::link(c.leadsTo, path)) << c.name;
        }
        const QString before = Kind(path);
        EXPECT_EQ(WriteFileAtomically(path, QByteArray(616, 'x')).error, QString::fromUtf8(c.reason))
            << c.name;
        EXPECT_EQ(Kind(path), before) << c.name;
        if (!c.leadsTo.isEmpty()) {
            EXPECT_NE(Kind(c.leadsTo), "file") << c.name;
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".writing-"),
              QStringList());
}

// A writer killed half-way leaves its temporary file; the next start removes it, and only it:
// files that merely look alike and the temporary file of a writer that still runs stay.
TEST(AtomicWriteTest, LeftoversOfKilledWritersAreRemoved) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zuruda.sav");
    ASSERT_TRUE(WriteFileAtomically(path, "old").ok());
    const pid_t child = fork();
    if (child == 0) {
        AtomicFile file(path);
        if (file.Open().ok() && file.Write("half").ok()) {
            raise(SIGKILL);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QDir folder(dir.path());
    const QStringList left = folder.entryList(QDir::Files | QDir::Hidden).filter(".writing-");
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left.front().startsWith(".Zuruda.sav.writing-" + QString::number(child) + "-"));

    const QStringList kept = {".Zuruda.sav.writing-" + QString::number(getppid()) + "-Ab12Cd", // writer runs
                              "Zuruda.sav.Ab12Cd", ".Zuruda.sav.writing-x-Ab12Cd",
                              ".Zuruda.sav.writing-1-Ab12", "notes.txt"};
    for (const QString& name : kept) {
        testing_support::WriteFileBytes(folder.filePath(name), "keep");
    }
    RemoveLeftoverTemporaries(dir.path());
    QStringList expected = kept;
    expected << "Zuruda.sav";
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(ReadFileBytes(path), "old");
}

// A file that this user may not write is not replaced, although its folder would let a new
// file take its name: the user's own made read-only, the file a link leads to, another user's
// file; the bytes stay and the reason is told. The user's writable file is replaced. Run as
// another user, since root may write any file.
TEST(AtomicWriteTest, AFileThisUserMayNotWriteIsNotReplaced) {
    if (!testing_support::CanRunUnprivileged()) {
        GTEST_SKIP() << "no user here for whom file permissions hold (root cannot become nobody)";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(testing_support::GiveToUnprivileged(dir.path()));
    const struct {
        const char* name;
        mode_t mode;
        bool others; // the file stays root's
        bool replaced;
    } cases[] = {
        {"own.sav", 0444, false, false},
        {"others.sav", 0644, true, false},
        {"writable.sav", 0644, false, true},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(WriteFileAtomically(path, "old").ok());
        ASSERT_TRUE(c.others || testing_support::GiveToUnprivileged(path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    }
    const QString link = dir.filePath("link.sav");
    ASSERT_TRUE(QFile::link(dir.filePath("own.sav"), link));
    const QString readOnly = FileProblemText(FileProblem::ReadOnly);
    const std::optional<QString> told = testing_support::RunUnprivileged([&] {
        QStringList results;
        for (const auto& c : cases) {
            results << WriteFileAtomically(dir.filePath(c.name), "new").error;
        }
        results << WriteFileAtomically(link, "new").error;
        // A finished copy renamed over the file, as a compaction does.
        const QString copy = dir.filePath("copy");
        static_cast<void>(WriteFileAtomically(copy, "new"));
        results << ReplaceFile(copy, dir.filePath("own.sav")).error;
        return results.join(QLatin1Char('|'));
    });
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told, QStringList({readOnly, readOnly, QString(), readOnly, readOnly}).join(QLatin1Char('|')));
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFileBytes(dir.filePath(c.name)), c.replaced ? "new" : "old") << c.name;
    }
    EXPECT_EQ(Kind(link), "link to " + dir.filePath("own.sav"));
}
