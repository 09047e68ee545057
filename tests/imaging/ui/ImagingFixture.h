#pragma once

#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "imaging/ui/ImagingState.h"
#include "imaging/ui/ModalDialog.h"
#include "imaging/ui/Viewer.h"
#include "platform/picture/ImageFile.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/FakeHooks.h"
#include "support/MainWindowItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace imaging::test {

// A main window, a scripted dialog service and a queue of stand-ins for the user at each
// parameter dialog, in the order the dialogs appear.
class ImagingFixture : public ::testing::Test {
protected:
    frame::PelmoraSession session;
    FakeHooks hooks{session};
    using Step = std::function<void(QDialog&)>;

    void SetUp() override {
        dialogs = new platform::ScriptedDialogService;
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        SetModalDriver([this](QDialog& dialog) {
            ASSERT_FALSE(steps.empty()) << "no step for " << dialog.objectName().toStdString();
            Step step = std::move(steps.front());
            steps.pop_front();
            step(dialog);
        });
        main = std::make_unique<frame::MainForm>(session);
    }

    void TearDown() override {
        for (Viewer* viewer : main->findChildren<Viewer*>()) {
            viewer->close();
        }
        main.reset();
        SetModalDriver({});
        platform::SetDialogService(std::move(previous));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(steps.empty()) << "dialogs that never appeared";
    }

    // A picture file in the test folder.
    QString WriteImage(const QString& name, const platform::Picture& picture) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(platform::Save(picture, path, platform::kFormatWindowsBitmap, 24, 0, 0),
                  platform::kImagingOk);
        return path;
    }

    // Opens an image window on the file and shows it, as the open command does.
    Viewer* Open(const QString& path) {
        auto* viewer = new Viewer(session, main.get());
        viewer->Form_Load();
        EXPECT_EQ(viewer->InitTheForm(path, path, 0, false, 3), platform::kImagingOk);
        viewer->show();
        EXPECT_EQ(viewer->LoadPicture(path), platform::kImagingOk);
        return viewer;
    }

    void Trigger(const char* item) { MenuItem(*main, QString::fromLatin1(item))->trigger(); }
    bool UndoEnabled() const { return MenuItem(*main, QStringLiteral("menuEUndo2"))->isEnabled(); }

    // The user presses OK or Cancel (after `work` on the dialog's controls).
    template <class Dialog> static Step Answering(std::function<void(Dialog&)> work) {
        return [work](QDialog& dialog) {
            auto* typed = qobject_cast<Dialog*>(&dialog);
            ASSERT_NE(typed, nullptr) << dialog.objectName().toStdString();
            work(*typed);
        };
    }
    // The same as the next dialog's step.
    template <class Dialog> void Then(std::function<void(Dialog&)> work) {
        steps.push_back(Answering<Dialog>(std::move(work)));
    }

    QTemporaryDir dir;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    std::unique_ptr<frame::MainForm> main;
    std::deque<Step> steps;
};

} // namespace imaging::test
