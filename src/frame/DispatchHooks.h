#pragma once

#include "frame/SaveOptions.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace frame {

// What the open and save commands need of windows that live in libraries above this one:
// the image window, the save-options dialog and the text stamps. The program installs every
// one in its session at start (the start refuses to run with one missing).
struct DispatchHooks {
    // Creates and loads a new image window owned by the main window (hidden until shown).
    std::function<QWidget*()> LoadViewer;
    // The image window's set-up for a file: 0 on success; on failure it has reported the
    // error itself and `title` holds the title of that report.
    std::function<int16_t(QWidget* viewer, QString& title, const QString& file, int page, bool paintWhileLoad,
                          int pcdResolution)>
        InitViewer;
    // Shows the save-options dialog modal over the main window and reads its choices.
    std::function<SaveOptionsChoice(const SaveOptionsRequest&)> RunSaveOptions;
    // Draws the text stamps into the composition window's picture itself.
    std::function<void()> BurnStamps;
};

} // namespace frame
