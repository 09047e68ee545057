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

struct Link {
    qint64 directory = 0; // where a page's directory lies
    qint64 pointerAt = 0; // where the offset that leads to it is stored
};

// The pages in chain order, and where the last directory's "next" offset is stored.
struct Chain {
    std::vector<Link> links;
    qint64 lastNextAt = 0;
};

quint64 ReadAt(const QByteArray& file, qint64 at, int size, const Layout& l) {
    const auto* p = reinterpret_cast<const uchar*>(file.constData() + at);
    switch (size) {
    case 2:
        return l.bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    case 4:
        return l.bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    default:
        return l.bigEndian ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
    }
}

void WriteAt(QByteArray& file, qint64 at, quint64 value, const Layout& l) {
    auto* p = reinterpret_cast<uchar*>(file.data() + at);
    if (l.pointer == 4) {
        l.bigEndian ? qToBigEndian(static_cast<quint32>(value), p)
                    : qToLittleEndian(static_cast<quint32>(value), p);
    } else {
        l.bigEndian ? qToBigEndian(value, p) : qToLittleEndian(value, p);
    }
}

bool ReadLayout(const QByteArray& file, Layout& l) {
    if (file.size() < 16 || (!file.startsWith("II") && !file.startsWith("MM"))) {
        return false;
    }
    l.bigEndian = file.startsWith("MM");
    const quint64 version = ReadAt(file, 2, 2, l);
    if (version == 43) { // BigTIFF
        l = Layout{l.bigEndian, 8, 8, 20, 8};
    }
    return version == 42 || version == 43;
}

bool ReadChain(const QByteArray& file, const Layout& l, Chain& chain) {
    chain = {};
    QSet<quint64> seen;
    qint64 at = l.firstPointerAt;
    for (quint64 directory = ReadAt(file, at, l.pointer, l); directory != 0;
         directory = ReadAt(file, at, l.pointer, l)) {
        if (directory > quint64(file.size() - l.count) || seen.contains(directory) ||
            qsizetype(chain.links.size()) >= kMaxPages) {
            return false;
        }
        seen.insert(directory);
        const quint64 entries = ReadAt(file, qint64(directory), l.count, l);
        const quint64 nextAt = directory + l.count + entries * l.entry;
        if (entries > quint64(file.size()) || nextAt > quint64(file.size() - l.pointer)) {
            return false;
        }
        chain.links.push_back({qint64(directory), at});
        at = qint64(nextAt);
    }
    chain.lastNextAt = at;
    return !chain.links.empty();
}

} // namespace

ImagingError ReplaceTiffPage(const Picture& picture, const TiffEncoding& encoding, int page,
                             QByteArray& file) {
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
    if (!ReadChain(file, layout, after) || after.links.size() != before.links.size() + 1) {
        return kImagingWriteError;
    }
    const qint64 added = after.links.back().directory;
    const qsizetype following = index + 1;
    const quint64 next =
        following < qsizetype(before.links.size()) ? quint64(before.links[following].directory) : 0;
    WriteAt(file, after.lastNextAt, next, layout);
    WriteAt(file, before.lastNextAt, 0, layout); // the link the append made, as it was
    WriteAt(file, before.links[index].pointerAt, quint64(added), layout);
    return kImagingOk;
}

} // namespace platform
