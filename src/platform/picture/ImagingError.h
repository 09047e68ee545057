#pragma once

#include <iosfwd>

namespace platform {

// The result of an imaging operation: success, or one code (20000 upwards) of the table that turns
// codes into message texts. Like std::error_code it tests true when it holds an error. The numeric
// codes are kept because messages, stored error numbers and tests name them.
class [[nodiscard]] ImagingError {
public:
    constexpr ImagingError() = default;
    constexpr explicit ImagingError(int code) : code_(code) {}

    constexpr int code() const { return code_; }
    constexpr explicit operator bool() const { return code_ != 0; }

    friend constexpr bool operator==(ImagingError, ImagingError) = default;

private:
    int code_ = 0;
};

std::ostream& operator<<(std::ostream& out, ImagingError error);

inline constexpr ImagingError kImagingOk{};
inline constexpr ImagingError kImagingFailure{20000};
inline constexpr ImagingError kImagingOutOfMemory{20001};
inline constexpr ImagingError kImagingNoBitmap{20002};
inline constexpr ImagingError kImagingNoMemory{20003};
inline constexpr ImagingError kImagingSeekError{20004};
inline constexpr ImagingError kImagingWriteError{20005};
inline constexpr ImagingError kImagingFileNotFound{20006};
inline constexpr ImagingError kImagingReadError{20007};
inline constexpr ImagingError kImagingBadFileName{20008};
inline constexpr ImagingError kImagingBadFormat{20009};
inline constexpr ImagingError kImagingBadSize{20011};
inline constexpr ImagingError kImagingUnsupportedSubtype{20012};
inline constexpr ImagingError kImagingBadParameter{20013};
inline constexpr ImagingError kImagingCannotOpen{20014};
inline constexpr ImagingError kImagingUnknownCompression{20015};
inline constexpr ImagingError kImagingVgaOnly256{20017};
inline constexpr ImagingError kImagingPrinterError{20018};
inline constexpr ImagingError kImagingCrcError{20019};
inline constexpr ImagingError kImagingBadQFactor{20021};
inline constexpr ImagingError kImagingTargaMissing{20022};
inline constexpr ImagingError kImagingBadCompression{20023};
inline constexpr ImagingError kImagingBadX{20024};
inline constexpr ImagingError kImagingBadY{20025};
inline constexpr ImagingError kImagingBadVideoMode{20026};
inline constexpr ImagingError kImagingBadBits{20027};
inline constexpr ImagingError kImagingBadWindowSize{20028};
inline constexpr ImagingError kImagingEscapePressed{20029};
inline constexpr ImagingError kImagingInternalFirst{20030};
inline constexpr ImagingError kImagingInternalLast{20062};
inline constexpr ImagingError kImagingFixedPaletteMissing{20063};
inline constexpr ImagingError kImagingFixedPaletteMissing2{20064};
inline constexpr ImagingError kImagingStampNotFound{20065};
inline constexpr ImagingError kImagingG3BadCode{20070};
inline constexpr ImagingError kImagingG3EndOfFile{20071};
inline constexpr ImagingError kImagingG3EndOfCode{20072};
inline constexpr ImagingError kImagingScanlineEndOfFile{20073};
inline constexpr ImagingError kImagingBadEndOfLineFirst{20074};
inline constexpr ImagingError kImagingBadEndOfLineLast{20077};
inline constexpr ImagingError kImagingBadVersion{20078};
inline constexpr ImagingError kImagingTwainNoSourceManager{20079};
inline constexpr ImagingError kImagingTwainFailure{20080};
inline constexpr ImagingError kImagingTwainLowMemory{20081};
inline constexpr ImagingError kImagingTwainNoDataSource{20082};
inline constexpr ImagingError kImagingTwainMaxConnections{20083};
inline constexpr ImagingError kImagingTwainOperationError{20084};
inline constexpr ImagingError kImagingTwainBadCapability{20085};
inline constexpr ImagingError kImagingTwainBadProtocol{20086};
inline constexpr ImagingError kImagingTwainBadValue{20087};
inline constexpr ImagingError kImagingTwainSequenceError{20088};
inline constexpr ImagingError kImagingTwainBadDestination{20089};
inline constexpr ImagingError kImagingTwainCancelled{20090};

} // namespace platform
