#pragma once

#include "printing/PrintLayout.h"
#include "printing/PrintValues.h"

#include <QString>
#include <array>

namespace printing {

// The eight layout boxes in the order they are checked: Blank(0), Blank(1), PictSize(0),
// PictSize(1), Gap(0), Gap(1), block(0), block(1).
inline constexpr int kLayoutBoxCount = 8;
using LayoutTexts = std::array<QString, kLayoutBoxCount>;

// Input-error codes and their messages.
enum InputErrorCode { kInputBadMillimetres = 0, kInputNoName = 1, kInputBadCount = 2 };
QString InputErrorText(int code);

struct LayoutCheck {
    int badBox = -1; // index of the first bad box; -1 when all pass
    int errorCode = kInputBadMillimetres;
    PrintValues values; // valid only when badBox is -1
    bool ok() const { return badBox < 0; }
};

// Checks the boxes in order and stops at the first bad one: margins, sizes and gaps must be
// numbers from 0 to 999, rows and columns from 1 to 9, judged as typed and stored rounded half
// to even.
LayoutCheck CheckLayoutTexts(const LayoutTexts& texts);

// The first field of a layout that the layouts file cannot hold, as it holds only what Shift-JIS
// can (a margin box may pass its check with a blank of another script around the number).
struct UnstorableField {
    int field = -1;     // in file order: 0 the name, 1 to 8 the boxes in check order; -1 none
    QString characters; // the characters at fault
};
UnstorableField FindUnstorableField(const PrintLayout& layout);

} // namespace printing
