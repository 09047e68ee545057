/*
 * Runs the document commands against a temporary folder, with the dialogs, the composition window
 * and the image windows scripted. SetUp installs the dialog service and the hooks; a test then
 * queues answers in `dialogs`, sets `options`, calls a command and reads back the boxes shown, the
 * option requests, the registered windows and the pictures announced as written. The window
 * helpers show what they build, which makes it the active document window that the commands find
 * through the session. TearDown destroys the windows before it puts the earlier dialog service
 * back.
 */
#pragma once

#include "frame/state/FileIOState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/picture/ImageFile.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/FakeHooks.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace dispatch_test {

inline const QString kUntitledCaption = QStringLiteral("似顔絵作成ｳｨﾝﾄﾞｳ");

// A document window as the commands see it: a form name, a caption and the imaging control
// `Lead_view`. Showing it makes it the active document window, as the real windows do.
class FakeDocumentWindow : public QWidget {
public:
    // The owner is the Qt parent, so deleting the main window also deletes the document windows
    // still open under it.
    FakeDocumentWindow(frame::PelmoraSession& session, QWidget* owner, const QString& formName)
        : QWidget(owner, Qt::Window), session_(session) {
        setObjectName(formName);
        lead = new platform::ImageControl(this);
        lead->setObjectName(QStringLiteral("Lead_view"));
        session_.Registry.Register(this);
    }
    platform::ImageControl* lead = nullptr;
    // When set, `closeEvent` rejects the close and the window stays open, as it would after Cancel
    // in a save question.
    bool refuseClose = false;

protected:
    void showEvent(QShowEvent* event) override {
        session_.SetActiveDocumentWindow(this);
        QWidget::showEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuseClose); }

private:
    frame::PelmoraSession& session_;
};

// A small picture of the given colour and depth.
inline platform::Picture TestPicture(QRgb colour, int bits = 24) {
    // 12 by 8 pixels of one flat colour, so a single sampled pixel such as (4, 4) speaks for the
    // whole picture.
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(colour);
    return platform::Picture(image, bits);
}

// The main window, the file-type tables, the composition window's loading and the image
// windows and save-options dialog behind the dispatch hooks, all scripted.
class DispatchTest : public ::testing::Test {
protected:
    frame::PelmoraSession session;
    // Declared after `session` because members are built in declaration order and this one is
    // built from it.
    FakeHooks hooks{session};
    void SetUp() override {
        Arrange(session).Document.AppPath = dir.path();
        frame::FillFileTypeTables(Arrange(session).FileTypes);
        dialogs = new platform::ScriptedDialogService;
        // The service owns the object from here on; `dialogs` is only a plain pointer to it and
        // goes stale when TearDown puts `previous` back.
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        main = new frame::MainForm(session);
        hooks.on["LoadEditForm"] = [this] {
            // Replaces the pointer without deleting an earlier window. The new window is neither
            // shown nor given a picture here, so loading alone does not make it active.
            composition = new FakeDocumentWindow(session, main, frame::kEditFormName);
            const QString& name = session.Document().PortraitFileName;
            composition->setWindowTitle(name.isEmpty() ? kUntitledCaption : name);
        };
        hooks.loadViewer = [this] { return new FakeDocumentWindow(session, main, QStringLiteral("Viewer")); };
        hooks.initViewer = [](QWidget* viewer, const QString& title, const QString& file) {
            platform::ImageFileInfo info;
            // A nonzero result is the failure. The caption is set only once the header has been
            // read, so pixel data that is damaged does not show up until `loadViewerPicture`.
            if (platform::GetFileInfo(file, 0, info)) {
                platform::Dialogs().Message(viewer, QString(), QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ"),
                                            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
                return platform::kImagingFailure;
            }
            viewer->setWindowTitle(title);
            return platform::kImagingOk;
        };
        hooks.loadViewerPicture = [](QWidget* viewer, const QString& file) {
            // The cast relies on the window being one that `loadViewer` made.
            return static_cast<FakeDocumentWindow*>(viewer)->lead->Modify(
                [&file](platform::Picture& picture) { return platform::Load(file, 0, 0, -1, picture); });
        };
        hooks.runSaveOptions = [this](const frame::SaveOptionsRequest& request) {
            // The same `options` answer each request until the test changes them; an answer
            // without a `choice` acts as Cancel.
            optionRequests.push_back(request);
            return options;
        };
        QObject::connect(&session, &frame::PelmoraSession::pictureWritten,
                         [this](const QString& file, const platform::Picture& picture) {
                             written.push_back({file, picture});
                         });
    }

    void TearDown() override {
        // The windows keep a reference to `session`, so they go while it still exists. The flush
        // that follows carries out deletions already posted with deleteLater, since no event loop
        // runs here.
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetDialogService(std::move(previous));
    }

    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // A loaded, active composition window showing `picture`.
    FakeDocumentWindow* ActiveComposition(const platform::Picture& picture) {
        // Goes through the session and so reaches the LoadEditForm hook, which sets `composition`.
        // The call is counted: a test that starts here sees a count of 1 before its command runs.
        session.CompositionWindow().LoadEditForm();
        composition->lead->SetBitmap(picture);
        composition->show();
        return composition;
    }

    // An active image window on `file`, with the picture of the file.
    FakeDocumentWindow* ActiveViewer(const QString& file) {
        auto* viewer = new FakeDocumentWindow(session, main, QStringLiteral("Viewer"));
        viewer->setWindowTitle(file);
        platform::Picture picture;
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(platform::Load(file, 0, 0, -1, picture), platform::kImagingOk);
        viewer->lead->SetBitmap(picture);
        viewer->show();
        return viewer;
    }

    // Titles of the message boxes shown so far.
    QStringList MessageTitles() const {
        QStringList titles;
        for (const auto& shown : dialogs->shown()) {
            // File dialogs are recorded in the same list with kinds such as "open" and "save";
            // they are left out here.
            if (shown.kind == QStringLiteral("message")) {
                titles << shown.title;
            }
        }
        return titles;
    }

    // Image windows that are loaded now.
    QList<QWidget*> Viewers() const {
        QList<QWidget*> viewers;
        // Follows load order, so the first window opened comes first. A test that expects an
        // unloaded window to be gone flushes the deferred deletes before asking.
        for (QWidget* window : session.Registry.LoadOrder()) {
            if (window->objectName() == QStringLiteral("Viewer")) {
                viewers << window;
            }
        }
        return viewers;
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    frame::MainForm* main = nullptr;
    // Turns null by itself when the window is destroyed, which is how tests see that it was
    // closed.
    QPointer<FakeDocumentWindow> composition;
    frame::SaveOptionsAnswer options;
    std::vector<frame::SaveOptionsRequest> optionRequests;
    // Every picture the session announced as written whole to a file.
    struct Written {
        QString file;
        platform::Picture picture;
    };
    std::vector<Written> written;
    QStringList WrittenFiles() const {
        QStringList files;
        for (const Written& each : written) {
            files << each.file;
        }
        return files;
    }
};

} // namespace dispatch_test
