#include "platform/picture/codecs/PngText.h"

#include <QByteArrayView>
#include <QList>

#include <utility>

namespace platform {

namespace {

constexpr QByteArrayView kSignature("\x89PNG\r\n\x1A\n", 8);
constexpr qsizetype kFrame = 12; // a chunk's length, type and check sum

qsizetype BigEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    return qsizetype{b[0]} << 24 | qsizetype{b[1]} << 16 | qsizetype{b[2]} << 8 | qsizetype{b[3]};
}

// zTXt is always compressed; iTXt has its keyword, then a zero byte, then its compression flag.
bool IsCompressedText(QByteArrayView type, QByteArrayView data) {
    if (type == "zTXt") {
        return true;
    }
    if (type != "iTXt") {
        return false;
    }
    const qsizetype end = data.indexOf('\0');
    return end >= 0 && end + 1 < data.size() && data[end + 1] != 0;
}

// The end of the chunk that begins at `at`, or 0 when the file ends before it does.
qsizetype ChunkEnd(const QByteArray& file, qsizetype at) {
    if (at + kFrame > file.size()) {
        return 0;
    }
    const qsizetype end = at + kFrame + BigEndian(file.constData() + at);
    return end <= file.size() ? end : 0;
}

QByteArrayView ChunkType(const QByteArray& file, qsizetype at) {
    return QByteArrayView(file.constData() + at + 4, 4);
}

} // namespace

QByteArray WithoutCompressedPngText(const QByteArray& file) {
    if (!file.startsWith(kSignature)) {
        return file;
    }
    QList<std::pair<qsizetype, qsizetype>> skipped; // [begin, end) of each chunk left out
    for (qsizetype at = kSignature.size(), end = 0; (end = ChunkEnd(file, at)) != 0; at = end) {
        if (IsCompressedText(ChunkType(file, at),
                             QByteArrayView(file.constData() + at + 8, end - at - kFrame))) {
            skipped.append({at, end});
        }
    }
    if (skipped.isEmpty()) {
        return file;
    }
    QByteArray kept;
    kept.reserve(file.size());
    qsizetype from = 0;
    for (const auto& [begin, end] : skipped) {
        kept.append(file.constData() + from, begin - from);
        from = end;
    }
    kept.append(file.constData() + from, file.size() - from);
    return kept;
}

bool IsPngCutShort(const QByteArray& file) {
    if (file.size() < kSignature.size()) {
        return !file.isEmpty() && kSignature.startsWith(QByteArrayView(file));
    }
    if (!file.startsWith(kSignature)) {
        return false;
    }
    for (qsizetype at = kSignature.size(), end = 0; (end = ChunkEnd(file, at)) != 0; at = end) {
        if (ChunkType(file, at) == "IEND") {
            return false;
        }
    }
    return true;
}

} // namespace platform
