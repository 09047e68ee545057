#include "imaging/ImageDocument.h"
#include "platform/picture/ImageFile.h"

#include "platform/system/AtomicFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using imaging::ImageDocument;
using platform::Picture;

namespace {

Picture Grey(int level) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(level, level, level));
    return Picture(image, 24);
}

class ImageDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir.filePath(QStringLiteral("a.bmp"));
        ASSERT_EQ(platform::Save(Grey(10), file, platform::kFormatWindowsBitmap, 24, 0, 0),
                  platform::kImagingOk);
        ASSERT_EQ(document.Load(file), platform::kImagingOk);
    }

    // A command as the image windows run it: the undo copy, then the operation.
    void Command(int level) {
        document.TakeUndoCopy();
        (void)document.Apply([level](Picture& p) {
            p = Grey(level);
            return platform::kImagingOk;
        });
    }
    int Level() const { return qRed(document.Picture().pixels().pixel(0, 0)); }

    QTemporaryDir dir;
    QString file;
    ImageDocument document;
};

} // namespace

TEST_F(ImageDocumentTest, LoadsTheFileUnmodifiedWithoutAnUndoCopy) {
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(document.FileName(), file);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.HasUndoCopy());
    EXPECT_FALSE(document.Undo());

    Command(20);
    QSignalSpy changed(&document, &ImageDocument::changed);
    EXPECT_NE(document.Load(dir.filePath(QStringLiteral("missing.bmp"))), platform::kImagingOk);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Level(), 20) << "a failed load changes nothing";
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(document.Load(file), platform::kImagingOk);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.HasUndoCopy());
}

// Whether the picture differs from its file after each sequence of steps: c<level> is a command,
// u an undo, x an undo copy taken by a command whose dialog was cancelled, s a save to the file,
// o<level> another window's picture of that level written to the file.
TEST_F(ImageDocumentTest, ModifiedFollowsCommandsUndoAndSaves) {
    struct Case {
        const char* steps;
        int level;
        bool modified;
    };
    const Case cases[] = {
        {"c20", 20, true},
        {"c20 u", 10, false},
        {"c20 c30 u", 20, true},
        {"c20 u u", 10, false},
        {"x", 10, false},
        {"c20 x u", 20, true},
        {"c20 s", 20, false},
        {"c20 s u", 10, true},
        {"c20 s c10", 10, true},
        {"c20 c30 u s", 20, false},
        {"c20 c30 u s u", 20, false},
        {"c20 x s u", 20, false},
        {"o30", 10, true},
        {"o10", 10, false},
        {"c20 o20", 20, false},
        {"c20 o30 u", 10, true},
        {"c20 s o30 u", 10, true},
        {"o30 s", 10, false},
        {"o30 c30", 30, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(document.Load(file), platform::kImagingOk);
        for (const QString& step : QString::fromLatin1(c.steps).split(QLatin1Char(' '))) {
            if (step.startsWith(QLatin1Char('c'))) {
                Command(step.mid(1).toInt());
            } else if (step == QLatin1String("u")) {
                document.Undo();
            } else if (step == QLatin1String("x")) {
                document.TakeUndoCopy();
            } else if (step.startsWith(QLatin1Char('o'))) {
                document.FileWritten(file, Grey(step.mid(1).toInt()));
            } else {
                document.FileWritten(file, document.Picture());
            }
        }
        EXPECT_EQ(Level(), c.level) << c.steps;
        EXPECT_EQ(document.IsModified(), c.modified) << c.steps;
    }
}

// Two windows on one file and one on another: whichever writes the file, each window on it
// differs from it unless it shows what was written; the other file's window is untouched.
TEST_F(ImageDocumentTest, AWriteOfTheFileConcernsEveryDocumentOnIt) {
    const QString otherFile = dir.filePath(QStringLiteral("b.bmp"));
    ASSERT_EQ(platform::Save(Grey(10), otherFile, platform::kFormatWindowsBitmap, 24, 0, 0),
              platform::kImagingOk);
    ImageDocument second, elsewhere;
    ASSERT_EQ(second.Load(file), platform::kImagingOk);
    ASSERT_EQ(elsewhere.Load(otherFile), platform::kImagingOk);
    const auto written = [&](const QString& path, const Picture& picture) {
        for (ImageDocument* each : {&document, &second, &elsewhere}) {
            each->FileWritten(path, picture);
        }
    };

    written(file, document.Picture());
    EXPECT_FALSE(document.IsModified()) << "a plain save of the same picture";
    EXPECT_FALSE(second.IsModified()) << "it shows the same picture";

    second.TakeUndoCopy();
    (void)second.Apply([](Picture& p) { return p.Fill(qRgb(30, 30, 30)); });
    written(file, second.Picture());
    EXPECT_FALSE(second.IsModified());
    EXPECT_TRUE(document.IsModified()) << "the file no longer holds its picture";
    EXPECT_FALSE(elsewhere.IsModified());

    written(file, document.Picture());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(second.IsModified());

    written(dir.filePath(QStringLiteral("./a.bmp")), second.Picture());
    EXPECT_TRUE(document.IsModified()) << "the same file by another name";
    written(dir.filePath(QStringLiteral("c.bmp")), Grey(50));
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(second.IsModified());
    EXPECT_FALSE(elsewhere.IsModified());
}

// A write through a symbolic link replaces the file it leads to, so a document on either name
// differs; a second hard link still names the old file after the replacing write, so a
// document on it keeps matching its file.
TEST_F(ImageDocumentTest, LinksCountAsTheFileTheyNameAfterTheWrite) {
    const QString symlink = dir.filePath(QStringLiteral("link.bmp"));
    const QString hardlink = dir.filePath(QStringLiteral("hard.bmp"));
    ASSERT_TRUE(QFile::link(file, symlink));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hardlink).constData()), 0);
    ImageDocument viaSymlink, viaHardlink;
    ASSERT_EQ(viaSymlink.Load(symlink), platform::kImagingOk);
    ASSERT_EQ(viaHardlink.Load(hardlink), platform::kImagingOk);

    ASSERT_EQ(platform::Save(Grey(40), symlink, platform::kFormatWindowsBitmap, 24, 0, 0),
              platform::kImagingOk);
    for (ImageDocument* each : {&document, &viaSymlink, &viaHardlink}) {
        each->FileWritten(symlink, Grey(40));
    }
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(viaSymlink.IsModified());
    EXPECT_FALSE(viaHardlink.IsModified());
    Picture kept;
    ASSERT_EQ(platform::Load(hardlink, 0, 0, -1, kept), platform::kImagingOk);
    EXPECT_EQ(kept, viaHardlink.Picture()) << "the hard link keeps the old picture";
}

TEST_F(ImageDocumentTest, EveryChangeOfTheModifiedStateIsAnnouncedOnce) {
    QSignalSpy modified(&document, &ImageDocument::modifiedChanged);
    const auto announced = [&modified] {
        QList<bool> states;
        for (const QList<QVariant>& arguments : modified) {
            states << arguments.at(0).toBool();
        }
        modified.clear();
        return states;
    };
    Command(20);
    Command(30);
    EXPECT_EQ(announced(), QList<bool>{true});
    document.FileWritten(file, Grey(30));
    EXPECT_EQ(announced(), QList<bool>{false});
    document.FileWritten(file, Grey(30));
    document.FileWritten(dir.filePath(QStringLiteral("other.bmp")), Grey(40));
    EXPECT_EQ(announced(), QList<bool>{});
    document.FileWritten(file, Grey(40));
    EXPECT_EQ(announced(), QList<bool>{true});
    document.Undo();
    EXPECT_EQ(announced(), QList<bool>{}) << "the undo copy is not what the file holds either";
    ASSERT_EQ(document.Load(file), platform::kImagingOk);
    EXPECT_EQ(announced(), QList<bool>{false});
}

// A failing operation may have changed the picture: it counts as changed, and the window shows it.
TEST_F(ImageDocumentTest, EveryOperationAnnouncesThePictureAndMarksIt) {
    QSignalSpy changed(&document, &ImageDocument::changed);
    document.TakeUndoCopy();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(document.Apply([](Picture&) { return platform::kImagingFailure; }), platform::kImagingFailure);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(document.IsModified());
}

// A save killed half-way on an earlier run left its temporary file beside the picture: opening a
// picture in that folder, or saving one there, removes it, and only it: the temporary file of a
// writer that still runs and names that merely look alike stay.
TEST_F(ImageDocumentTest, OpeningOrSavingAPictureRemovesLeftoversOfKilledSaves) {
    const QDir folder(dir.path());
    QStringList kept = {QStringLiteral(".a.bmp.writing-%1-Ab12Cd").arg(getpid()), "a.bmp.writing-1-Ab12Cd"};
    kept.sort();
    for (const QString& name : kept) {
        testing_support::WriteFileBytes(folder.filePath(name), "keep");
    }
    const struct {
        const char* action;
        std::function<platform::ImagingError()> run;
    } actions[] = {
        {"open", [&] { return document.Load(file); }},
        {"save",
         [&] {
             return platform::Save(Grey(30), dir.filePath(QStringLiteral("b.bmp")),
                                   platform::kFormatWindowsBitmap, 24, 0, 0)
                 .code;
         }},
    };
    for (const auto& a : actions) {
        const pid_t child = fork();
        if (child == 0) {
            platform::AtomicFile out(file);
            if (out.Open().ok() && out.Write(QByteArray(4096, 'x')).ok()) {
                raise(SIGKILL);
            }
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const QString left = QStringLiteral(".a.bmp.writing-%1-").arg(child);
        ASSERT_EQ(folder.entryList(QDir::Files | QDir::Hidden).filter(left).size(), 1) << a.action;

        ASSERT_EQ(a.run(), platform::kImagingOk) << a.action;
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name).filter(".writing-"), kept)
            << a.action;
    }
}
