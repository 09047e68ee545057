#include "partsmgr/PartsRegistration.h"

#include "common/PartsTable.h"
#include "partsmgr/PartRows.h"
#include "partsmgr/PartsDat1.h"
#include "partsmgr/PartsDatabaseWrite.h"
#include "platform/data/DataControl.h"
#include "platform/data/DataError.h"

namespace partsmgr {

namespace {

constexpr int kFirstCopiedField = 1; // FileNo; PictureID is set, FileCnt stays empty
constexpr int kLastCopiedField = 12; // OptionID1

bool HasPart(platform::Recordset& records, int category, int fileNo) {
    records.FindFirst(common::PartCriteria(category, fileNo));
    return !records.NoMatch();
}

// Empties the count of the category's first row and returns it (0 for a category without rows).
int TakeCount(platform::Recordset& target, int category) {
    std::optional<int> count;
    try {
        count = CategoryCount(target, category);
    } catch (const platform::DataError&) {
        throw platform::DataError(
            platform::DataError::Kind::BadValue,
            QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽの分類 %1 の最初のﾚｺｰﾄﾞにﾊﾟｰﾂ数がありません").arg(category));
    }
    if (!count) {
        return 0;
    }
    target.Edit();
    target.SetField(u"FileCnt", platform::FieldValue());
    target.Update();
    return *count;
}

void WriteCount(platform::Recordset& target, int category, int count) {
    target.Requery();
    target.FindFirst(common::CategoryCriteria(category));
    if (target.NoMatch()) {
        return;
    }
    target.Edit();
    target.SetField(u"FileCnt", platform::FieldValue::Int(count));
    target.Update();
}

// Adds the rows of one part; a row of another part where one of this part is expected is an error,
// so a broken file never writes a row under a wrong number.
void CopyPartRows(platform::Recordset& source, platform::Recordset& target, int category, int fileNo) {
    source.FindFirst(common::PartCriteria(category, fileNo));
    for (int row = 0; row < RecsPerPartOf(category); ++row) {
        if (!OnPartRow(source, category, fileNo)) {
            throw platform::DataError(
                platform::DataError::Kind::NoCurrentRow,
                QStringLiteral("追加パーツのファイルでは、分類 %1 のパーツ %2 のﾚｺｰﾄﾞが足りません")
                    .arg(category)
                    .arg(fileNo));
        }
        target.AddNew();
        target.SetField(u"PictureID", platform::FieldValue::Int(category));
        for (int field = kFirstCopiedField; field <= kLastCopiedField; ++field) {
            target.SetField(field, source.Field(field));
        }
        target.Update();
        source.Move(1);
    }
}

// One part with its partner in one transaction; true when the part of `category` was added.
bool RegisterPart(platform::Recordset& source, platform::DataControl& target, int category, int fileNo) {
    platform::Transaction transaction(target);
    platform::Recordset& records = target.Recordset();
    bool added = false;
    for (const int side : {category, common::PairPartner(category)}) {
        if (side == 0 || HasPart(records, side, fileNo) || !HasPart(source, side, fileNo)) {
            continue;
        }
        const int count = TakeCount(records, side);
        CopyPartRows(source, records, side, fileNo);
        WriteCount(records, side, count + 1);
        added = added || side == category;
    }
    transaction.Commit();
    return added;
}

// Lets the window's events run while the database is busy, for the registration's time only:
// its commands are held off then, so nothing else uses the connection meanwhile.
class BusyWaitScope {
public:
    BusyWaitScope(platform::DataControl& target, const std::function<bool()>& whileWaiting)
        : target_(target) {
        target_.SetBusyWait(whileWaiting);
    }
    ~BusyWaitScope() { target_.SetBusyWait({}); }
    BusyWaitScope(const BusyWaitScope&) = delete;
    BusyWaitScope& operator=(const BusyWaitScope&) = delete;

private:
    platform::DataControl& target_;
};

RegistrationOutcome RegisterParts(platform::Recordset& source, platform::DataControl& target, int category,
                                  const std::vector<int>& fileNos,
                                  const std::function<bool()>& betweenParts) {
    const BusyWaitScope wait(target, betweenParts);
    RegistrationOutcome outcome;
    // The part in hand at a failure was rolled back; the parts committed before it stay registered.
    outcome.failure = WritePartsDatabase(target, [&] {
        for (const int fileNo : fileNos) {
            if (betweenParts && !betweenParts()) {
                break;
            }
            outcome.added += RegisterPart(source, target, category, fileNo) ? 1 : 0;
            ++outcome.handled;
        }
    });
    return outcome;
}

} // namespace

RegistrationOutcome RegisterAllParts(platform::Recordset& source, platform::DataControl& target, int category,
                                     const std::function<bool()>& betweenParts) {
    std::vector<int> fileNos;
    try {
        const std::optional<int> count = CategoryCount(source, category);
        fileNos = PartNumbersOf(source, category, RecsPerPartOf(category), count.value_or(0));
    } catch (const platform::DataError&) {
        return {}; // no count on the file's first row of the category: nothing is copied
    }
    return RegisterParts(source, target, category, fileNos, betweenParts);
}

RegistrationOutcome RegisterSelectedParts(platform::Recordset& source, platform::DataControl& target,
                                          int category, const std::vector<int>& fileNos,
                                          const std::function<bool()>& betweenParts) {
    return RegisterParts(source, target, category, fileNos, betweenParts);
}

QString RegistrationFailureText(const RegistrationOutcome& outcome, bool picksKept) {
    QString text = outcome.added == 0
                       ? QStringLiteral("パーツを登録できませんでした。")
                       : QStringLiteral("%1 個のパーツを登録しましたが、残りのパーツを登録できませんでした。")
                             .arg(outcome.added);
    text += QStringLiteral("\r\n") + outcome.failure;
    if (picksKept) {
        text += outcome.added == 0 ? QStringLiteral("\r\n選択したパーツはそのまま残っています。")
                                   : QStringLiteral("\r\n登録できなかったパーツは選択に残っています。");
    }
    return text;
}

} // namespace partsmgr
