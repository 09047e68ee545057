/*
 * Maintains an array of window handles whose used length is KidCount, a count that callers change
 * themselves between the calls. AddKid and RemoveKid write entries and sort again; FindKid and
 * BuildKidList only read. The loops stop at the array's real size as well as at KidCount, so a
 * count raised ahead of RedimKids does not lead past the end.
 */
#include "imaging/ChildWindowList.h"

#include "platform/system/ShiftJis.h"

#include <QStringList>
#include <algorithm>

namespace imaging {

namespace {

constexpr int kCaptionBytes = 159; // a 160-byte buffer with its terminating zero

QString FitCaption(const QString& caption) {
    QString fitted;
    int bytes = 0;
    for (int i = 0; i < caption.size();) {
        // A surrogate pair is measured and kept or dropped as one piece.
        const int length = caption.at(i).isHighSurrogate() && i + 1 < caption.size() ? 2 : 1;
        const QString piece = caption.mid(i, length);
        const std::optional<QByteArray> encoded = platform::EncodeShiftJis(piece);
        // A character that Shift-JIS cannot hold reads as one "?" for each of its units.
        bytes += static_cast<int>(encoded ? encoded->size() : piece.size());
        // With two-byte characters, 79 take 158 bytes and the 80th would make 160, so 79 stay.
        if (bytes > kCaptionBytes) {
            break;
        }
        fitted += piece;
        i += length;
    }
    return fitted;
}

} // namespace

void ChildWindowList::RedimKids() {
    // A negative count is treated as 0, which still leaves the one spare entry.
    Kids.resize(static_cast<size_t>(std::max<int>(KidCount, 0)) + 1, 0);
}

void ChildWindowList::AddKid(int32_t child) {
    if (KidCount < 1 || static_cast<size_t>(KidCount) > Kids.size()) {
        return;
    }
    // With {30, 10, 0, 0} and KidCount 3, adding 20 fills index 2 and the sort gives {30, 20, 10,
    // 0}.
    Kids[KidCount - 1] = child;
    SortKids();
}

void ChildWindowList::RemoveKid(int32_t child) {
    for (int i = 0; i < KidCount && i < static_cast<int>(Kids.size()); ++i) {
        if (Kids[i] == child) {
            Kids[i] = 0;
        }
    }
    SortKids();
}

void ChildWindowList::SortKids() {
    const auto end = Kids.begin() + std::min<ptrdiff_t>(std::max<int>(KidCount, 0), Kids.size());
    std::stable_sort(Kids.begin(), end, std::greater<int32_t>());
}

int16_t ChildWindowList::FindKid(int32_t child) const {
    // Searched from the back so that a repeated handle gives its largest index. The result 0 can
    // also mean a hit on the first entry.
    for (int i = std::min<int>(KidCount, static_cast<int>(Kids.size())) - 1; i >= 0; --i) {
        if (Kids[i] == child) {
            return static_cast<int16_t>(i);
        }
    }
    return 0;
}

QString ChildWindowList::BuildKidList(const std::function<QString(int32_t)>& captionOf) const {
    QStringList captions;
    for (int i = 0; i < KidCount && i < static_cast<int>(Kids.size()); ++i) {
        captions << FitCaption(captionOf(Kids[i]));
    }
    return captions.join(QLatin1Char(';'));
}

} // namespace imaging
