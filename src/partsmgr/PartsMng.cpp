#include "partsmgr/PartsMng.h"

#include "partsmgr/DatabaseCompaction.h"
#include "partsmgr/PartsAdd.h"
#include "partsmgr/PartsDat1.h"
#include "platform/system/MousePointer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace partsmgr {

PartsMng::PartsMng() {
    Shared() = PartsDat1{};
    Shared().AppDir = QDir::currentPath();
    main_ = new PartsAdd();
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
    if (Shared().DbChanged) {
        // A failed compaction leaves the database as it was; the next deletion's exit tries again.
        CompactPartsDatabase(Shared().AppDir);
    }
}

} // namespace partsmgr
