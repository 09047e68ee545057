/*
 * Shows one part enlarged in a window of its own, which shrinks or grows to the composed picture.
 * Construction gives a provisional size from the current category and raises BigLoaded in the
 * shared state. The opener then fills the two picture holders and calls PartsBiG_DSP, which
 * composes them and sets the final size. Closing destroys the window, and the destructor lowers
 * BigLoaded again.
 */
#include "partsmgr/ui/PartsBiG.h"

#include "common/Category.h"
#include "common/PartLayers.h"
#include "partsmgr/PartsDat1.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/FramePlace.h"
#include "platform/ui/ImageControl.h"

#include <QPushButton>

namespace partsmgr {

namespace {
QSize FirstSize(int category) {
    switch (category) {
    case common::kBackgroundCategory:
        return {580, 473};
    case common::kBodyCategory:
        return {300, 473};
    default:
        return {300, 373};
    }
}
} // namespace

PartsBiG::PartsBiG(PartsDat1& shared, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), shared_(shared) {
    setObjectName(QStringLiteral("PartsBiG"));
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    // close() also deletes the object, which is what brings the destructor to lower BigLoaded; a
    // pointer kept elsewhere does not outlive the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ﾊﾟｰﾂ拡大"));
    setAutoFillBackground(true);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(blue);
    CloseBtn = new QPushButton(QStringLiteral("閉じる"), this);
    CloseBtn->setGeometry(platform::TwipsRect(120, 120, 975, 375));
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    Lead1 = new platform::ImageControl(this);
    Lead1->move(platform::TwipsRect(0, 720, 0, 0).topLeft());
    setFixedSize(FirstSize(shared_.CurPictureID));
    platform::PlaceFrameAt(*this, platform::TwipsRect(2000, 1000, 0, 0).topLeft());
    shared_.BigLoaded = true;
}

PartsBiG::~PartsBiG() {
    shared_.BigLoaded = false;
}

void PartsBiG::PartsBiG_DSP() {
    Lead1->SetBitmap(common::ComposePart(BiGL2, BiGL2M));
    const int w = Lead1->BitmapWidth();
    const int h = Lead1->BitmapHeight();
    Lead1->resize(w, h);
    // The button's right edge plus 8 pixels is the least width, so a narrow part never cuts the
    // button off: with the edge at 72, a picture 40 wide gives a window 80 wide.
    setFixedSize(std::max(w, CloseBtn->geometry().right() + 8), Lead1->y() + h);
}

} // namespace partsmgr
