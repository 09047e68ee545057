#pragma once

#include <functional>
#include <vector>

namespace platform {
class DataControl;
class Recordset;
} // namespace platform

namespace partsmgr {

// Copies parts of an additional parts file (`source`, rows in PictureID, FileNo, who_main order)
// into the parts database (`target`), keeping each part's category and number. A part already
// present is skipped. Eyebrows and eyes take their partner of the other side with them. Each part
// with its partner and the category counts is one transaction: the count moves to the category's
// first row, which may now be one of the new rows. The first failure ends the copy; what was
// committed before stays. `betweenParts` runs before each part (the window lets events run);
// when it returns false the copy stops there, every part so far whole with its count.
// Returns the number of parts of `category` added.

// All parts of `category` in the file, as many as the count on its first row says.
int RegisterAllParts(platform::Recordset& source, platform::DataControl& target, int category,
                     const std::function<bool()>& betweenParts = {});

// The parts numbered `fileNos` of `category`, in that order.
int RegisterSelectedParts(platform::Recordset& source, platform::DataControl& target, int category,
                          const std::vector<int>& fileNos, const std::function<bool()>& betweenParts = {});

} // namespace partsmgr
