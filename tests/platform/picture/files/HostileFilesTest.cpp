#include "PictureFixtures.h"

#include "platform/picture/ImageFile.h"
#include "platform/picture/ImagingError.h"
#include "platform/system/FileErrorText.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace platform;

namespace {

class HostileFiles : public testing::Test {
protected:
    ImagingError LoadBytes(const QByteArray& bytes) {
        fixtures::WriteFileBytes(path, bytes);
        Picture picture;
        return Load(path, 0, 0, -1, picture);
    }
    QTemporaryDir dir;
    QString path = dir.filePath("hostile");
};

TEST_F(HostileFiles, TruncatedFilesOfEveryFormatGiveAnErrorCode) {
    const struct {
        int format;
        int bits;
    } written[] = {{kFormatWindowsBitmap, 4}, {kFormatWindowsBitmap, 24}, {kFormatOs2Bitmap, 8},
                   {kFormatJfif411, 24},      {kFormatJpegTiff444, 24},   {kFormatTiff, 16},
                   {kFormatTiff, 24},         {kFormatWindowsMetafile, 8}};
    for (const auto& w : written) {
        const QString source = dir.filePath("whole");
        ASSERT_EQ(Save(fixtures::Gradient(), source, w.format, w.bits, 20, 0), platform::kImagingOk);
        const QByteArray whole = fixtures::ReadFileBytes(source);
        for (qsizetype cut :
             {qsizetype(0), qsizetype(3), qsizetype(20), whole.size() / 2, whole.size() - 40}) {
            EXPECT_NE(LoadBytes(whole.left(cut)), platform::kImagingOk)
                << w.format << "/" << w.bits << " cut at " << cut;
        }
    }
}

using HostileFilesAgainstTools = HostileFiles;

TEST_F(HostileFilesAgainstTools, FilesOfOtherProgramsCutShortGiveAnErrorCode) {
    if (!QFile::exists(fixtures::kImageMagick)) {
        GTEST_SKIP() << "ImageMagick is not installed";
    }
    const QString source = dir.filePath("source.png");
    ASSERT_TRUE(fixtures::Gradient().pixels().save(source));
    for (const char* name :
         {"cut.gif", "cut.png", "cut.webp", "cut.xbm", "cut.xpm", "cut.ppm", "cut.ico", "cut.tga"}) {
        const QString whole = dir.filePath(name);
        ASSERT_TRUE(fixtures::RunTool(fixtures::kImageMagick, {source, whole})) << name;
        Picture picture;
        ASSERT_EQ(Load(whole, 0, 0, -1, picture), platform::kImagingOk) << name;
        const QByteArray bytes = fixtures::ReadFileBytes(whole);
        EXPECT_NE(LoadBytes(bytes.left(bytes.size() * 2 / 3)), platform::kImagingOk) << name;
    }
}

TEST_F(HostileFilesAgainstTools, TiffsAndPngsCutShortGiveTheReadErrorAsCutBitmapsAndJpegsDo) {
    const QString png = dir.filePath("source.png");
    ASSERT_TRUE(fixtures::Gradient().pixels().save(png));
    QStringList files;
    for (const auto& [format, bits] :
         {std::pair{kFormatTiff, 24}, {kFormatTiff, 8}, {kFormatTiff, 1}, {kFormatJpegTiff422, 24}}) {
        files.append(dir.filePath(QString("ours_%1_%2.tif").arg(format).arg(bits)));
        ASSERT_EQ(Save(fixtures::Gradient(), files.last(), format, bits, 20, 0), platform::kImagingOk);
    }
    if (fixtures::HaveIndependentReaders()) {
        files.append(dir.filePath("imagemagick.png"));
        ASSERT_TRUE(fixtures::RunTool(fixtures::kImageMagick, {png, files.last()}));
        files.append(dir.filePath("imagemagick_lzw.tif")); // directory after the strips
        ASSERT_TRUE(fixtures::RunTool(fixtures::kImageMagick, {png, "-compress", "lzw", files.last()}));
        files.append(dir.filePath("pil.tif")); // directory before the strips
        ASSERT_TRUE(fixtures::RunTool(fixtures::kPython, {"-c",
                                                          "import sys\nfrom PIL import Image\n"
                                                          "Image.open(sys.argv[1]).save(sys.argv[2])",
                                                          png, files.last()}));
        files.append(dir.filePath("tiled.tif")); // tiles, read from the file mapped
        ASSERT_TRUE(fixtures::RunTool("/usr/bin/tiffcp",
                                      {"-t", "-w", "16", "-l", "16", files.first(), files.last()}));
    }
    // and the other formats we write: PNG by our own writer (24 bits) and by Qt's (1 bit)
    for (const auto& [format, bits, name] : {std::tuple{kFormatWindowsBitmap, 24, "bitmap.bmp"},
                                             {kFormatJfif444, 24, "photo.jpg"},
                                             {kFormatPng, 24, "ours.png"},
                                             {kFormatPng, 1, "qt.png"}}) {
        files.append(dir.filePath(name));
        ASSERT_EQ(Save(fixtures::Gradient(), files.last(), format, bits, 20, 0), platform::kImagingOk);
    }
    for (const QString& file : files) {
        const QByteArray whole = fixtures::ReadFileBytes(file);
        for (const qsizetype cut : {qsizetype(6), qsizetype(8), qsizetype(20), qsizetype(200),
                                    whole.size() / 2, whole.size() - 40, whole.size() - 1}) {
            if (cut >= whole.size()) {
                continue; // a small file is whole at 200 bytes
            }
            fixtures::WriteFileBytes(path, whole.left(cut));
            Picture picture;
            EXPECT_EQ(Load(path, 0, 0, -1, picture), kImagingReadError)
                << QFileInfo(file).fileName().toStdString() << " cut at " << cut;
            ImageFileInfo info;
            const ImagingError infoError = GetFileInfo(path, 0, info);
            EXPECT_TRUE(infoError == kImagingOk || infoError == kImagingReadError)
                << QFileInfo(file).fileName().toStdString() << " cut at " << cut << ": " << infoError;
        }
    }
}

TEST_F(HostileFiles, HeaderClaimsBeyondTheFileOrThePixelCapAllocateNothing) {
    QByteArray header("BM\0\0\0\0\0\0\0\0\x36\0\0\0"
                      "\x28\0\0\0"               // 40-byte header
                      "\x88\x13\0\0\x88\x13\0\0" // 5000 x 5000
                      "\x01\0\x18\0"             // 24 bits
                      "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                      54);
    fixtures::AddFuzzSeed("bmp", "huge_claim", header);
    EXPECT_EQ(LoadBytes(header + QByteArray(100, '\0')), kImagingReadError);
    header[18] = header[19] = header[22] = header[23] = '\x7F'; // 32639 x 32639: over the cap
    EXPECT_EQ(LoadBytes(header), kImagingOutOfMemory);
    // run-length coded, which could fill any size from a few bytes
    header[28] = 8;
    header[30] = 1;
    EXPECT_EQ(LoadBytes(header + QByteArray("\0\1", 2)), kImagingOutOfMemory);
    header[18] = header[19] = header[22] = header[23] = 0; // zero size
    EXPECT_EQ(LoadBytes(header), kImagingBadSize);
}

TEST_F(HostileFiles, MissingUnreadableAndUnknownFilesHaveTheirOwnCodes) {
    Picture picture;
    ImageFileInfo info;
    EXPECT_EQ(Load(dir.filePath("absent.bmp"), 0, 0, -1, picture), kImagingFileNotFound);
    EXPECT_EQ(GetFileInfo(dir.filePath("absent.bmp"), 0, info), kImagingFileNotFound);
    EXPECT_EQ(Load("", 0, 0, -1, picture), kImagingBadFileName);
    EXPECT_EQ(Load(dir.path(), 0, 0, -1, picture), kImagingCannotOpen);
    EXPECT_EQ(LoadBytes(""), kImagingReadError);
    EXPECT_EQ(LoadBytes("plain text, not a picture"), kImagingBadFormat);
    EXPECT_EQ(LoadBytes(QByteArray("\xFF\xD8\xFF\xDB\0\4\0\0", 8) + QByteArray(200, '\x55')),
              kImagingBadFormat);
    EXPECT_TRUE(picture.IsNull()); // failures leave the picture as it was
    EXPECT_EQ(Load(dir.filePath("absent.bmp"), 3, 0, -1, picture), kImagingBadBits);

    // A picture in a folder that may not be searched is there, only it cannot be opened.
    if (geteuid() != 0) { // root searches every folder
        ASSERT_TRUE(QDir(dir.path()).mkdir("closed"));
        ASSERT_TRUE(QFile::setPermissions(dir.filePath("closed"), QFileDevice::ReadOwner));
        EXPECT_EQ(Load(dir.filePath("closed/face.bmp"), 0, 0, -1, picture), kImagingCannotOpen);
    }
}

TEST_F(HostileFiles, RefusedSavesLeaveTheExistingFileAsItWas) {
    const Picture picture = fixtures::Gradient();
    ASSERT_EQ(Save(picture, path, kFormatWindowsBitmap, 24, 0, 0), platform::kImagingOk);
    const QByteArray before = fixtures::ReadFileBytes(path);
    const struct {
        int format;
        int bits;
        ImagingError error;
    } refused[] = {{kFormatWindowsBitmap, 2, kImagingBadBits},
                   {kFormatOs2Bitmap, 16, kImagingBadBits},
                   {kFormatOs2Bitmap, 32, kImagingBadBits},
                   {kFormatJfif444, 4, kImagingBadBits},
                   {kFormatJpegTiff411, 1, kImagingBadBits},
                   {kFormatTiff, 32, kImagingBadBits},
                   {kFormatWindowsMetafile, 32, kImagingBadBits},
                   {kFormatWebp, 8, kImagingBadBits},
                   {kFormatGif, 8, kImagingBadFormat},
                   {kFormatPcx, 8, kImagingBadFormat},
                   {999, 24, kImagingBadFormat}};
    for (const auto& r : refused) {
        EXPECT_EQ(Save(picture, path, r.format, r.bits, 20, 0), r.error) << r.format << "/" << r.bits;
    }
    EXPECT_EQ(Save(Picture(), path, kFormatWindowsBitmap, 24, 0, 0), kImagingNoBitmap);
    EXPECT_EQ(fixtures::ReadFileBytes(path), before);
    EXPECT_EQ(Save(picture, "", kFormatWindowsBitmap, 24, 0, 0), kImagingBadFileName);
    EXPECT_NE(Save(picture, dir.filePath("no/such/folder.bmp"), kFormatWindowsBitmap, 24, 0, 0),
              platform::kImagingOk);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"hostile"}); // no temporary left over
}

TEST_F(HostileFiles, PicturesTooLargeForAFormatsFieldsAreRefused) {
    const Picture wide(QImage(70000, 1, QImage::Format_RGB32), 24);
    EXPECT_EQ(Save(wide, path, kFormatOs2Bitmap, 24, 0, 0), kImagingBadSize);
    EXPECT_EQ(Save(wide, path, kFormatWindowsMetafile, 24, 0, 0), kImagingBadSize);
    EXPECT_EQ(Save(wide, path, kFormatJfif444, 24, 20, 0), kImagingBadSize);
    // A JPEG line holds at most 65,500 pixels, in a JPEG file or in a TIFF's JPEG strips.
    const auto line = [](int width) {
        QImage pixels(width, 1, QImage::Format_RGB32);
        pixels.fill(Qt::gray);
        return Picture(pixels, 24);
    };
    for (const int format : {kFormatJfif444, kFormatJpegTiff444}) {
        EXPECT_EQ(Save(line(65'501), path, format, 24, 20, 0), kImagingBadSize) << format;
        EXPECT_EQ(Save(line(65'500), path, format, 24, 20, 0), platform::kImagingOk) << format;
    }
    EXPECT_EQ(Save(wide, path, kFormatWindowsBitmap, 24, 0, 0), platform::kImagingOk);
}

} // namespace

// A FIFO nobody writes would block the reader for ever; a device is no picture file.
TEST_F(HostileFiles, NonRegularFilesAreRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Picture picture;
    EXPECT_EQ(Load(path, 0, 0, -1, picture), kImagingCannotOpen);
    EXPECT_EQ(Load(QStringLiteral("/dev/zero"), 0, 0, -1, picture), kImagingCannotOpen);
}

namespace {

// Levels without a pattern, which no format packs much.
Picture Grain(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int v = (x * 7919 + y * 104729) % 251;
            image.setPixel(x, y, qRgb(v, (v * 31) & 255, (v * 57) & 255));
        }
    }
    return Picture(image, 24);
}

} // namespace

// A save that the disk refuses, at its first bytes or half-way through a file written as it is
// encoded: the old file stays as it was, no temporary file is left, and the reason is told in
// the words of the file error texts. A page added or put back into a TIFF fails after the copy
// of the old pages, while the new one is written.
TEST_F(HostileFiles, FullDiskKeepsTheOldPictureAndGivesTheWriteError) {
    const Picture page = fixtures::Gradient(20, 10);
    const struct {
        const char* name;
        int format;
        int bits;
        rlim_t limit;
        int kind; // 0 a new file, 1 a page added, 2 a page put back
    } cases[] = {
        {"bitmap, refused at once", kFormatWindowsBitmap, 8, 16, 0},
        {"bitmap", kFormatWindowsBitmap, 24, 4096, 0},
        {"OS/2 bitmap", kFormatOs2Bitmap, 4, 4096, 0},
        {"TIFF", kFormatTiff, 24, 4096, 0},
        {"JPEG TIFF", kFormatJpegTiff422, 24, 4096, 0},
        {"JFIF", kFormatJfif444, 24, 4096, 0},
        {"PNG", kFormatPng, 24, 4096, 0},
        {"metafile", kFormatWindowsMetafile, 24, 4096, 0},
        {"TIFF page added", kFormatTiff, 24, 4096, 1},
        {"TIFF page put back", kFormatTiff, 24, 4096, 2},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Save(page, path, kFormatTiff, 24, 20, 0), kImagingOk) << c.name;
        ASSERT_EQ(Save(page, path, kFormatTiff, 8, 20, 1), kImagingOk) << c.name;
        const QByteArray old = fixtures::ReadFileBytes(path);
        const Picture big = Grain(400, 300);
        const auto save = [&] {
            return c.kind == 2 ? SaveBack(big, path, c.format, c.bits, 20, 1)
                               : Save(big, path, c.format, c.bits, 20, c.kind);
        };
        const SaveOutcome refused = [&] {
            testing_support::FileSizeLimit full(c.limit);
            return save();
        }();
        EXPECT_EQ(refused, kImagingWriteError) << c.name;
        EXPECT_EQ(refused.reason, SystemErrorText(EFBIG)) << c.name;
        EXPECT_EQ(fixtures::ReadFileBytes(path), old) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".writing-"), QStringList())
            << c.name;
        // The limit falls inside what the save writes: short of the new file and, for a page, beyond
        // the old pages.
        ASSERT_EQ(save(), kImagingOk) << c.name;
        const qint64 size = QFileInfo(path).size();
        EXPECT_GT(size, qint64(c.limit)) << c.name;
        EXPECT_LT(c.kind == 0 ? 0 : old.size(), qsizetype(c.limit)) << c.name;
    }
}

// A save killed half-way through the file it writes as it encodes (the process dies at its first
// write past a file size limit) leaves the old picture as it was, and the next save in the folder
// removes the temporary file it left. JPEG, which is encoded on the calling thread alone, is
// safe to write from a process forked from one with a thread pool.
TEST_F(HostileFiles, SaveKilledHalfWayKeepsTheOldPicture) {
    ASSERT_EQ(Save(fixtures::Gradient(20, 10), path, kFormatTiff, 24, 20, 0), kImagingOk);
    const QByteArray old = fixtures::ReadFileBytes(path);
    const Picture big = Grain(400, 300);
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{4096, 4096}; // SIGXFSZ is left to its default: the process dies
        setrlimit(RLIMIT_FSIZE, &limit);
        static_cast<void>(Save(big, path, kFormatJfif444, 24, 20, 0));
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(fixtures::ReadFileBytes(path), old);
    const QDir folder(dir.path());
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden)
                  .filter(".writing-" + QString::number(child) + "-")
                  .size(),
              1);
    ASSERT_EQ(Save(big, path, kFormatJfif444, 24, 20, 0), kImagingOk);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"hostile"});
}
