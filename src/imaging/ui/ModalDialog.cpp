/*
 * Runs modal dialogs through one replaceable entry point and gives windows a common frame,
 * position and palette. ShowModal looks at the stored driver on every call, so installing one
 * affects each dialog shown through it until another driver replaces it. The layout helpers work
 * on finished widgets: controls must be placed before the frame around them is widened.
 */
#include "imaging/ui/ModalDialog.h"

#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>

namespace imaging {

namespace {

// A function-local static is built at its first use, so a driver can be installed as early as
// static initialisation.
ModalDriver& Driver() {
    static ModalDriver driver;
    return driver;
}

} // namespace

void ShowModal(QDialog& dialog) {
    if (Driver()) {
        Driver()(dialog);
        return;
    }
    dialog.exec();
}

ModalDriver SetModalDriver(ModalDriver driver) {
    ModalDriver previous = std::move(Driver());
    Driver() = std::move(driver);
    return previous;
}

// Works from the window's current size, so the size must be set before the call.
void CenterOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.left() + (area.width() - window.width()) / 2,
                    area.top() + (area.height() - window.height()) / 2);
    }
}

void SetDialogFrame(QDialog& dialog, int widthTwips, int heightTwips) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    platform::KeepDialogFrame(dialog, platform::CloseBox::Shown);
    dialog.setFixedSize(platform::TwipsToPixels(widthTwips), platform::TwipsToPixels(heightTwips));
    dialog.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
}

void PlaceOptionTwips(QWidget& button, int left, int top, int width, int height) {
    button.setGeometry(platform::TwipsRect(left, top, width, height));
    button.resize(std::max(button.width(), button.sizeHint().width()), button.height());
}

void WidenToHoldControls(QWidget& frame) {
    constexpr int kFrameEdge = 4; // pixels the frame's line takes on the right, with a gap
    int right = frame.width();
    for (const QWidget* control : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // QRect::right() is the last pixel inside, hence the 1: a control at 90 that is 60 wide
        // ends at 149 and needs a frame 154 wide.
        right = std::max(right, control->geometry().right() + 1 + kFrameEdge);
    }
    frame.resize(right, frame.height());
}

void SetGreyBackground(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

} // namespace imaging
