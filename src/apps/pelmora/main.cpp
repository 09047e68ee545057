#include "frame/MainForm.h"
#include "platform/system/DialogService.h"
#include "platform/system/Fonts.h"
#include "platform/system/ProcessIdentity.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    platform::InstallJapaneseFonts();

    if (platform::ProcessIdentity::IsRunning(QStringLiteral("Kumivar"))) {
        platform::Dialogs().Message(nullptr,
                                    QStringLiteral("Kumivarが実行中です。\rKumivarを終了してから、Pelmoraを実行して下さい。"),
                                    QString(), platform::MsgButtons::Ok, platform::MsgIcon::None);
        return 0;
    }
    platform::ProcessIdentity identity(QStringLiteral("Pelmora"));
    if (!identity.Announce()) {
        platform::ProcessIdentity::RequestRaise(QStringLiteral("Pelmora"));
        return 0;
    }

    frame::MainForm mainForm;
    QObject::connect(&identity, &platform::ProcessIdentity::raiseRequested, &mainForm,
                     &frame::MainForm::RestoreAndRaise);
    mainForm.showMaximized();
    return app.exec();
}
