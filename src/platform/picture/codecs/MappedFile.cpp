#include "platform/picture/codecs/MappedFile.h"

#include "platform/picture/codecs/PictureLimits.h"
#include "platform/system/RegularFile.h"

#include <QFile>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The mappings open at one time, for the bus-error handler, which may read them only through
// atomics. A few pictures load at once at most; past that a file is read into memory instead.
struct Mapping {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> cut{false};
};
std::array<Mapping, 16> mappings;
struct sigaction previousHandler = {};

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// A read past the end of a file cut short: a page of zeros takes the missing page's place and the
// read goes on. Any other bus error is handed to the handler there was before, or ends the process
// as it would have without us.
void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Mapping& m : mappings) {
        if (address >= m.begin.load() && address < m.end.load()) {
            void* page = reinterpret_cast<void*>(address & ~(PageSize() - 1));
            if (::mmap(page, PageSize(), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
                MAP_FAILED) {
                m.cut = true;
                return;
            }
        }
    }
    if (previousHandler.sa_flags & SA_SIGINFO) {
        previousHandler.sa_sigaction(signal, info, context);
    } else if (previousHandler.sa_handler != SIG_IGN && previousHandler.sa_handler != SIG_DFL) {
        previousHandler.sa_handler(signal);
    } else {
        ::signal(SIGBUS, SIG_DFL); // the read is retried on return and now ends the process
    }
}

void InstallHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        PageSize();
        struct sigaction action = {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previousHandler);
    });
}

int TakeSlot(void* map, std::size_t length) {
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        bool free = false;
        if (mappings[i].taken.compare_exchange_strong(free, true)) {
            const auto begin = reinterpret_cast<std::uintptr_t>(map);
            mappings[i].cut = false;
            mappings[i].end = begin + length;
            mappings[i].begin = begin;
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

MappedFile::~MappedFile() {
    Close();
}

void MappedFile::Close() {
    bytes_.clear();
    // The guard forgets the range before the range is given back, so that it never takes a fault
    // of whatever is mapped there next for one of ours.
    if (slot_ >= 0) {
        mappings[slot_].begin = 0;
        mappings[slot_].end = 0;
        mappings[slot_].taken = false;
        slot_ = -1;
    }
    if (map_) {
        ::munmap(map_, length_);
        map_ = nullptr;
    }
    file_.close();
}

ImagingError MappedFile::Open(const QString& path) {
    Close();
    if (path.isEmpty()) {
        return kImagingBadFileName;
    }
    // "Not found" only for a file that is not there: one in a folder that may not be searched
    // is there for all the reader knows, and cannot be opened.
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? kImagingFileNotFound : kImagingCannotOpen;
    }
    if (!OpenRegularFile(file_, path).ok()) {
        return kImagingCannotOpen;
    }
    if (::fstat(file_.handle(), &info) != 0) {
        return kImagingReadError;
    }
    size_ = info.st_size;
    modified_ = info.st_mtim;
    if (size_ > kMaxImageFileBytes) {
        return kImagingOutOfMemory;
    }
    InstallHandler();
    const auto length = static_cast<std::size_t>(size_);
    void* map = size_ > 0 ? ::mmap(nullptr, length, PROT_READ, MAP_SHARED, file_.handle(), 0) : MAP_FAILED;
    const int slot = map != MAP_FAILED ? TakeSlot(map, length) : -1;
    if (slot < 0) {
        if (map != MAP_FAILED) {
            ::munmap(map, length);
        }
        bytes_ = file_.readAll(); // an empty file, a file system that cannot map, or too many at once
        return file_.error() == QFileDevice::NoError ? kImagingOk : kImagingReadError;
    }
    map_ = map;
    length_ = length;
    slot_ = slot;
    bytes_ = QByteArray::fromRawData(static_cast<const char*>(map), size_);
    return kImagingOk;
}

bool MappedFile::Intact() const {
    // Pages read before a cut hold what the file held; a read past the new end saw zeros.
    if (slot_ >= 0 && mappings[slot_].cut.load()) {
        return false;
    }
    if (!file_.isOpen()) {
        return true; // nothing was read
    }
    struct stat now = {};
    return ::fstat(file_.handle(), &now) == 0 && now.st_size == size_ && bytes_.size() == size_ &&
           now.st_mtim.tv_sec == modified_.tv_sec && now.st_mtim.tv_nsec == modified_.tv_nsec;
}

void ReleaseReadBytes(const void* begin, std::size_t length) {
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    for (Mapping& m : mappings) {
        if (first >= m.begin.load() && first + length <= m.end.load()) {
            const std::uintptr_t pageBegin = (first + PageSize() - 1) & ~(PageSize() - 1);
            const std::uintptr_t pageEnd = (first + length) & ~(PageSize() - 1);
            if (pageEnd > pageBegin) {
                ::madvise(reinterpret_cast<void*>(pageBegin), pageEnd - pageBegin, MADV_DONTNEED);
            }
            return;
        }
    }
}

} // namespace platform
