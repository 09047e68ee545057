#pragma once

#include "frame/state/PortraitState.h"

#include <QObject>
#include <array>
#include <cstdint>

namespace frame {

// One portrait state of the undo history: records, figure position, background rule,
// face adjustment and text stamps, never pictures.
struct HistorySnapshot {
    PartTable Parts_Big{};
    PartTable Parts_Small{};
    int16_t FormWidth = 0; // composition window, twips
    int16_t FormHeight = 0;
    int16_t FigurePosMode = 0;
    int16_t FigureStepX = 0;
    int16_t FigureStepY = 0;
    int16_t BgOnTop = 0;
    int16_t FaceWidthStep = 0;
    int16_t FaceHeightStep = 0;
    int16_t EyeSpacingStep = 0;
    int32_t EyeAngle = 0;
    int16_t BrowSpacingStep = 0;
    int32_t BrowAngle = 0;
    StampTable Stamps{};
};

inline constexpr int kHistorySlots = 11;

// The states of the undo history: a ring of eleven portrait states, so ten steps back.
struct HistorySteps {
    std::array<HistorySnapshot, kHistorySlots + 1> History{}; // slots 1..11; 0 is never used
    int16_t HistoryIndex = 0;    // slot of the state now shown; 0 before the first push
    int16_t UndoCount = 0;       // states reachable backwards, the current one included
    int16_t RedoCount = 0;       // states ahead of the current one
    bool UndoInProgress = false; // from the start of an undo until the next push or its take-back
    bool RedoInProgress = false; // from the start of a redo until the next push or its take-back
};

// The undo history, which announces whether a step back and a step forward are possible
// whenever it sets them, so the undo and redo commands follow at that very moment, and
// when it has put a stored state back.
class HistoryRing : public QObject, public HistorySteps {
    Q_OBJECT
public:
    HistoryRing() = default;
    // Takes the other's states over and keeps its own listeners, so a model reset to a
    // fresh state still announces to the windows that follow it.
    HistoryRing& operator=(const HistoryRing& other) {
        HistorySteps::operator=(other);
        return *this;
    }

signals:
    void historyChanged(bool canUndo, bool canRedo);
    // The stored face-adjustment and figure values and the composition window's size are
    // back; windows that show them take them up again, so their next release does not apply
    // stale values.
    void portraitRestored();
};

} // namespace frame
