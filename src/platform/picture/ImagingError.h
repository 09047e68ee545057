#pragma once

#include <QString>

#include <iosfwd>
#include <utility>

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

// The result of writing a picture: the imaging code and, when the file system refused the write,
// its reason in the words of the file error texts (empty otherwise). It compares equal to the
// code it holds.
struct [[nodiscard]] SaveOutcome {
    SaveOutcome(ImagingError code) : code(code) {}
    SaveOutcome(ImagingError code, QString reason) : code(code), reason(std::move(reason)) {}

    bool ok() const { return !code; }

    friend bool operator==(const SaveOutcome& outcome, ImagingError code) { return outcome.code == code; }

    ImagingError code;
    QString reason;
};

std::ostream& operator<<(std::ostream& out, const SaveOutcome& outcome);

// The codes our operations return. The message table (frame/DecodeError.cpp) holds these and
// every other code it translates; a code gets a name here once an operation returns it.
inline constexpr ImagingError kImagingOk{};
inline constexpr ImagingError kImagingFailure{20000};
inline constexpr ImagingError kImagingOutOfMemory{20001};
inline constexpr ImagingError kImagingNoBitmap{20002};
inline constexpr ImagingError kImagingWriteError{20005};
inline constexpr ImagingError kImagingFileNotFound{20006};
inline constexpr ImagingError kImagingReadError{20007};
inline constexpr ImagingError kImagingBadFileName{20008};
inline constexpr ImagingError kImagingBadFormat{20009};
inline constexpr ImagingError kImagingBadSize{20011};
inline constexpr ImagingError kImagingUnsupportedSubtype{20012};
inline constexpr ImagingError kImagingBadParameter{20013};
inline constexpr ImagingError kImagingCannotOpen{20014};
inline constexpr ImagingError kImagingBadQFactor{20021};
inline constexpr ImagingError kImagingBadBits{20027};

} // namespace platform
