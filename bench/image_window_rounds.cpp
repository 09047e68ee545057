// Opens an image window on a picture file, runs one image command on it and closes it again,
// round after round, through the user's paths (File > Open, a menu command, File > Close with
// "いいえ" to the save question), and prints the process's memory every 50 rounds. After the
// first rounds the figures should stay flat. Run it under a display (Xvfb) or with
// QT_QPA_PLATFORM=offscreen:
//     image_window_rounds [--desktop-dialogs] [ROUNDS] [PICTURE]
// With --desktop-dialogs the file dialog and the question are the desktop's own, answered as
// soon as they show; otherwise they are scripted.
// Without a picture, the benchmarks' 4000 x 3000 photo is written as a PNG in a temporary folder.
#include "BenchPhoto.h"
#include "PelmoraWindows.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/OpenDocument.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/picture/ImageFile.h"
#include "platform/picture/RowBands.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

long ResidentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void Report(int round) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf(
        "round %5d  rss %8ld KiB  heap in use %8zu KiB  mmapped %8zu KiB  widgets %4lld  top-level %3lld\n",
        round, ResidentKiB(), heap.uordblks / 1024, heap.hblkhd / 1024,
        static_cast<long long>(QApplication::allWidgets().size()),
        static_cast<long long>(QApplication::topLevelWidgets().size()));
    std::fflush(stdout);
}

} // namespace

// Answers the desktop's dialogs as they show: the file dialog with the picture, the question
// with "いいえ".
void AnswerDesktopDialogs(const QString& picture) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [picture] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(picture);
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* no = box->button(QMessageBox::No)) {
                no->click();
            }
        }
    });
    timer->start(10);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::KeepThreadsForTheRun();
    QStringList arguments = QApplication::arguments().mid(1);
    const bool desktopDialogs = arguments.removeAll(QStringLiteral("--desktop-dialogs")) > 0;
    const int rounds = arguments.isEmpty() ? 200 : std::max(1, arguments[0].toInt());
    QTemporaryDir dir;
    const QString picture = arguments.size() > 1 ? arguments[1] : dir.filePath(QStringLiteral("photo.png"));
    if (arguments.size() < 2 &&
        !platform::Save(platform::Picture(BenchPhoto(), 24), picture, platform::kFormatPng, 24, 0, 0).ok()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(picture));
        return 1;
    }

    platform::ScriptedDialogService* scripted = nullptr;
    if (desktopDialogs) {
        platform::SetDialogService(std::make_unique<platform::QtDialogService>());
        AnswerDesktopDialogs(picture);
    } else {
        scripted = new platform::ScriptedDialogService;
        platform::SetDialogService(std::unique_ptr<platform::DialogService>(scripted));
    }
    frame::PelmoraSession session;
    PelmoraWindows windows(session);
    session.SetHooks(windows, windows, windows);
    auto* main = new frame::MainForm(session);
    main->show();
    QAction* mirror = main->findChild<QAction*>(QStringLiteral("menuERightLeft"));
    if (!mirror) {
        std::fprintf(stderr, "no mirror command\n");
        return 1;
    }

    Report(0);
    for (int round = 1; round <= rounds; ++round) {
        if (scripted) {
            scripted->Queue(platform::FileDialogAnswer{picture, 0});
            scripted->Queue(platform::MsgAnswer::No);
        }
        frame::OpenDocument(session);
        QApplication::processEvents();
        mirror->trigger();
        QApplication::processEvents();
        main->menuFClose_Click();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (scripted) {
            scripted->ClearShown();
        }
        if (round % 50 == 0) {
            Report(round);
        }
    }
    delete main;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
