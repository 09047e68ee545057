/*
 * Deletes a part and its partner inside one transaction, run through WritePartsDatabase. For each
 * side the rows go first, then the count is written on the row that the requery leaves first in
 * the category. A DataError before the commit completes leaves only the failure text in the
 * outcome.
 */
#include "partsmgr/PartsDeletion.h"

#include "common/PartsTable.h"
#include "partsmgr/PartRows.h"
#include "partsmgr/PartsDatabaseWrite.h"
#include "platform/data/DataControl.h"

namespace partsmgr {

namespace {

// True when the part had rows.
bool DeleteRows(platform::Recordset& records, int category, int fileNo, int newCount) {
    records.MoveFirst();
    records.FindFirst(common::PartCriteria(category, fileNo));
    if (records.NoMatch()) {
        return false;
    }
    while (OnPartRow(records, category, fileNo)) {
        records.Delete();
        records.Move(1);
    }
    records.Requery();
    records.FindFirst(common::CategoryCriteria(category));
    // When the category's last part is gone, no row is left to hold the count.
    if (!records.NoMatch()) {
        records.Edit();
        records.SetField(u"FileCnt", platform::FieldValue::Int(newCount));
        records.Update();
    }
    return true;
}

} // namespace

DeletionOutcome DeletePart(platform::DataControl& database, int category, int fileNo, int newCount) {
    DeletionOutcome outcome;
    outcome.failure = WritePartsDatabase(database, [&] {
        platform::Transaction transaction(database);
        std::vector<int> missing;
        for (const int side : {category, common::PairPartner(category)}) {
            if (side != 0 && !DeleteRows(database.Recordset(), side, fileNo, newCount)) {
                missing.push_back(side);
            }
        }
        transaction.Commit();
        // Handed over only after the commit, so a refused change reports no missing category.
        outcome.missing = std::move(missing);
    });
    return outcome;
}

} // namespace partsmgr
