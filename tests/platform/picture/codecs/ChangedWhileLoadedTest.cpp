// A picture file that another program cuts short or rewrites while a load reads it is refused as
// a file cut short is, never taken for the picture, however little of it changed.
#include "platform/picture/files/PictureFixtures.h"

#include "platform/picture/ImageFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <utility>

using namespace platform;

namespace {

// What the next mapping of one file does to that file as soon as it is made. The test program
// links the picture library statically, so the picture reader's calls of mmap come here first.
struct ChangeOnMap {
    dev_t device = 0;
    ino_t inode = 0;
    std::function<void()> change;
};
ChangeOnMap changeOnMap;

void OnNextMapOf(const QString& path, std::function<void()> change) {
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    changeOnMap = {info.st_dev, info.st_ino, std::move(change)};
}

} // namespace

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int fd,
                      off_t offset) noexcept {
    using Mmap = void* (*)(void*, size_t, int, int, int, off_t);
    static const auto next = reinterpret_cast<Mmap>(::dlsym(RTLD_NEXT, "mmap"));
    void* map = next(address, length, protection, flags, fd, offset);
    struct stat info = {};
    if (changeOnMap.change && fd >= 0 && ::fstat(fd, &info) == 0 && info.st_dev == changeOnMap.device &&
        info.st_ino == changeOnMap.inode) {
        std::exchange(changeOnMap.change, {})();
    }
    return map;
}

namespace {

// Sets the file's time of last writing an hour back, so that a write now surely changes it.
void AgeFile(const QString& path) {
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    const timespec times[2] = {info.st_atim, {info.st_mtim.tv_sec - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

struct ChangeCase {
    const char* what;
    int format;
    int width, height;
    qint64 cutTo; // the size the file is cut to; -1: rewritten in place, its size kept
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.what;
}

class ChangedWhileLoaded : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedWhileLoaded, IsRefusedAsAFileCutShort) {
    const ChangeCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("picture");
    ASSERT_EQ(Save(fixtures::Gradient(c.width, c.height), path, c.format, 24, 0, 0), kImagingOk);
    const qint64 size = QFileInfo(path).size();
    AgeFile(path);
    OnNextMapOf(path, [&] {
        if (c.cutTo >= 0) {
            ASSERT_TRUE(QFile::resize(path, c.cutTo));
            return;
        }
        QFile file(path); // the last pixels' bytes overwritten, as a program writing the file in place
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(size - 100));
        ASSERT_EQ(file.write(QByteArray(100, '\xFF')), 100);
    });

    Picture picture;
    EXPECT_EQ(Load(path, 0, 1, 1, picture), kImagingReadError);
    EXPECT_FALSE(std::exchange(changeOnMap.change, {})) << "the file was never mapped";
    EXPECT_TRUE(picture.IsNull());
    if (c.cutTo >= 0) {
        EXPECT_EQ(Load(path, 0, 1, 1, picture), kImagingReadError) << "a fresh load of the cut file";
    }
}

// The bitmap of 64 x 48 pixels is 9,270 bytes: cut within its last page, the rest of that page
// reads as zeros without a fault. The TIFF loses whole pages, whose reads fault.
INSTANTIATE_TEST_SUITE_P(
    Files, ChangedWhileLoaded,
    testing::Values(ChangeCase{"BitmapCutWithinItsLastPage", kFormatWindowsBitmap, 64, 48, 8270},
                    ChangeCase{"TiffCutByPages", kFormatTiff, 400, 300, 3 * 4096},
                    ChangeCase{"BitmapRewrittenInPlace", kFormatWindowsBitmap, 64, 48, -1}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.what); });

} // namespace
