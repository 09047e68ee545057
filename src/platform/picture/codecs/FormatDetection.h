#pragma once

#include <QByteArray>

namespace platform {

// Which reader takes a file, judged from its first bytes only, never from its name.
enum class ImageCodec { Unknown, Bmp, Jpeg, Tiff, Wmf, Tga, Gif, Qt };

ImageCodec DetectImageCodec(const QByteArray& file);

} // namespace platform
