/*
 * Builds a small fixed-size notice with an information icon and two centred labels, titled as
 * busy. Both labels start without text and are public, so whoever shows the window writes the
 * messages into them. It has neither a button nor delete-on-close, so it lasts until its owner is
 * destroyed or code deletes it.
 */
#include "partsmgr/ui/PartsMsg.h"

#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

namespace partsmgr {

PartsMsg::PartsMsg(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("PartsMsg"));
    platform::KeepDialogFrame(*this, platform::CloseBox::Hidden);
    setWindowTitle(QStringLiteral("処理中"));
    auto* image1 = new QLabel(this);
    image1->setGeometry(platform::TwipsRect(0, 50, 480, 480));
    // The icon is requested at the same 480 twips as its label, so it fills the label without
    // being cut.
    image1->setPixmap(style()
                          ->standardIcon(QStyle::SP_MessageBoxInformation)
                          .pixmap(platform::TwipsRect(0, 0, 480, 480).size()));
    Label1 = new QLabel(this);
    Label1->setGeometry(platform::TwipsRect(600, 120, 2895, 375));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    QPalette highlight = Label1->palette();
    highlight.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    Label1->setPalette(highlight);
    Label2 = new QLabel(this);
    Label2->setGeometry(platform::TwipsRect(120, 720, 3855, 495));
    Label2->setAlignment(Qt::AlignCenter);
    const QRect place = platform::TwipsRect(4000, 3000, 4155, 1785);
    move(place.topLeft());
    setFixedSize(place.size());
}

} // namespace partsmgr
