#pragma once

#include "compose/ui/CanvasHost.h"
#include "compose/ui/CanvasSelection.h"
#include "support/ArrangedModel.h"
#include "support/CountedCompositions.h"

#include <QTemporaryDir>

// Stands in for the composition window around the canvas: counts what the canvas asks of it.
struct FakeCanvasHost : compose::CanvasHost {
    platform::Picture base; // the drag image's blank base
    int stamps = 0, partPopups = 0, emptySpotPopups = 0;
    platform::ImagingError error;

    platform::Picture DragImageBase() override { return base; }
    void DrawStamps() override { ++stamps; }
    void ShowPartPopup() override { ++partPopups; }
    void ShowEmptySpotPopup() override { ++emptySpotPopups; }
    void ReportImagingError(platform::ImagingError reported) override { error = reported; }
};

// The session a canvas edits, on a narrow canvas: every composition its commands ask for is
// counted and, as the composition window has it, ends the canvas selection; none draws.
struct CanvasSession {
    CanvasSession() { ArrangeFigure(session).Withdraw(); }
    void EndSelectionOnComposition(compose::CanvasSelection& selection) {
        QObject::connect(&session.Composition(), &frame::Composer::compositionStarted,
                         [&selection] { selection.EndCanvasSelection(); });
    }

    QTemporaryDir folder;
    frame::SessionModel session;
    CountedCompositions compositions{session, folder.path()};
    frame::PortraitState& state = Arrange(session).Portrait;
    frame::PartPictures& pictures = ArrangePictures(session);
};
