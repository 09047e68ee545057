/*
 * Runs the data layer on a small table of books to show that nothing in it depends on the parts
 * schema. The constants describe the fields, the statement that creates the table and the
 * permitted record source; the same description goes to the builder that writes the file and to
 * the control that opens it. The first test follows one file through building, sorting, searching,
 * editing, refreshing and closing, and the second opens a file that holds a different table.
 */
#include "platform/data/DataControl.h"
#include "platform/data/DataError.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/TableSchema.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A table that has nothing to do with parts: the data layer works by the description alone.
constexpr std::array<FieldSpec, 3> kFields{{
    {"Shelf", FieldKind::Number, true},
    {"Title", FieldKind::Text, true},
    {"Cover", FieldKind::Picture},
}};
// id is an INTEGER PRIMARY KEY, which SQLite makes another name for the rowid. It is not among
// kFields, so rows are added without a value for it.
constexpr std::array<const char*, 1> kCreate{
    "CREATE TABLE books (id INTEGER PRIMARY KEY, Shelf INTEGER, Title TEXT, Cover BLOB)"};
// The first text is what a caller may set; the others fetch the row keys and give the order.
// Adding rowid to the order settles ties, so books on the same shelf keep a fixed sequence.
constexpr std::array<RecordSourceSpec, 1> kSources{{
    {"SELECT * FROM books ORDER BY Shelf",
     {"SELECT rowid FROM books ORDER BY Shelf, rowid", " ORDER BY Shelf, rowid"}},
}};
constexpr TableSchema kBooks{"books", kFields, kCreate, kSources};

constexpr std::array<const char*, 1> kShelvesCreate{"CREATE TABLE shelves (Shelf INTEGER)"};
// The span covers just the first entry of kFields, Shelf. With no record sources this description
// serves for building a file, not for opening a recordset on it.
constexpr TableSchema kShelves{"shelves", std::span(kFields.data(), 1), kShelvesCreate, {}};

TEST(OtherSchema, BuildsOpensSearchesAndEditsByTheDescription) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("books.db"));
    DatabaseBuilder builder(path, kBooks);
    for (const auto& [shelf, title] : {std::pair{3, "c"}, std::pair{1, "a"}, std::pair{2, "b"}}) {
        // Values follow the order of kFields: Shelf, Title, Cover. The shelves go in as 3, 1, 2,
        // so title "a" on the first row below proves that the record source sorts them.
        builder.AddRow({FieldValue::Int(shelf), FieldValue::Text(QString::fromLatin1(title)), FieldValue()});
    }
    ASSERT_EQ(builder.Commit().error, QString());

    DataControl control(kBooks);
    EXPECT_THROW(control.SetRecordSource(QStringLiteral("SELECT * FROM people ORDER BY FileNo,who_main")),
                 DataError);
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("select * from books order by shelf"));
    control.Refresh();
    Recordset& rows = control.Recordset();
    EXPECT_EQ(rows.RecordCount(), 3);
    EXPECT_EQ(rows.Field(u"title").ToText(), QStringLiteral("a"));

    rows.FindFirst(QStringLiteral("Shelf >= 2"));
    ASSERT_FALSE(rows.NoMatch());
    EXPECT_EQ(rows.Field(u"Title").ToText(), QStringLiteral("b"));
    rows.Edit();
    rows.SetField(u"Title", FieldValue::Text(QStringLiteral("B")));
    rows.Update();
    // Refresh reads the file again, so the new title found afterwards was really stored and not
    // just kept in memory.
    control.Refresh();
    ASSERT_EQ(&control.Recordset(), &rows) << "a reference to the recordset outlives Refresh";
    rows.FindFirst(QStringLiteral("Shelf = 2"));
    EXPECT_EQ(rows.Field(u"Title").ToText(), QStringLiteral("B"));

    EXPECT_THROW(rows.FindFirst(QStringLiteral("Title = 1")), DataError) << "not a number field";
    EXPECT_THROW(rows.Field(u"PictureID"), DataError);

    // Closed, the same recordset has no rows, and reading or searching it is an error.
    control.Close();
    EXPECT_EQ(rows.RecordCount(), 0);
    EXPECT_TRUE(rows.IsEOF());
    EXPECT_THROW(rows.Field(u"Title"), DataError);
    EXPECT_THROW(rows.FindFirst(QStringLiteral("Shelf = 2")), DataError);
    EXPECT_THROW(rows.Requery(), DataError);
}

TEST(OtherSchema, AFileWithoutTheTableIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.db"));
    DatabaseBuilder builder(path, kShelves);
    // Commit without any rows still writes a valid database, so the refusal below is about the
    // missing table and not about an unreadable file.
    ASSERT_EQ(builder.Commit().error, QString());

    DataControl control(kBooks);
    control.SetDatabaseName(path);
    control.SetRecordSource(QStringLiteral("SELECT * FROM books ORDER BY Shelf"));
    try {
        control.Refresh();
        FAIL() << "opened a file without the table books";
    } catch (const DataError& error) {
        EXPECT_EQ(error.kind(), DataError::Kind::NoUsableTable);
    }
}

} // namespace
