// Picture files are read through a memory map: a file that another program cuts short while it is
// mapped must neither stop the process nor pass for the whole file.
#include "platform/picture/files/PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/codecs/ImageDecoding.h"
#include "platform/picture/codecs/MappedFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr qint64 kPage = 4096;

// Every byte summed, so that every page is read.
long SumOf(const QByteArray& bytes) {
    long sum = 0;
    for (const char c : bytes) {
        sum += static_cast<unsigned char>(c);
    }
    return sum;
}

QString FileOfOnes(const QTemporaryDir& dir, qint64 size, const QString& name = "ones.bin") {
    const QString path = dir.filePath(name);
    fixtures::WriteFileBytes(path, QByteArray(size, '\1'));
    return path;
}

TEST(MappedFile, AFileLeftAloneIsReadWhole) {
    QTemporaryDir dir;
    const QString path = FileOfOnes(dir, 10 * kPage + 5);
    MappedFile file;
    ASSERT_EQ(file.Open(path), kImagingOk);
    EXPECT_EQ(SumOf(file.Bytes()), 10 * kPage + 5);
    EXPECT_TRUE(file.Intact());
}

TEST(MappedFile, AFileCutShortWhileMappedReadsAsZerosAndIsNotIntact) {
    QTemporaryDir dir;
    const QString path = FileOfOnes(dir, 10 * kPage);
    MappedFile file;
    ASSERT_EQ(file.Open(path), kImagingOk);
    ASSERT_TRUE(QFile::resize(path, 2 * kPage));
    EXPECT_EQ(SumOf(file.Bytes()), 2 * kPage); // the pages past the new end give zeros, not SIGBUS
    EXPECT_FALSE(file.Intact());

    MappedFile again; // the next reader of the same file starts afresh
    ASSERT_EQ(again.Open(path), kImagingOk);
    EXPECT_EQ(SumOf(again.Bytes()), 2 * kPage);
    EXPECT_TRUE(again.Intact());
}

TEST(MappedFile, APictureFileCutShortWhileDecodedIsNotTakenForTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.tif");
    ASSERT_EQ(Save(fixtures::Gradient(400, 300), path, kFormatTiff, 24, 0, 0), kImagingOk);
    MappedFile file;
    ASSERT_EQ(file.Open(path), kImagingOk);
    ASSERT_TRUE(QFile::resize(path, 3 * kPage));
    Picture picture;
    (void)DecodeImage(file.Bytes(), 1, picture); // whatever it makes of the zeros, it returns
    EXPECT_FALSE(file.Intact());
}

TEST(MappedFile, ReleasedPagesComeBackWhenReadAgain) {
    QTemporaryDir dir;
    const QString path = FileOfOnes(dir, 8 * kPage);
    MappedFile file;
    ASSERT_EQ(file.Open(path), kImagingOk);
    ASSERT_EQ(SumOf(file.Bytes()), 8 * kPage);
    ReleaseReadBytes(file.Bytes().constData() + 1, static_cast<std::size_t>(6 * kPage));
    EXPECT_EQ(SumOf(file.Bytes()), 8 * kPage);
    EXPECT_TRUE(file.Intact());
}

TEST(MappedFile, AnEmptyFileHasNoBytes) {
    QTemporaryDir dir;
    const QString path = FileOfOnes(dir, 0);
    MappedFile file;
    ASSERT_EQ(file.Open(path), kImagingOk);
    EXPECT_TRUE(file.Bytes().isEmpty());
    EXPECT_TRUE(file.Intact());
}

// Our handler takes only the faults of its own maps: any other bus error ends the process as before.
TEST(MappedFileDeathTest, ABusErrorElsewhereStillEndsTheProcess) {
    QTemporaryDir dir;
    const QString path = FileOfOnes(dir, 4 * kPage);
    MappedFile file;
    ASSERT_EQ(file.Open(path), kImagingOk); // the handler is in place
    const QString other = FileOfOnes(dir, 4 * kPage, "other.bin");
    EXPECT_EXIT(
        {
            const int fd = ::open(QFile::encodeName(other).constData(), O_RDWR);
            auto* bytes =
                static_cast<volatile char*>(::mmap(nullptr, 4 * kPage, PROT_READ, MAP_SHARED, fd, 0));
            (void)::ftruncate(fd, 0);
            std::exit(bytes[2 * kPage]);
        },
        testing::KilledBySignal(SIGBUS), "");
}

} // namespace
