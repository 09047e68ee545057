/*
 * Checks which file names the parts manager accepts as an additional database in a folder, and how
 * a folder and a name are joined into a path. The first test fills a temporary folder and runs a
 * table of names against it; the second compares joined paths directly and touches no disk.
 */
#include "partsmgr/AdditionalFileCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AdditionalFileCheck, RefusedNamesLetterCaseMissingFilesAndOtherExtensions) {
    QTemporaryDir dir;
    // The refused spellings exist as files too, so their refusal comes from the name and not from
    // absence.
    for (const char* name : {"Zuruda.mdb", "zuruda.mdb", "Photo.mdb", "photo.mdb", "ZURUDA.mdb", "PHOTO.mdb",
                             "parts.mdb", "parts.MDB", "parts.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder with an accepted extension shows that existing is not enough: the entry must be a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.mdb")));
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"parts.mdb", true},   {"ZURUDA.mdb", true}, {"PHOTO.mdb", true},  {"Zuruda.mdb", false},
        {"zuruda.mdb", false}, {"Photo.mdb", false}, {"photo.mdb", false}, {"parts.MDB", false},
        {"parts.txt", false},  {"parts", false},     {"", false},          {"missing.mdb", false},
        {"folder.mdb", false}, {"../x.mdb", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(partsmgr::IsAcceptableAdditionalFile(dir.path(), QString::fromLatin1(c.name)), c.accepted)
            << c.name;
    }
    EXPECT_FALSE(partsmgr::IsAcceptableAdditionalFile(dir.filePath(QStringLiteral("nowhere")),
                                                      QStringLiteral("parts.mdb")));
}

TEST(AdditionalFileCheck, TheRootFolderKeepsOneSeparator) {
    // A plain join with a slash would give "//a.mdb" here.
    EXPECT_EQ(partsmgr::AdditionalFilePath(QStringLiteral("/"), QStringLiteral("a.mdb")),
              QStringLiteral("/a.mdb"));
    EXPECT_EQ(partsmgr::AdditionalFilePath(QStringLiteral("/data"), QStringLiteral("a.mdb")),
              QStringLiteral("/data/a.mdb"));
}

} // namespace
