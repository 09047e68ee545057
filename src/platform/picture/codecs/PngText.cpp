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

} // namespace

QByteArray WithoutCompressedPngText(const QByteArray& file) {
    if (!file.startsWith(kSignature)) {
        return file;
    }
    QList<std::pair<qsizetype, qsizetype>> skipped; // [begin, end) of each chunk left out
    for (qsizetype at = kSignature.size(); at + kFrame <= file.size();) {
        const qsizetype end = at + kFrame + BigEndian(file.constData() + at);
        if (end > file.size()) {
            break;
        }
        const QByteArrayView type(file.constData() + at + 4, 4);
        if (IsCompressedText(type, QByteArrayView(file.constData() + at + 8, end - at - kFrame))) {
            skipped.append({at, end});
        }
        at = end;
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

} // namespace platform
