#include "imaging/ImageDocument.h"
#include "platform/picture/ImageFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
// u an undo, x an undo copy taken by a command whose dialog was cancelled, s a save to the file.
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
            } else {
                document.Saved(file);
            }
        }
        EXPECT_EQ(Level(), c.level) << c.steps;
        EXPECT_EQ(document.IsModified(), c.modified) << c.steps;
    }
}

TEST_F(ImageDocumentTest, OnlyTheDocumentsOwnFileCountsAsSaved) {
    Command(20);
    document.Saved(dir.filePath(QStringLiteral("other.bmp")));
    EXPECT_TRUE(document.IsModified());
    document.Saved(dir.filePath(QStringLiteral("./a.bmp")));
    EXPECT_FALSE(document.IsModified());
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
