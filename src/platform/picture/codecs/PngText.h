#pragma once

#include <QByteArray>

namespace platform {

// The bytes of a PNG file without its compressed text chunks (zTXt, and iTXt marked compressed),
// which no picture needs. Qt's reader inflates each of them whole, however large it grows, so a
// file of a few KiB could hold a text of hundreds of MiB. Any other file, and a PNG without such
// chunks, is returned as it is, without a copy. Chunks are only skipped, never checked: a damaged
// file stays for the reader to judge.
QByteArray WithoutCompressedPngText(const QByteArray& file);

// A file that begins as a PNG does (all of the signature it holds) and ends before its IEND chunk
// is whole. Qt's reader stops after the pixels, so it takes a file cut after them for whole.
bool IsPngCutShort(const QByteArray& file);

} // namespace platform
