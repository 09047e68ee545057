#include "platform/system/FileErrorText.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

// A failed open is told by its cause, for reading and for writing: a file that is there but
// may not be opened is never "not found".
TEST(FileErrorTextTest, AFailedOpenTellsItsCause) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.txt");
    testing_support::WriteFileBytes(plain, "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString locked = dir.filePath("locked.txt");
    testing_support::WriteFileBytes(locked, "x");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("closed"));
    const QString hidden = dir.filePath("closed/inside.txt");
    testing_support::WriteFileBytes(hidden, "x");
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("closed"), QFileDevice::ReadOwner));

    const struct {
        QString path;
        QIODevice::OpenMode mode;
        FileProblem problem;
    } cases[] = {
        {dir.filePath("missing.txt"), QIODevice::ReadOnly, FileProblem::NotFound},
        {dir.filePath("folder"), QIODevice::ReadOnly, FileProblem::IsFolder},
        {plain + "/inside.txt", QIODevice::ReadOnly, FileProblem::FolderNotFound},
        {plain + "/inside.txt", QIODevice::WriteOnly, FileProblem::FolderNotFound},
        {locked, QIODevice::ReadOnly, FileProblem::AccessDenied},
        {locked, QIODevice::WriteOnly, FileProblem::AccessDenied},
        {hidden, QIODevice::ReadOnly, FileProblem::AccessDenied}, // in a folder that may not be searched
    };
    for (const auto& c : cases) {
        if (c.problem == FileProblem::AccessDenied && geteuid() == 0) {
            continue; // root opens every file
        }
        QFile file(c.path);
        ASSERT_FALSE(file.open(c.mode)) << c.path.toStdString();
        EXPECT_EQ(FileErrorText(file), FileProblemText(c.problem))
            << c.path.toStdString() << " " << int(c.mode);
    }
    QFile::setPermissions(dir.filePath("closed"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner); // for the clean-up
    EXPECT_EQ(SystemErrorText(EACCES), FileProblemText(FileProblem::AccessDenied));
    EXPECT_NE(FileProblemText(FileProblem::AccessDenied), FileProblemText(FileProblem::NotFound));
}

// Why a writer that says only that it failed could not write a file, as the file system shows
// it: nothing in the way of a new file in a folder or of a file that may be written.
TEST(FileErrorTextTest, AFileThatCannotBeWrittenTellsWhy) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.txt");
    testing_support::WriteFileBytes(plain, "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        QString path;
        QString problem;
    } cases[] = {
        {dir.filePath("new.pdf"), QString()},
        {plain, QString()},
        {dir.filePath("gone/new.pdf"), FileProblemText(FileProblem::FolderNotFound)},
        {plain + "/new.pdf", FileProblemText(FileProblem::FolderNotFound)},
        {dir.filePath("folder"), FileProblemText(FileProblem::IsFolder)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileWriteProblem(c.path), c.problem) << c.path.toStdString();
    }
}
