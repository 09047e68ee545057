/*
 * Replaces a TIFF page by appending the new one and then patching three offsets in the linked list
 * of directories. ReadLayout finds the byte order and field widths, and ReadChain walks the list
 * before and after EncodeTiff appends. Comparing the two walks gives the places to patch. The old
 * page's directory and data stay in the file, but no link leads to them any more.
 */
#include "platform/picture/codecs/TiffPageReplace.h"

#include "platform/picture/ImagingError.h"

#include <QSet>
#include <QtEndian>
#include <vector>

namespace platform {

namespace {

constexpr qsizetype kMaxPages = 0xFFFF;

// Sizes of the fields of a classic TIFF or of a BigTIFF, and its byte order.
struct Layout {
    bool bigEndian = false;
    int pointer = 4; // an offset
    int count = 2;   // the entry count of a directory
    int entry = 12;  // one directory entry
    qint64 firstPointerAt = 4;
};

// For the first page the offset is stored in the file header, for a later one at the end of the
// directory before it. Keeping its position lets page 1 be replaced like the others.
struct Link {
    qint64 directory = 0; // where a page's directory lies
    qint64 pointerAt = 0; // where the offset that leads to it is stored
};

// The pages in chain order, and where the last directory's "next" offset is stored.
struct Chain {
    std::vector<Link> links;
    qint64 lastNextAt = 0;
};

// Reads an unsigned field of `size` bytes at `at`; false when the file does not hold it whole.
bool ReadAt(QIODevice& file, qint64 at, int size, const Layout& l, quint64& value) {
    uchar bytes[8] = {};
    // Subtracting from the file size, not adding to `at`, avoids overflow; a file shorter than the
    // field gives a negative bound, which no valid `at` passes.
    if (at < 0 || at > file.size() - size || !file.seek(at) ||
        file.read(reinterpret_cast<char*>(bytes), size) != size) {
        return false;
    }
    switch (size) {
    case 2:
        value = l.bigEndian ? qFromBigEndian<quint16>(bytes) : qFromLittleEndian<quint16>(bytes);
        break;
    case 4:
        value = l.bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
        break;
    default:
        value = l.bigEndian ? qFromBigEndian<quint64>(bytes) : qFromLittleEndian<quint64>(bytes);
        break;
    }
    return true;
}

// Writes an offset, 4 or 8 bytes wide by the layout, in the file's own byte order. It does not
// suit a directory's entry count, which is 2 bytes in a classic TIFF.
bool WriteAt(QIODevice& file, qint64 at, quint64 value, const Layout& l) {
    uchar bytes[8] = {};
    if (l.pointer == 4) {
        l.bigEndian ? qToBigEndian(static_cast<quint32>(value), bytes)
                    : qToLittleEndian(static_cast<quint32>(value), bytes);
    } else {
        l.bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
    }
    return file.seek(at) && file.write(reinterpret_cast<const char*>(bytes), l.pointer) == l.pointer;
}

bool ReadLayout(QIODevice& file, Layout& l) {
    char magic[2] = {};
    // A BigTIFF header takes 16 bytes: its first offset starts at 8 and is 8 long. ReadChain also
    // relies on this minimum, since its size subtractions must not go negative before they are
    // cast to unsigned.
    if (file.size() < 16 || !file.seek(0) || file.read(magic, 2) != 2) {
        return false;
    }
    const QByteArray order(magic, 2);
    if (order != "II" && order != "MM") {
        return false;
    }
    // The byte order must be known before the version is read, because ReadAt decodes by it.
    l.bigEndian = order == "MM";
    quint64 version = 0;
    if (!ReadAt(file, 2, 2, l, version)) {
        return false;
    }
    if (version == 43) { // BigTIFF
        l = Layout{l.bigEndian, 8, 8, 20, 8};
    }
    return version == 42 || version == 43;
}

bool ReadChain(QIODevice& file, const Layout& l, Chain& chain) {
    chain = {};
    const qint64 size = file.size();
    QSet<quint64> seen;
    qint64 at = l.firstPointerAt;
    quint64 directory = 0;
    if (!ReadAt(file, at, l.pointer, l, directory)) {
        return false;
    }
    while (directory != 0) {
        // A directory met twice means that the chain loops and would never reach its closing 0.
        if (directory > quint64(size - l.count) || seen.contains(directory) ||
            qsizetype(chain.links.size()) >= kMaxPages) {
            return false;
        }
        seen.insert(directory);
        quint64 entries = 0;
        if (!ReadAt(file, qint64(directory), l.count, l, entries)) {
            return false;
        }
        // A classic directory at 8 with 10 entries has its next offset at 8 + 2 + 120 = 130. A
        // huge 64-bit entry count can wrap this sum to a small value, so the count is also checked
        // by itself below.
        const quint64 nextAt = directory + l.count + entries * l.entry;
        if (entries > quint64(size) || nextAt > quint64(size - l.pointer)) {
            return false;
        }
        chain.links.push_back({qint64(directory), at});
        at = qint64(nextAt);
        if (!ReadAt(file, at, l.pointer, l, directory)) {
            return false;
        }
    }
    // `at` is the position of the offset just read, so when that offset is 0 it marks the place
    // where a further page would be linked.
    chain.lastNextAt = at;
    return !chain.links.empty();
}

} // namespace

ImagingError ReplaceTiffPage(const Picture& picture, const TiffEncoding& encoding, int page,
                             QIODevice& file) {
    Layout layout;
    Chain before;
    if (!ReadLayout(file, layout) || !ReadChain(file, layout, before)) {
        return kImagingBadFormat;
    }
    const qsizetype index = page - 1;
    if (index < 0 || index >= qsizetype(before.links.size())) {
        return kImagingBadParameter;
    }
    if (const ImagingError error = EncodeTiff(picture, encoding, true, file)) {
        return error;
    }
    Chain after;
    // The append must add exactly one page; otherwise the last link might not be the new page and
    // the patches would go astray.
    if (!ReadChain(file, layout, after) || after.links.size() != before.links.size() + 1) {
        return kImagingWriteError;
    }
    const qint64 added = after.links.back().directory;
    const qsizetype following = index + 1;
    const quint64 next =
        following < qsizetype(before.links.size()) ? quint64(before.links[following].directory) : 0;
    // Replacing page 2 of A, B, C: the append gives A, B, C, D; then D is pointed at C, C is made
    // the end, and A is pointed at D, giving A, D, C. When the last page is replaced, next is 0
    // and the new page ends the chain. A failed write stops the sequence with the links partly
    // changed.
    const bool linked = WriteAt(file, after.lastNextAt, next, layout) &&
                        WriteAt(file, before.lastNextAt, 0, layout) && // the link the append made, as it was
                        WriteAt(file, before.links[index].pointerAt, quint64(added), layout);
    return linked ? kImagingOk : kImagingWriteError;
}

} // namespace platform
