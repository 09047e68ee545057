#include "platform/ui/TitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

namespace platform {

namespace {

// The window icon, three buttons and the gaps between them in the title bars of Openbox, KWin,
// Mutter and Xfwm, with a little to spare.
constexpr int kTitleBarControls = 110;

} // namespace

int TitleBarWidth(const QString& title) {
    // Window managers draw titles in a bold face of about the desktop's size.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarControls;
}

void MakeRoomForTitle(QWidget& window) {
    QLayout* layout = window.layout();
    if (!layout) {
        return;
    }
    auto* room =
        new QSpacerItem(TitleBarWidth(window.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // A row of its own across every column, so no one column takes the width.
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        layout->addItem(room);
    }
}

} // namespace platform
