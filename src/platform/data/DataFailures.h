#pragma once

#include "platform/data/DataError.h"

#include <functional>
#include <utility>

namespace platform {

// The one place a window meets a failure of the data layer. A window keeps one, made with its own
// way of showing such a failure, and its handlers run their data steps through it: Shown for a
// failure the user is told of, Silent for one deliberately passed over (the caller says why).
// Both return whether the step completed, so that the handler goes on or stops.
class DataFailures {
public:
    using Show = std::function<void(const DataError&)>;

    explicit DataFailures(Show show) : show_(std::move(show)) {}

    template <typename Step> bool Shown(Step&& step) const {
        return Shown(std::forward<Step>(step), [] {});
    }

    // `settle` puts the window into its state after the failure before the failure is shown.
    template <typename Step, typename Settle> bool Shown(Step&& step, Settle&& settle) const {
        return Run(std::forward<Step>(step), [&](const DataError& error) {
            settle();
            show_(error);
        });
    }

    template <typename Step> bool Silent(Step&& step) const {
        return Run(std::forward<Step>(step), [](const DataError&) {});
    }

private:
    template <typename Step, typename Failed> static bool Run(Step&& step, Failed&& failed) {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const DataError& error) {
            failed(error);
            return false;
        }
    }

    Show show_;
};

} // namespace platform
