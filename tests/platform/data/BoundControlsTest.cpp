#include "DataFixture.h"

#include "platform/data/DataError.h"
#include "platform/data/PictureCodec.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace datatest;

namespace {

// Stands in for an imaging control: holds a picture and counts its Change events.
struct PictureHolder {
    Picture picture;
    // Only the setter below raises this. A test that assigns the picture directly leaves the count
    // alone, so it shows how often the control pushed a value.
    int changes = 0;
    // The lambdas capture this, so the holder must stay at its address for as long as the control
    // can call them.
    PictureBinding BindTo(const char* field) {
        return {QString::fromLatin1(field),
                [this] { return picture; },
                [this](const Picture& shown) {
                    picture = shown;
                    ++changes;
                },
                {},
                nullptr};
    }
};

// Stands in for a text box.
struct TextHolder {
    QString text;
    int changes = 0;
    TextBinding BindTo(const char* field) {
        return {QString::fromLatin1(field), [this] { return text; },
                [this](const QString& shown) {
                    text = shown;
                    ++changes;
                },
                nullptr};
    }
};

class BoundControls : public ::testing::Test {
protected:
    void SetUp() override {
        path = BuildStandardDatabase(dir);
        control = OpenControl(path);
        // Binding comes after the database is open because it shows the current row at once.
        control->BindPicture(main.BindTo("photo_main"));
        control->BindPicture(mask.BindTo("photo_mask"));
        control->BindText(width.BindTo("width"));
    }
    Recordset& rs() { return control->Recordset(); }
    // The tag PartRows gives the main picture of row r of part (category, number).
    static int MainTag(int category, int number, int row) { return category * 1000 + number * 4 + row; }

    // Members are destroyed in reverse order, so the control goes before the directory that holds
    // its database file.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<DataControl> control;
    PictureHolder main;
    PictureHolder mask;
    TextHolder width;
};

TEST_F(BoundControls, EveryMoveShowsTheCurrentRowAndRaisesChange) {
    EXPECT_EQ(PictureTag(main.picture), MainTag(0, 0, 0)); // shown at once when bound
    EXPECT_EQ(width.text, QStringLiteral("0"));
    // Binding has already raised changes, so the counts restart here to cover the moves alone.
    main.changes = mask.changes = width.changes = 0;

    // The row found is number 10, with main tag 9 * 1000 + 1602 * 4 + 0 = 15408 and mask tag
    // 15409. Move(2) then lands on row 12, the last one.
    rs().FindFirst(QStringLiteral("PictureID = 9 and FileNo = 1602"));
    EXPECT_EQ(PictureTag(main.picture), MainTag(9, 1602, 0));
    EXPECT_EQ(PictureTag(mask.picture), MainTag(9, 1602, 0) + 1);
    EXPECT_EQ(width.text, QStringLiteral("1602"));
    rs().Move(2);
    EXPECT_EQ(PictureTag(main.picture), MainTag(9, 1602, 2));
    EXPECT_EQ(main.changes, 2);
    EXPECT_EQ(mask.changes, 2);
    EXPECT_EQ(width.changes, 2);

    rs().MoveNext(); // past the end: the controls empty
    EXPECT_TRUE(main.picture.IsNull());
    EXPECT_EQ(width.text, QString());
    EXPECT_EQ(main.changes, 3);
}

TEST_F(BoundControls, TheBoundPicturesAreThereWhenRepositionIsRaised) {
    // PictureTag also gives -1 for a null picture, so both a signal that never came and a picture
    // still empty would fail the check.
    int seen = -1;
    QObject::connect(control.get(), &DataControl::Reposition, [&] { seen = PictureTag(main.picture); });
    // Positions count from 0: the header is 0, part 3/5 has 1 and 2, so 3 is the first row of part
    // 3/7, with tag 3028.
    rs().SetAbsolutePosition(3);
    EXPECT_EQ(seen, MainTag(3, 7, 0));
}

TEST_F(BoundControls, UpdateWritesOnlyTheControlsThatChanged) {
    rs().AddNew();
    EXPECT_TRUE(main.picture.IsNull()); // a new row shows empty controls
    EXPECT_EQ(width.text, QString());
    rs().SetField(u"PictureID", FieldValue::Int(2));
    rs().SetField(u"FileNo", FieldValue::Int(1));
    rs().SetField(u"Height", FieldValue::Int(33));
    // These assignments tell the control nothing; Update has to find the new values by asking the
    // getters.
    main.picture = TagPicture(0x00abcd);
    width.text = QStringLiteral("575");
    rs().Update();
    EXPECT_EQ(PictureTag(main.picture), MainTag(0, 0, 0)); // the current row is shown again

    rs().FindFirst(QStringLiteral("PictureID = 2"));
    EXPECT_EQ(PictureTag(main.picture), 0x00abcd);
    // The mask stayed empty after AddNew, so its field was not written and reads back as null.
    EXPECT_TRUE(mask.picture.IsNull());
    EXPECT_EQ(rs().Field(u"Width").ToInt16(), 575);
    EXPECT_EQ(rs().Field(u"Height").ToInt16(), 33);
    const QByteArray stored = rs().Field(u"photo_main").ToBytes();
    // This binding names no storage format, and the bytes start with the PNG signature, so the
    // default is lossless.
    EXPECT_TRUE(stored.startsWith("\x89PNG"));

    rs().Edit(); // an edit by code leaves the bound pictures as they are stored
    rs().SetField(u"FileCnt", FieldValue::Int(1));
    rs().Update();
    EXPECT_EQ(rs().Field(u"photo_main").ToBytes(), stored);
}

TEST_F(BoundControls, ALossyStorageIsStoredAsJpeg) {
    PictureBinding binding = main.BindTo("photo_main");
    // The format comes from a callable in the binding, not from the picture or the field.
    binding.storage = [] { return PictureStorage{PictureStorage::Format::Jpeg, 80}; };
    control->BindPicture(binding);
    rs().Edit();
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    main.picture = Picture(image, 24);
    rs().Update();
    // These two bytes open every JPEG stream.
    EXPECT_TRUE(rs().Field(u"photo_main").ToBytes().startsWith("\xff\xd8"));
    const QRgb pixel = DecodePicture(rs().Field(u"photo_main").ToBytes()).pixels().pixel(5, 5);
    // JPEG does not keep exact colours, so pure red (255, 0, 0) is checked within a tolerance.
    EXPECT_GT(qRed(pixel), 240);
    EXPECT_LT(qGreen(pixel), 16);
}

TEST_F(BoundControls, ABadTextKeepsThePendingRowForCancelUpdate) {
    rs().AddNew();
    // Width is a numeric field, so this text cannot be converted and Update throws before a row is
    // stored.
    width.text = QStringLiteral("wide");
    EXPECT_THROW(rs().Update(), DataError);
    EXPECT_EQ(rs().EditMode(), EditState::Adding);
    rs().CancelUpdate();
    EXPECT_EQ(width.text, QStringLiteral("0"));
    // Requery reads the rows afresh; 13 is the fixture's own total (1 + 6 + 6), so the cancelled
    // row left no trace.
    rs().Requery();
    EXPECT_EQ(rs().RecordCount(), 13);
}

TEST_F(BoundControls, BindingsEndWithTheirOwnerAndRefuseWrongFields) {
    PictureHolder gone;
    {
        QObject owner;
        PictureBinding binding = gone.BindTo("photo_mask");
        // The binding lasts only as long as this object, which is destroyed at the end of the
        // block while the holder itself lives on.
        binding.owner = &owner;
        control->BindPicture(binding);
        EXPECT_EQ(gone.changes, 1);
    }
    rs().MoveNext();
    EXPECT_EQ(gone.changes, 1);
    // One change from binding in SetUp and one from the move, so the other bindings still work.
    EXPECT_EQ(main.changes, 2);

    // A picture cannot bind to a text field, text cannot bind to a picture field, and an unknown
    // field name is refused too.
    EXPECT_THROW(control->BindPicture(gone.BindTo("who_main")), DataError);
    TextHolder text;
    EXPECT_THROW(control->BindText(text.BindTo("photo_main")), DataError);
    EXPECT_THROW(control->BindText(text.BindTo("nothing")), DataError);
}

TEST(PictureCodec, KeepsPixelsAndLogicalDepth) {
    QImage image(9, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    // One black pixel off the diagonal on white shows a shifted or mirrored result, and two
    // colours lose nothing at a depth of 1 bit.
    image.setPixel(2, 3, qRgb(0, 0, 0));
    for (int bits : {1, 24}) {
        const Picture decoded = DecodePicture(EncodePicture(Picture(image, bits)));
        EXPECT_EQ(decoded.Bits(), bits);
        EXPECT_EQ(decoded.pixels(), image) << bits;
    }
    // Null picture and empty bytes stand for each other, and unreadable bytes give a null picture
    // instead of an exception.
    EXPECT_TRUE(EncodePicture(Picture()).isEmpty());
    EXPECT_TRUE(DecodePicture(QByteArray()).IsNull());
    EXPECT_TRUE(DecodePicture(QByteArray("not a picture")).IsNull());
}

} // namespace
