#pragma once

#include <QString>

#include <cassert>
#include <optional>
#include <utility>

namespace platform {

// Why something failed, in the words shown to the user. Its own type, so that a Result<QString>
// tells a failure from a value.
struct Failure {
    QString error;
};

// A value, or the text of why there is none. The counterpart of FileResult for operations that
// produce something; ignoring one would drop both the value and the failure, hence [[nodiscard]].
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.error)) {}

    bool ok() const { return value_.has_value(); }

    // Only of a result that is ok().
    const T& Value() const& {
        assert(ok());
        return *value_;
    }
    // Moved out by value, so that no reference outlives a result that was a temporary.
    T Value() && {
        assert(ok());
        return std::move(*value_);
    }

    T ValueOr(T fallback) const& { return ok() ? *value_ : std::move(fallback); }

    // Empty for a result that is ok().
    const QString& Error() const { return error_; }

    // The failure itself, to hand on unchanged to a caller's caller.
    Failure AsFailure() const { return {error_}; }

private:
    std::optional<T> value_;
    QString error_;
};

} // namespace platform
