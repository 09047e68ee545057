#include "platform/ui/OpenApplication.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The display settings that Qt had to go on, as the message names them.
QString DisplaySettings() {
    QStringList settings;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty()) {
            settings << QString::fromLatin1(name) + QLatin1Char('=') + value;
        }
    }
    return settings.isEmpty() ? QStringLiteral("DISPLAY も WAYLAND_DISPLAY も設定されていません")
                              : settings.join(QLatin1Char(' '));
}

// Installed only while the application is made. The one fatal message Qt gives there is that no
// platform could be opened, after which it would abort: the process ends here instead.
void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QString text = qFormatLogMessage(type, context, message) + QLatin1Char('\n');
    if (type == QtFatalMsg) {
        text = QCoreApplication::applicationName() + QStringLiteral("を起動できません。画面を開けません (") +
               DisplaySettings() + QStringLiteral(")。\n") +
               QStringLiteral("ﾃﾞｽｸﾄｯﾌﾟのｾｯｼｮﾝの中で、または Xvfb の画面で実行して下さい。\n");
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    if (type == QtFatalMsg) {
        std::_Exit(1); // nothing is open that needs closing: the program has done nothing yet
    }
}

} // namespace

std::unique_ptr<QApplication> OpenApplication(const QString& name, int& argc, char** argv) {
    QApplication::setApplicationName(name);
    const QtMessageHandler previous = qInstallMessageHandler(WhileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}

} // namespace platform
