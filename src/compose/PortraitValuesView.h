#pragma once

namespace compose {

// A window that shows face-adjustment or figure-position values of the portrait. After a
// history step has put other values back it takes them up again, so that it never applies
// values the portrait no longer has.
class PortraitValuesView {
public:
    virtual ~PortraitValuesView() = default;
    virtual void ShowPortraitValues() = 0;
};

} // namespace compose
