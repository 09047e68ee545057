#include "platform/picture/PixelBuffers.h"

#include <sys/mman.h>

#include <cstdlib>
#include <iterator>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// Below this size the C library's heap reuses freed memory by itself.
constexpr size_t kRecycledFrom = size_t{4} << 20;
// Freed buffers kept for reuse; more would only hold memory idle.
constexpr size_t kKept = 2;
constexpr size_t kHugePage = size_t{2} << 20;

struct Buffer {
    void* data;
    size_t bytes;
};

class Recycler {
public:
    // The most recently kept buffer of at least `bytes` and less than twice that (the likeliest
    // to be still in the caches), or a new one.
    Buffer Take(size_t bytes) {
        {
            std::lock_guard lock(mutex_);
            for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
                if (it->bytes >= bytes && it->bytes / 2 < bytes) {
                    const Buffer found = *it;
                    kept_.erase(std::next(it).base());
                    return found;
                }
            }
        }
        // Huge pages make first use of a fresh buffer far cheaper where the system grants them.
        const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* data = std::aligned_alloc(kHugePage, rounded);
        if (data != nullptr) {
            madvise(data, rounded, MADV_HUGEPAGE);
        }
        return {data, rounded};
    }

    void Give(Buffer buffer) {
        std::lock_guard lock(mutex_);
        kept_.push_back(buffer);
        if (kept_.size() > kKept) {
            std::free(kept_.front().data);
            kept_.erase(kept_.begin());
        }
    }

private:
    std::mutex mutex_;
    std::vector<Buffer> kept_;
};

// The process's one recycler, as the C library's heap is its one heap: an allocator beneath the
// pictures, holding no state of the program. A buffer goes back from whichever thread drops its
// last picture, after whatever made it may be gone, so the recycler is found here rather than
// passed in, and is never destroyed: pictures may outlive statics.
Recycler& TheRecycler() {
    static Recycler* recycler = new Recycler;
    return *recycler;
}

void GiveBack(void* info) {
    auto* buffer = static_cast<Buffer*>(info);
    TheRecycler().Give(*buffer);
    delete buffer;
}

} // namespace

QImage NewPixels(int width, int height) {
    const auto stride = static_cast<qsizetype>(width) * 4;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    if (width <= 0 || height <= 0 || bytes < kRecycledFrom) {
        return QImage(width, height, QImage::Format_RGB32);
    }
    const Buffer buffer = TheRecycler().Take(bytes);
    if (buffer.data == nullptr) {
        return QImage();
    }
    return QImage(static_cast<uchar*>(buffer.data), width, height, stride, QImage::Format_RGB32, GiveBack,
                  new Buffer(buffer));
}

} // namespace platform
