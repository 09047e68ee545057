#pragma once

#include <QImage>

namespace platform {

// A new, uninitialised Format_RGB32 picture for an operation that writes every pixel. Large
// buffers are recycled: touching fresh memory costs a page fault every few kilobytes, which for
// pictures of tens of megabytes takes longer than the operation itself. A null image when memory
// runs out.
QImage NewPixels(int width, int height);

} // namespace platform
