/*
 * Builds the composition screen afresh for each stamp test. SetUp fills in the session's path and
 * canvas size and installs a scripted dialog service before it creates the windows, which are
 * handed that same session. Tests then change stamps through the session and look at the result on
 * the canvas. TearDown removes the windows first and the dialog service last.
 */
#pragma once

#include "compose/ui/Character.h"
#include "compose/ui/EditForm.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/CountedCompositions.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A loaded composition window with a white 300 x 200 canvas under the main window, its
// composition open, and the text-stamp window loaded hidden.
class StampFixture : public ::testing::Test {
protected:
    frame::PelmoraSession session;
    static constexpr int kCanvasWidth = 300;
    static constexpr int kCanvasHeight = 200;

    void SetUp() override {
        Arrange(session).Document.AppPath = dir.path();
        Arrange(session).Portrait.CanvasWidth = kCanvasWidth;
        Arrange(session).Portrait.CanvasHeight = kCanvasHeight;
        dialogs = new platform::ScriptedDialogService;
        // The service owns the object from here on; dialogs is only a view of it and dangles once
        // TearDown puts the previous service back.
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        main = new frame::MainForm(session);
        form = new compose::EditForm(session, main);
        platform::Picture white;
        ASSERT_EQ(white.CreateBlank(kCanvasWidth, kCanvasHeight, 24), platform::kImagingOk);
        ASSERT_EQ(white.Fill(qRgb(255, 255, 255)), platform::kImagingOk);
        form->Lead_view->SetBitmap(white);
        form->Lead_view->resize(kCanvasWidth, kCanvasHeight);
        window = &compose::CharacterWindow(session);
    }

    void TearDown() override {
        delete main;
        // Runs any pending deleteLater calls now, while the session and the scripted service still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetDialogService(std::move(previous));
    }

    frame::StampRecord& Stamp(int slot) { return Arrange(session).Portrait.Stamps[slot]; }
    int HistorySteps() const { return session.History().UndoCount; }
    platform::ImageControl& Canvas() { return *form->Lead_view; }

    QTemporaryDir dir;
    // Must stay below session and dir: its initialiser uses both, and members are destroyed in
    // reverse order.
    CountedCompositions compositions{session, dir.path()};
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    frame::MainForm* main = nullptr;
    compose::EditForm* form = nullptr;
    compose::Character* window = nullptr;
};
