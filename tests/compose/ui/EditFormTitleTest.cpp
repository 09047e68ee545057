#include "compose/ui/EditForm.h"
#include "frame/document/PortraitDocument.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/OpenDocument.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/SaveDocument.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/FakeHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace frame;

namespace {

const QString kUntitledCaption = QStringLiteral("似顔絵作成ｳｨﾝﾄﾞｳ");

// The composition window's caption follows the name the session gives the composition; no
// command sets it. A loading window stops at the missing parts database here, so the hook
// loads it as far as the model's step, which is where its loading ends.
class EditFormTitleTest : public ::testing::Test {
protected:
    PelmoraSession session;
    FakeHooks hooks{session};
    void SetUp() override {
        Arrange(session).Document.AppPath = dir.path();
        dialogs = new platform::ScriptedDialogService;
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        main = new MainForm(session);
        hooks.on["LoadEditForm"] = [this] {
            form = new compose::EditForm(session, main);
            session.CompositionWindowLoaded(false);
            session.SetActiveDocumentWindow(form.data());
        };
    }
    void TearDown() override {
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetDialogService(std::move(previous));
    }

    QString Path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    MainForm* main = nullptr;
    QPointer<compose::EditForm> form;
};

TEST_F(EditFormTitleTest, OpenAndSaveAsNameTheWindowThroughTheSession) {
    const QString opened = Path("face.kzt");
    ASSERT_TRUE(SavePortrait(session.Portrait(), opened).ok());
    OpenNamedDocument(session, opened);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), opened);

    dialogs->Queue(platform::FileDialogAnswer{Path("kept.png"), kPortraitSaveSlot});
    EXPECT_TRUE(SaveDocumentAs(session));
    EXPECT_EQ(form->windowTitle(), Path("kept.kzt"));

    // A document that cannot be read nor created gives way to the untitled autosave.
    OpenNamedDocument(session, Path("gone/face.kzt"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), kUntitledCaption);
}

} // namespace
