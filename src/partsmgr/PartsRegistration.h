#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform {
class DataControl;
class Recordset;
} // namespace platform

namespace partsmgr {

// What a registration did: the parts of the category it added, how many of the parts it was
// to register it got through (added, or skipped as present), and why a failure ended it early
// (empty when none did; a stop asked for between parts is no failure).
struct [[nodiscard]] RegistrationOutcome {
    int added = 0;
    int handled = 0;
    QString failure;
};

// Copies parts of an additional parts file (`source`, rows in PictureID, FileNo, who_main order)
// into the parts database (`target`), keeping each part's category and number. A part already
// present is skipped. Eyebrows and eyes take their partner of the other side with them. Each part
// with its partner and the category counts is one transaction: the count moves to the category's
// first row, which may now be one of the new rows. The first failure ends the copy; what was
// committed before stays. The target is written through WritePartsDatabase, so a copy after a
// refused one writes a file made writable since.
// `betweenParts` runs before each part and while the database is busy (the window lets events
// run); when it returns false the copy stops there, every part so far whole with its count (a
// busy wait that it ends fails the part in hand).

// All parts of `category` in the file, as many as the count on its first row says.
RegistrationOutcome RegisterAllParts(platform::Recordset& source, platform::DataControl& target, int category,
                                     const std::function<bool()>& betweenParts = {});

// The parts numbered `fileNos` of `category`, in that order.
RegistrationOutcome RegisterSelectedParts(platform::Recordset& source, platform::DataControl& target,
                                          int category, const std::vector<int>& fileNos,
                                          const std::function<bool()>& betweenParts = {});

// The message for a registration that a failure ended; `picksKept` when the parts not registered
// stay picked for another try.
QString RegistrationFailureText(const RegistrationOutcome& outcome, bool picksKept);

} // namespace partsmgr
