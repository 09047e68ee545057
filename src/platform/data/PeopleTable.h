#pragma once

#include <QStringView>
#include <array>
#include <optional>

namespace platform {

class Connection;

// The fields of the table `people`, in table order. The row key of our own (an INTEGER
// PRIMARY KEY, reached as `rowid`) is not among them: no program shows it.
enum class FieldKind { Number, Text, Picture };

struct PeopleField {
    const char* name;
    FieldKind kind;
};

inline constexpr std::array<PeopleField, 14> kPeopleFields{{
    {"PictureID", FieldKind::Number},
    {"FileNo", FieldKind::Number},
    {"who_main", FieldKind::Text},
    {"who_mask", FieldKind::Text},
    {"photo_main", FieldKind::Picture},
    {"photo_mask", FieldKind::Picture},
    {"PairFile", FieldKind::Number},
    {"X", FieldKind::Number},
    {"Y", FieldKind::Number},
    {"Width", FieldKind::Number},
    {"Height", FieldKind::Number},
    {"Enable", FieldKind::Number},
    {"OptionID1", FieldKind::Number},
    {"FileCnt", FieldKind::Number},
}};

inline constexpr int kPeopleFieldCount = static_cast<int>(kPeopleFields.size());

// Index of a field in kPeopleFields, the name matched without regard to letter case.
std::optional<int> PeopleFieldIndex(QStringView name);
// Same, throwing DataError (NoField) for a name that is not a field.
int RequirePeopleField(QStringView name);

// Creates the table and its index in an empty database.
void CreatePeopleTable(Connection& connection);
// Throws DataError when the database is not a database at all (OpenFailed) or has no table
// `people` with every field (NotPartsDatabase). Reads only.
void CheckPeopleTable(Connection& connection);

} // namespace platform
