#include "partsmgr/PartsMng.h"

namespace partsmgr {

PartsAdd::PartsAdd(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("PartsAdd"));
    setWindowTitle(QStringLiteral("ﾊﾟｰﾂ追加"));
    resize(359, 360);
}

void PartsAdd::RestoreAndRaise() {
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
}

} // namespace partsmgr
