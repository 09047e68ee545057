/*
 * Pins which imaging error codes have a text, which share one, and what the user is told when
 * there is none. DecodeError is the bare lookup; ImagingErrorMessage builds on it and falls back
 * to a message with the number.
 */
#include "frame/document/DecodeError.h"

#include <gtest/gtest.h>

using frame::DecodeError;

// The internal range is 20030 to 20062 inclusive. The codes on either side are checked too, so a
// range that is one too wide fails.
TEST(DecodeErrorTest, SharedTextsAndTheInternalRange) {
    EXPECT_EQ(DecodeError(20001), DecodeError(20003));
    EXPECT_EQ(DecodeError(20063), DecodeError(20064));
    for (int16_t code : {20075, 20076, 20077}) {
        EXPECT_EQ(DecodeError(code), DecodeError(20074)) << code;
    }
    for (int code = 20030; code <= 20062; ++code) {
        EXPECT_EQ(DecodeError(static_cast<int16_t>(code)), "Internal Error - Call LEAD") << code;
    }
    EXPECT_NE(DecodeError(20029), "Internal Error - Call LEAD");
    EXPECT_NE(DecodeError(20063), "Internal Error - Call LEAD");
}

TEST(DecodeErrorTest, TextsOfSampleCodes) {
    const std::pair<int16_t, const char*> cases[] = {
        {20000, "特定できない異常が発生しました。"},
        {20006, "ﾌｧｲﾙが存在しません。処理を中止します。"},
        {20009, "ﾌｧｲﾙﾌｫｰﾏｯﾄが無効です。"},
        {20012, "ｲﾒｰｼﾞﾌｫｰﾏｯﾄには対応していますが、このｻﾌﾞﾀｲﾌﾟはｻﾎﾟｰﾄしていません。"},
        {20021, "無効なQFactorが指定されました。"},
        {20027, "bits/pixel値が無効です。"},
        {20070, "無効な Group 3 codeです。"},
        {20090, "TWAIN－操作がｷｬﾝｾﾙされました。"},
    };
    for (auto [code, text] : cases) {
        EXPECT_EQ(DecodeError(code), QString::fromUtf8(text)) << code;
    }
}

// The list mixes gaps inside the table with codes below and above it, zero and a negative one.
// Where a text exists, the message is that text alone, without the number.
TEST(DecodeErrorTest, UnlistedCodesGiveNoTextButTheMessageIsNeverEmpty) {
    for (int16_t code : {20010, 20016, 20020, 20066, 20067, 20068, 20069, 0, -1, 19999, 20091, 32755}) {
        EXPECT_TRUE(DecodeError(code).isEmpty()) << code;
        EXPECT_TRUE(frame::ImagingErrorMessage(platform::ImagingError(code)).contains(QString::number(code)))
            << code;
    }
    EXPECT_EQ(frame::ImagingErrorMessage(platform::ImagingError(20014)), DecodeError(20014));
}
