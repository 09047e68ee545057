#include "platform/data/RecordSource.h"

#include "platform/data/DataError.h"

#include <array>

namespace platform {

namespace {

// Text sort keys compare without regard to letter case, and the row key breaks ties so the
// order is the same on every read.
#define BY_CATEGORY " ORDER BY PictureID, FileNo, who_main COLLATE NOCASE, rowid"
#define BY_NUMBER " ORDER BY FileNo, who_main COLLATE NOCASE, rowid"

struct KnownSource {
    const char* text;
    RecordSourceQuery query;
};

constexpr std::array<KnownSource, 3> kSources{{
    {"SELECT * FROM people ORDER BY PictureID,FileNo,who_main",
     {"SELECT rowid FROM people" BY_CATEGORY, BY_CATEGORY}},
    {"select * from people where pictureid = 2 order by fileno,who_main",
     {"SELECT rowid FROM people WHERE PictureID = 2" BY_NUMBER, BY_NUMBER}},
    {"SELECT * FROM people ORDER BY FileNo,who_main", {"SELECT rowid FROM people" BY_NUMBER, BY_NUMBER}},
}};

#undef BY_CATEGORY
#undef BY_NUMBER

} // namespace

RecordSourceQuery ResolveRecordSource(const QString& text) {
    const QString wanted = text.simplified();
    for (const KnownSource& source : kSources) {
        if (wanted.compare(QLatin1String(source.text), Qt::CaseInsensitive) == 0) {
            return source.query;
        }
    }
    throw DataError(DataError::Kind::RecordSource, QStringLiteral("Unknown record source \"%1\"").arg(text));
}

} // namespace platform
