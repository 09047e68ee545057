/*
 * Shows the program name and version above an OK button, in a window that is deleted when closed,
 * so each showing needs a new object.
 */
#include "partsmgr/ui/Version.h"

#include "platform/system/ProgramVersion.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/TitleRoom.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace partsmgr {

Version::Version(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Version"));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Kumivar  ﾊﾟｰﾂ管理\nVersion ") + platform::ProgramVersion(), this));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(ok);
    // Ties the window to the layout's size hint: it grows with a longer version text, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    platform::MakeRoomForTitle(*this);
}

} // namespace partsmgr
