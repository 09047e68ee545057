/*
 * Turns imaging error codes into the Japanese texts of the message boxes by searching a fixed
 * table. ImagingErrorMessage asks DecodeError first and builds a text with the code's number when
 * that comes back empty.
 */
#include "frame/document/DecodeError.h"

#include "platform/system/Rounding.h"

#include <array>

namespace frame {

namespace {

// One table row: a range of codes, both ends included, and its text. A row can be given by a named
// error, a single number or a range; the first two forms delegate to the last, so a single code
// becomes a range with equal ends. There is no default constructor, so a table with fewer rows
// than its declared size does not compile.
struct ErrorText {
    constexpr ErrorText(platform::ImagingError code, const char16_t* text) : ErrorText(code.code(), text) {}
    constexpr ErrorText(int code, const char16_t* text) : ErrorText(code, code, text) {}
    constexpr ErrorText(int first, int last, const char16_t* text) : first(first), last(last), text(text) {}

    int first;
    int last;
    const char16_t* text;
};

using namespace platform;

// The one table of imaging codes and their texts. Rows are compared from the top; the first whose
// range holds the code gives the text. Codes none of our operations return are listed by number:
// the table still translates every code the message routine may be handed.
constexpr std::array<ErrorText, 48> kErrorTexts{{
    {kImagingFailure, u"特定できない異常が発生しました。"},
    {kImagingOutOfMemory, u"空きﾒﾓﾘが不足しています。"},
    {kImagingNoBitmap, u"ﾋﾞｯﾄﾏｯﾌﾟﾊﾝﾄﾞﾙが不正です。"},
    {20003, u"空きﾒﾓﾘが不足しています。"},
    {20004, u"位置を検索中にｴﾗｰが発生しました。"},
    {kImagingWriteError, u"ﾌｧｲﾙ書き込み中にｴﾗｰが発生しました。"},
    {kImagingFileNotFound, u"ﾌｧｲﾙが存在しません。処理を中止します。"},
    {kImagingReadError, u"ﾌｧｲﾙ読み出し中にｴﾗｰが発生しました。"},
    {kImagingBadFileName, u"無効なﾌｧｲﾙ名が指定されました。"},
    {kImagingBadFormat, u"ﾌｧｲﾙﾌｫｰﾏｯﾄが無効です。"},
    {kImagingBadSize, u"WidthまたはHeightが不正です。"},
    {kImagingUnsupportedSubtype, u"ｲﾒｰｼﾞﾌｫｰﾏｯﾄには対応していますが、このｻﾌﾞﾀｲﾌﾟはｻﾎﾟｰﾄしていません。"},
    {kImagingBadParameter, u"無効なﾊﾟﾗﾒｰﾀが渡されました。"},
    {kImagingCannotOpen, u"ﾌｧｲﾙを開けません。"},
    {20015, u"圧縮ﾌｫｰﾏｯﾄが不明です。"},
    {20017, u"VGAｶｰﾄﾞは256色(8bit)しかｻﾎﾟｰﾄしていません。"},
    {20018, u"ﾌﾟﾘﾝﾀｴﾗｰが発生しました。"},
    {20019, u"ﾃﾞｰﾀﾁｪｯｸ中にCRCﾁｪｯｸｴﾗｰが発生しました。"},
    {kImagingBadQFactor, u"無効なQFactorが指定されました。"},
    {20022, u"TARGAがｲﾝｽﾄｰﾙされていません。"},
    {20023, u"圧縮ﾌｫｰﾏｯﾄが無効です。"},
    {20024, u"X軸の指定が正しくありません。"},
    {20025, u"Y軸の指定が正しくありません。"},
    {20026, u"ﾋﾞﾃﾞｵﾓｰﾄﾞが無効です。"},
    {kImagingBadBits, u"bits/pixel値が無効です。"},
    {20028, u"ｳｨﾝﾄﾞｳｻｲｽﾞが無効です。"},
    {20029, u"Escapeｷｰが押されました。"},
    {20030, 20062, u"Internal Error - Call LEAD"},
    {20063, 20064, u"固定ﾊﾟﾚｯﾄのﾃﾞｰﾀが見つかりません。"},
    {20065, u"ｽﾀﾝﾌﾟが見つかりません。"},
    {20070, u"無効な Group 3 codeです。"},
    {20071, u"Group3 codeのﾌｧｲﾙ終端(EOF)です。"},
    {20072, u"Group3 codeのｺｰﾄﾞ終端(EOC)です。"},
    {20073, u"ｽｷｬﾝﾗｲﾝにﾌｧｲﾙの終端(EOF)が存在しています。"},
    {20074, 20077, u"ﾗｲﾝ終端-(EOL) ｺｰﾄﾞの位置が不正です。"},
    {20078, u"ﾊﾞｰｼﾞｮﾝ番号が不正です。"},
    {20079, u"TWAIN－ｿｰｽﾏﾈｰｼﾞｬが見つかりません。"},
    {20080, u"TWAIN－原因不明の以上が発生しました。"},
    {20081, u"TWAIN－操作の実行に必要なﾒﾓﾘがありません。"},
    {20082, u"TWAIN－ﾃﾞｰﾀｿｰｽがありません。"},
    {20083, u"TWAIN－DSはすでに最大数のｱﾌﾟﾘｹｰｼｮﾝに接続されています。"},
    {20084, u"TWAIN－DSまたはDSMでｴﾗｰが発生しました。ｱﾌﾟﾘｹｰｼｮﾝを実行できません。"},
    {20085, u"TWAIN－不明な機能が指定されました。"},
    {20086, u"このMSG DG DATの組み合わせは認識できません。"},
    {20087, u"TWAIN－ﾃﾞｰﾀﾊﾟﾗﾒｰﾀが有効範囲を超えています。"},
    {20088, u"TWAIN－DG DAT MSGの有効範囲を超えています。"},
    {20089, u"TWAIN－ﾃﾞｽﾃｨﾈｰｼｮﾝのｱﾌﾟﾘｹｰｼｮﾝまたはDMS_Entry内のｿｰｽが不明です。"},
    {20090, u"TWAIN－操作がｷｬﾝｾﾙされました。"},
}};

} // namespace

QString DecodeError(int16_t code) {
    for (const ErrorText& row : kErrorTexts) {
        // A code of 20050, for example, falls into the row from 20030 to 20062. Where ranges
        // overlap, the order of the rows decides.
        if (code >= row.first && code <= row.last) {
            return QString::fromUtf16(row.text);
        }
    }
    // The empty string is the sign for an unlisted code that ImagingErrorMessage tests, so a row
    // must not have an empty text.
    return QString();
}

QString ImagingErrorMessage(platform::ImagingError error) {
    // Narrowed once, so that the number shown in the fallback text is the very one that was looked
    // up.
    const int16_t code = platform::ToInt16(error.code());
    const QString text = DecodeError(code);
    if (!text.isEmpty()) {
        return text;
    }
    // An unlisted code such as 32755 ends up in the text as its decimal number, which lets the
    // user report it.
    return QStringLiteral("処理中にｴﾗｰが発生しました。(ｴﾗｰ番号 %1)").arg(code);
}

} // namespace frame
