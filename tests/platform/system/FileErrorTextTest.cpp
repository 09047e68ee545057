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
