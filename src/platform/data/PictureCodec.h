#pragma once

#include "platform/picture/Picture.h"

#include <QByteArray>

namespace platform {

// How a picture field stores a picture: PNG keeps every pixel; JPEG is used where a lossy
// storage format was asked for (quality 1..100, higher is better).
struct PictureStorage {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    int quality = 90;
};

// The stored bytes of a picture; a null picture stores nothing (empty bytes).
QByteArray EncodePicture(const Picture& picture, const PictureStorage& storage = {});
// The picture of stored bytes; empty or undecodable bytes give a null picture.
Picture DecodePicture(const QByteArray& bytes);

} // namespace platform
