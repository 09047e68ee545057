#include "frame/document/OptionsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file's bytes, as a string so that a difference shows as text.
std::string Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

} // namespace

// The options of the shipped settings file, stored into a folder without one, give that file
// byte for byte: its keys, their order, its line ends.
TEST(OptionsFileTest, StoredOptionsWriteTheShippedSettingsFileByteForByte) {
    const QByteArray flags = "0110011111111111111000"; // categories 1..22, as shipped
    frame::OptionChoices choices;
    for (int c = 1; c <= frame::kCategoryCount; ++c) {
        choices.partFlags[c] = flags.at(c - 1) == '1' ? -1 : 0;
    }
    choices.stashText = QStringLiteral("3");
    choices.defaultFace = 1;
    QTemporaryDir folder;
    frame::Options options;
    ASSERT_TRUE(frame::StoreOptions(options, choices, folder.path()).ok());
    EXPECT_EQ(Bytes(folder.filePath(QStringLiteral("zuruda.ini"))), Bytes(QStringLiteral(SHIPPED_SETTINGS)));
}
