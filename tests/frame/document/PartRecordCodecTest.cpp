/*
 * Fixes the byte layout of one part record, which saved portraits depend on. One test compares the
 * writer with literal bytes, and the other reads the writer's output back in the current and the
 * shorter older form.
 */
#include "frame/document/PartRecordCodec.h"

#include <gtest/gtest.h>

using namespace frame;

namespace {

// The values all differ and several are negative, so swapped fields, lost signs or a wrong width
// show up in the bytes.
PartRecord Sample() {
    PartRecord r;
    r.FileNo = 3;
    r.X = -2;
    r.Y = 0x1234;
    r.StdX = 7;
    r.StdY = 8;
    r.Width = 300;
    r.Height = 200;
    r.DeltaW = -25;
    r.DeltaH = 15;
    r.Extra = -8;
    r.Angle = -3000;
    r.StepX = 17;
    r.StepY = -5;
    return r;
}

} // namespace

// Twelve 16-bit fields and the 32-bit angle make 28 bytes. Width 300 is 0x012c and is stored as 2c
// 01.
TEST(PartRecordCodecTest, WritesLittleEndianFieldsInFileOrder) {
    QByteArray bytes;
    AppendPartRecord(bytes, Sample());
    const QByteArray expected = QByteArray::fromHex("0300"
                                                    "feff"
                                                    "3412"
                                                    "0700"
                                                    "0800"
                                                    "2c01"
                                                    "c800"
                                                    "e7ff"
                                                    "0f00"
                                                    "f8ff"
                                                    "48f4ffff" // -3000 in 32 bits
                                                    "1100"
                                                    "fbff");
    EXPECT_EQ(bytes, expected);
}

// The older form ends before the two steps, which must then read as 0.
TEST(PartRecordCodecTest, ReadsBothRecordForms) {
    QByteArray bytes;
    AppendPartRecord(bytes, Sample());
    EXPECT_EQ(ReadPartRecord(bytes.constData(), kPartRecordBytes), Sample());

    PartRecord withoutSteps = Sample();
    withoutSteps.StepX = 0;
    withoutSteps.StepY = 0;
    EXPECT_EQ(ReadPartRecord(bytes.left(kOldPartRecordBytes).constData(), kOldPartRecordBytes), withoutSteps);
}
