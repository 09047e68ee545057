#include "platform/data/DatabaseBuilder.h"

#include "platform/data/Connection.h"
#include "platform/data/DataError.h"
#include "platform/data/FileSync.h"
#include "platform/data/PeopleTable.h"
#include "platform/data/Statement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

FieldValue TextValue(const QString& text) {
    return text.isNull() ? FieldValue() : FieldValue::Text(text);
}

} // namespace

DatabaseBuilder::DatabaseBuilder(const QString& path) : path_(path) {
    QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.") + QFileInfo(path).fileName() +
                        QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open()) {
        error_ = QStringLiteral("Cannot create a file beside %1: %2").arg(path, temp.errorString());
        return;
    }
    tempPath_ = temp.fileName();
    // A database is a shared file like any other the programs write, not a private one.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    temp.close();
    try {
        connection_ = Connection::Open(tempPath_, Connection::Mode::Create);
        CreatePeopleTable(*connection_);
        connection_->Exec("BEGIN");
        insert_ = std::make_unique<Statement>(
            connection_->handle(), "INSERT INTO people (PictureID, FileNo, who_main, who_mask, photo_main, "
                                   "photo_mask, PairFile, X, Y, Width, Height, Enable, OptionID1, FileCnt) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    } catch (const DataError& error) {
        error_ = error.message();
    }
}

DatabaseBuilder::~DatabaseBuilder() {
    Discard();
}

void DatabaseBuilder::AddRow(const PeopleRow& row) {
    if (!error_.isEmpty()) {
        return;
    }
    if (!insert_) {
        error_ = QStringLiteral("%1 was already written").arg(path_);
        return;
    }
    try {
        insert_->Bind(1, row.PictureID)
            .Bind(2, row.FileNo)
            .Bind(3, TextValue(row.who_main))
            .Bind(4, TextValue(row.who_mask))
            .Bind(5, FieldValue::Bytes(row.photo_main))
            .Bind(6, FieldValue::Bytes(row.photo_mask))
            .Bind(7, row.PairFile)
            .Bind(8, row.X)
            .Bind(9, row.Y)
            .Bind(10, row.Width)
            .Bind(11, row.Height)
            .Bind(12, row.Enable)
            .Bind(13, row.OptionID1)
            .Bind(14, row.FileCnt ? FieldValue::Int(*row.FileCnt) : FieldValue());
        insert_->Run();
    } catch (const DataError& error) {
        error_ = error.message();
    }
}

QString DatabaseBuilder::Commit() {
    if (error_.isEmpty() && !connection_) {
        return QStringLiteral("%1 was already written").arg(path_);
    }
    if (error_.isEmpty()) {
        try {
            insert_.reset();
            connection_->Exec("COMMIT");
            connection_.reset();
        } catch (const DataError& error) {
            error_ = error.message();
        }
    }
    if (error_.isEmpty()) {
        error_ = SyncFile(tempPath_);
    }
    if (error_.isEmpty() &&
        std::rename(QFile::encodeName(tempPath_).constData(), QFile::encodeName(path_).constData()) != 0) {
        error_ =
            QStringLiteral("Cannot write %1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (error_.isEmpty()) {
        tempPath_.clear();
        return QString();
    }
    const QString error = error_;
    Discard();
    return error;
}

void DatabaseBuilder::Discard() {
    insert_.reset();
    connection_.reset(); // an open transaction is rolled back by closing
    if (!tempPath_.isEmpty()) {
        QFile::remove(tempPath_);
        QFile::remove(tempPath_ + QStringLiteral("-journal"));
        tempPath_.clear();
    }
}

} // namespace platform
