/*
 * Checks the error texts that users see when SQLite fails. Most cases provoke a real failure on a
 * temporary database, catch the DataError and compare its text with the expected cause followed by
 * a bracket. Conditions that are awkward to provoke are checked by passing the result code
 * straight to EngineErrorText.
 */
#include "platform/data/EngineError.h"
#include "DataFixture.h"
#include "common/PartsSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/system/FileErrorText.h"
#include "support/FileSizeLimit.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform;
using namespace datatest;

namespace {

// The engine's common failures reach the user as their cause in Japanese; the engine's own
// words follow in brackets.
std::string Failure(const std::function<void()>& work) {
    // Only DataError is turned into text; another exception type would escape and fail the test.
    // Work that succeeds gives a text that matches none of the expected causes.
    try {
        work();
    } catch (const DataError& error) {
        return error.message().toStdString();
    }
    return "no failure";
}

std::string Cause(FileProblem problem) {
    return FileProblemText(problem).toStdString();
}

TEST(EngineErrors, CommonFailuresAreToldInJapanese) {
    QTemporaryDir dir;
    const QString path = BuildStandardDatabase(dir);
    const QString damaged = dir.filePath(QStringLiteral("damaged.mdb"));
    // The first 700 bytes keep SQLite's 100-byte file header but lose the content behind it, so
    // the file still looks like a database.
    WriteFileBytes(damaged, ReadFileBytes(path).left(700));

    EXPECT_THAT(
        Failure([&] { Connection::Open(damaged, Connection::Mode::ReadOnly, common::PartsSchema()); }),
        ::testing::HasSubstr(Cause(FileProblem::Damaged) + " ("));
    EXPECT_THAT(Failure([&] {
                    Connection::Open(path, Connection::Mode::ReadOnly, common::PartsSchema())
                        ->Exec("DELETE FROM people");
                }),
                ::testing::StartsWith(Cause(FileProblem::ReadOnly) + " ("));
    const auto writer = Connection::Open(path, Connection::Mode::ReadWrite, common::PartsSchema());
    // Measured before the insert, so that the limit leaves room for 4096 more bytes while the blob
    // needs 1000000. The limit object lives only inside the lambda.
    const qint64 size = QFileInfo(path).size();
    EXPECT_THAT(Failure([&] {
                    testing_support::FileSizeLimit full(size + 4096);
                    writer->Exec("INSERT INTO people (PictureID, photo_main) VALUES (3, zeroblob(1000000))");
                }),
                ::testing::StartsWith(Cause(FileProblem::WriteError) + " ("))
        << "a write the file system refused";
    // A full disk and a lock held elsewhere (which is waited for some seconds) in their words.
    EXPECT_EQ(EngineErrorText(nullptr, SQLITE_FULL).toStdString(),
              Cause(FileProblem::DiskFull) + " (database or disk is full)");
    // Without a connection handle, the words in brackets can come only from the result code.
    EXPECT_EQ(EngineErrorText(nullptr, SQLITE_BUSY).toStdString(),
              Cause(FileProblem::InUse) + " (database is locked)");
}

} // namespace
