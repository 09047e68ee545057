#include "partsmgr/ui/PartsMng.h"

#include "common/DataFiles.h"
#include "partsmgr/DatabaseCompaction.h"
#include "partsmgr/PartsDat1.h"
#include "partsmgr/ui/Messages.h"
#include "partsmgr/ui/PartsAdd.h"
#include "platform/system/MousePointer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace partsmgr {

PartsMng::PartsMng() {
    shared_.AppDir = QDir::currentPath();
    main_ = new PartsAdd(shared_);
    connect(main_, &PartsAdd::unloaded, this,
            [this] { QTimer::singleShot(0, this, &PartsMng::MDIForm_Unload); });
}

PartsMng::~PartsMng() {
    delete main_.data();
}

void PartsMng::MDIForm_Unload() {
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    // The windows go first: the compaction needs every connection to the database released.
    delete main_.data();
    DataBase_Compact();
    platform::SetScreenPointer(platform::PointerShape::Default);
    QCoreApplication::quit();
}

void PartsMng::DataBase_Compact() {
    if (!shared_.DbChanged) {
        return;
    }
    // A failed compaction leaves the database as it was (its parts deleted, its file not yet
    // smaller); the next run that deletes a part tries again.
    const platform::FileResult compacted = CompactPartsDatabase(shared_.AppDir);
    if (!compacted.ok()) {
        platform::SetScreenPointer(platform::PointerShape::Default);
        ShowMessage(nullptr, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽの最適化に失敗しました。\r\n") + compacted.error +
                                 QStringLiteral("\r\n%1 は最適化前のまま使えます。")
                                     .arg(QString::fromLatin1(common::kPartsDatabaseFile)));
    }
}

} // namespace partsmgr
