#pragma once

#include "RowsFixture.h"
#include "common/RecordPosition.h"

#include <QObject>

// The fixture database of the composition's tests, with the palette's record-position tracking
// connected to its data control.
class PaletteFixture : public RowsFixture {
protected:
    void SetUp() override { tracking.Track(data, &context); }

    common::RecordPosition tracking;
    QObject context;
};
