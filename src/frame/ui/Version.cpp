/*
 * Builds the whole about box in its constructor from the application's icon and version, then
 * enters it in the session's window registry as the last step. The dialog is modeless, so it lives
 * on after the code that creates it has returned. OK sends it back through the registry, which
 * closes it and schedules its deletion.
 */
#include "frame/ui/Version.h"

#include "frame/ui/WindowRegistry.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/TaskbarHint.h"
#include "platform/ui/TitleRoom.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace frame {

Version::Version(frame::PelmoraSession& session, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), session_(session) {
    setObjectName(QStringLiteral("Version"));
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setModal(false);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon"));
    // A null application icon would leave the label blank, so the style's desktop icon takes its
    // place.
    const QIcon programIcon = QApplication::windowIcon().isNull()
                                  ? style()->standardIcon(QStyle::SP_DesktopIcon)
                                  : QApplication::windowIcon();
    icon->setPixmap(programIcon.pixmap(32, 32));
    auto* name = new QLabel(QStringLiteral("Pelmora"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    auto* version = new QLabel(QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1").arg(QApplication::applicationVersion()), this);
    version->setObjectName(QStringLiteral("ProductVersion"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBTN"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Version::OKBTN_Click);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Ties the dialog to its layout's size hint, so it follows its contents and cannot be resized
    // by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    platform::MakeRoomForTitle(*this);

    // adjustSize comes first because a dialog not yet shown still has a default size, and centring
    // by that would miss. With the owner's centre at (500, 400) and the dialog's own centre at
    // (100, 50), it moves to (400, 350).
    if (owner) {
        adjustSize();
        move(owner->geometry().center() - rect().center());
    }
    session_.Registry.Register(this);
}

void Version::OKBTN_Click() {
    // This runs inside the button's own signal, so the dialog must outlive the call; Unload
    // deletes it with deleteLater for that reason.
    session_.Registry.Unload(this);
}

} // namespace frame
