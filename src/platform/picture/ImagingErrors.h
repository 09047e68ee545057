/*
 * Gives names to numbers from 20000 to 20090 as plain int constants, in ascending order, with no
 * state or functions. An int does not become an ImagingError by itself, because that constructor
 * is explicit: 20004 must be wrapped as ImagingError(20004) to be returned as one, while it
 * compares directly with what code() gives. The numbering has gaps, so a number inside the span
 * need not have a name.
 */
#pragma once

// The complete set of imaging error codes. The codes that the pixel operations share are declared
// with the picture type; this header adds every other code of the table that turns codes into
// message texts, so callers can name each one.
#include "platform/picture/ImagingError.h"

namespace platform {

inline constexpr int kImagingFailure = 20000;
// Distinct from kImagingOutOfMemory (20001), which Median returns when its new pixels cannot be
// allocated.
inline constexpr int kImagingNoMemory = 20003;
inline constexpr int kImagingSeekError = 20004;
inline constexpr int kImagingWriteError = 20005;
inline constexpr int kImagingFileNotFound = 20006;
inline constexpr int kImagingReadError = 20007;
inline constexpr int kImagingBadFileName = 20008;
inline constexpr int kImagingBadFormat = 20009;
inline constexpr int kImagingUnsupportedSubtype = 20012;
inline constexpr int kImagingCannotOpen = 20014;
inline constexpr int kImagingUnknownCompression = 20015;
inline constexpr int kImagingVgaOnly256 = 20017;
inline constexpr int kImagingPrinterError = 20018;
inline constexpr int kImagingCrcError = 20019;
inline constexpr int kImagingBadQFactor = 20021;
inline constexpr int kImagingTargaMissing = 20022;
inline constexpr int kImagingBadCompression = 20023;
inline constexpr int kImagingBadX = 20024;
inline constexpr int kImagingBadY = 20025;
// The next number, 20027, is kImagingBadBits in ImagingError.h.
inline constexpr int kImagingBadVideoMode = 20026;
inline constexpr int kImagingBadWindowSize = 20028;
inline constexpr int kImagingEscapePressed = 20029;
// This and the next constant are the inclusive ends of a block of 33 numbers; those between, such
// as 20031, have no names of their own, so test for the range.
inline constexpr int kImagingInternalFirst = 20030;
inline constexpr int kImagingInternalLast = 20062;
inline constexpr int kImagingFixedPaletteMissing = 20063;
inline constexpr int kImagingFixedPaletteMissing2 = 20064;
inline constexpr int kImagingStampNotFound = 20065;
inline constexpr int kImagingG3BadCode = 20070;
inline constexpr int kImagingG3EndOfFile = 20071;
inline constexpr int kImagingG3EndOfCode = 20072;
inline constexpr int kImagingScanlineEndOfFile = 20073;
// Again the two ends of a block: 20075 and 20076 lie inside it unnamed.
inline constexpr int kImagingBadEndOfLineFirst = 20074;
inline constexpr int kImagingBadEndOfLineLast = 20077;
inline constexpr int kImagingBadVersion = 20078;
inline constexpr int kImagingTwainNoSourceManager = 20079;
inline constexpr int kImagingTwainFailure = 20080;
inline constexpr int kImagingTwainLowMemory = 20081;
inline constexpr int kImagingTwainNoDataSource = 20082;
inline constexpr int kImagingTwainMaxConnections = 20083;
inline constexpr int kImagingTwainOperationError = 20084;
inline constexpr int kImagingTwainBadCapability = 20085;
inline constexpr int kImagingTwainBadProtocol = 20086;
inline constexpr int kImagingTwainBadValue = 20087;
inline constexpr int kImagingTwainSequenceError = 20088;
inline constexpr int kImagingTwainBadDestination = 20089;
inline constexpr int kImagingTwainCancelled = 20090;

} // namespace platform
