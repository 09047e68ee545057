#pragma once

#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "support/ArrangedModel.h"
#include "support/CountedCompositions.h"
#include "support/FakeHooks.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A main window over a fresh shared state in a temporary program folder; compositions are
// counted instead of drawn.
class ToolWindowFixture : public ::testing::Test {
protected:
    frame::PelmoraSession session;
    FakeHooks hooks{session};
    void SetUp() override {
        Arrange(session).Document.AppPath = folder.path();
        main = new frame::MainForm(session);
    }
    void TearDown() override {
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A mouse release on a control, as the user lets go of a slider.
    static void Release(QWidget* control) {
        const QPointF at(control->width() / 2.0, control->height() / 2.0);
        QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &release);
    }

    QTemporaryDir folder;
    frame::MainForm* main = nullptr;
    CountedCompositions compositions{session, folder.path()};
    int Compositions() const { return compositions.Count(); }
};
