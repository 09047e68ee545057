#include "platform/system/Result.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace platform;

// A text result tells a failure from a value by its kind, never by the text: an empty value is
// a value, and a failure's text is no value, as the former empty-string convention confused.
TEST(ResultTest, ATextValueIsNeverTakenForAFailure) {
    const Result<QString> empty = QString();
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.Error().isEmpty());
    EXPECT_EQ(empty.ValueOr(QStringLiteral("fallback")), QString());

    const Result<QString> failed = Failure{QStringLiteral("ﾌｫﾙﾀﾞではありません")};
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.Error(), QStringLiteral("ﾌｫﾙﾀﾞではありません"));
    EXPECT_EQ(failed.ValueOr(QStringLiteral("fallback")), QStringLiteral("fallback"));

    const Result<QString> failedWithoutWords = Failure{};
    EXPECT_FALSE(failedWithoutWords.ok());
}

// A failure handed on to a caller of another value type keeps its words; a value moves out whole.
TEST(ResultTest, AFailureIsHandedOnAndAValueMovedOut) {
    const Result<QString> failed = Failure{QStringLiteral("理由")};
    const Result<QStringList> handedOn = failed.AsFailure();
    EXPECT_FALSE(handedOn.ok());
    EXPECT_EQ(handedOn.Error(), QStringLiteral("理由"));

    Result<QStringList> lines = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    ASSERT_TRUE(lines.ok());
    const QStringList taken = std::move(lines).Value();
    EXPECT_EQ(taken, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}
