#include "platform/system/CommandLine.h"
#include "platform/system/PathNames.h"
#include "platform/system/ProgramVersion.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace platform;
using Action = CommandLine::Action;

namespace {

const ProgramUsage kUsage{QStringLiteral("Pelmora"), QStringLiteral("pelmora"),
                          QStringLiteral("[似顔絵ﾌｧｲﾙ]"), QStringLiteral("似顔絵を作ります。")};

} // namespace

// Names are the arguments that are no options, taken together as the whole argument text was;
// "--" ends the options, so a name may begin with "-"; --help and --version win wherever they
// stand before it; any other option is refused.
TEST(CommandLineTest, OnlyArgumentsThatAreNoOptionsAreNames) {
    const struct {
        QStringList arguments;
        Action action;
        QString names;
    } cases[] = {
        {{}, Action::Run, {}},
        {{"/a/my", "face.kzt"}, Action::Run, "/a/my face.kzt"},
        {{"/a/my face.kzt"}, Action::Run, "/a/my face.kzt"},
        {{"--", "-odd.kzt"}, Action::Run, "-odd.kzt"},
        {{"--", "--help", "--"}, Action::Run, "--help --"},
        {{"a.kzt", "--", "-b"}, Action::Run, "a.kzt -b"},
        {{"--help"}, Action::Help, {}},
        {{"face.kzt", "--version"}, Action::Version, {}},
        {{"--version", "--bogus"}, Action::Version, {}},
        {{"--bogus"}, Action::Refuse, {}},
        {{"-x", "--help"}, Action::Refuse, {}},
        {{"-"}, Action::Refuse, {}},
        {{"--Help"}, Action::Refuse, {}},
        {{"--help=1"}, Action::Refuse, {}},
        {{"-platform", "offscreen"}, Action::Refuse, {}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments, kUsage);
        EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.names, c.names) << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLineTest, TextsAreJapaneseAndNameTheProgram) {
    const QString help = ReadCommandLine({"--help"}, kUsage).text;
    EXPECT_TRUE(
        help.startsWith(QStringLiteral("使い方: pelmora [ｵﾌﾟｼｮﾝ] [--] [似顔絵ﾌｧｲﾙ]\n似顔絵を作ります。")))
        << help.toStdString();
    for (const char* option : {"--help", "--version", "--  "}) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    }
    const QString kumivarHelp =
        ReadCommandLine({"--help"}, {QStringLiteral("Kumivar"), QStringLiteral("kumivar"), {}, {}}).text;
    EXPECT_TRUE(kumivarHelp.startsWith(QStringLiteral("使い方: kumivar [ｵﾌﾟｼｮﾝ]\n")))
        << kumivarHelp.toStdString();
    EXPECT_FALSE(kumivarHelp.contains(QStringLiteral("--  "))) << "an option for names where there are none";

    EXPECT_EQ(ReadCommandLine({"--version"}, kUsage).text,
              QStringLiteral("Pelmora ﾊﾞｰｼﾞｮﾝ ") + ProgramVersion() + "\n");
    EXPECT_FALSE(ProgramVersion().isEmpty());
    const QString refusal = ReadCommandLine({"--bogus"}, kUsage).text;
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("pelmora: 不明なｵﾌﾟｼｮﾝです: --bogus\n")))
        << refusal.toStdString();
}

TEST(CommandLineTest, ArgumentsAfterTheNameAreTakenAsTheSystemGaveThem) {
    char program[] = "pelmora";
    char name[] = "顔 1.kzt";
    char* argv[] = {program, name, nullptr};
    EXPECT_EQ(ArgumentsAfterName(2, argv), QStringList{QStringLiteral("顔 1.kzt")});
}

// A path can be named when its bytes are UTF-8: the text made of them leads back to the same
// file. Bytes of another encoding, and sequences that only look like UTF-8 (a lone surrogate,
// an overlong form), cannot.
TEST(CommandLineTest, OnlyUtf8PathsCanBeNamed) {
    const struct {
        QByteArray path;
        bool nameable;
    } cases[] = {
        {"face.kzt", true},
        {"/a/\xe9\xa1\x94 1.kzt", true},
        {"\xef\xbf\xbd.kzt", true}, // the replacement character itself is a name
        {"", true},
        {"bad\xff.kzt", false},
        {"/a/\x8a\xe7/face.kzt", false}, // Shift-JIS
        {"\xed\xa0\x80.kzt", false},
        {"\xc0\xaf.kzt", false},
        {"face\xe9\xa1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanBeNamed(c.path), c.nameable) << c.path.toHex().toStdString();
    }
}

// The text a file dialog gives: Qt shows bytes that are not UTF-8 as replacement characters, so
// such text names the file it was made of only where that very text is a real file, or is a new
// file whose own name holds none in a folder that exists.
TEST(CommandLineTest, DialogPathsHoldingReplacementCharactersCanBeNamedOnlyWhereTheyLead) {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    for (const QByteArray& file : {root + "/bad\xff.kzt", root + "/ok\xef\xbf\xbd.kzt"}) {
        const int made = ::creat(file.constData(), 0600);
        ASSERT_GE(made, 0);
        ::close(made);
    }
    ASSERT_EQ(::mkdir((root + "/d\xff").constData(), 0700), 0);
    ASSERT_EQ(::mkdir((root + "/okd\xef\xbf\xbd").constData(), 0700), 0);
    const QString folder = dir.path() + QLatin1Char('/');
    const QString bad = QFile::decodeName("bad\xff.kzt");
    const QString badFolder = QFile::decodeName("d\xff");
    const struct {
        QString path;
        bool nameable;
    } cases[] = {
        {folder + QStringLiteral("face.kzt"), true},
        {QStringLiteral("/no/such/folder/顔.kzt"), true},
        {folder + bad, false},                                // the file of bytes that are not UTF-8
        {folder + QStringLiteral("new\uFFFD.kzt"), false},    // a new name holding one
        {folder + QStringLiteral("ok\uFFFD.kzt"), true},      // a real file whose name holds one
        {folder + QStringLiteral("okd\uFFFD/new.kzt"), true}, // a new file in such a folder
        {folder + badFolder, false},
        {folder + badFolder + QStringLiteral("/face.kzt"), false}, // in a folder of such bytes
        {folder + badFolder + QLatin1Char('/'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanBeNamed(c.path), c.nameable) << c.path.toStdString();
    }
}

// A name on the command line that cannot be named, itself or by the start folder it is relative
// to, is no name of a file: the program is given none, and what was given is kept to be told.
TEST(CommandLineTest, ANameThatCannotBeNamedIsNoName) {
    QTemporaryDir dir;
    const QByteArray bad = QFile::encodeName(dir.path()) + "/d\xff";
    ASSERT_EQ(::mkdir(bad.constData(), 0700), 0);
    const QByteArray before = CurrentFolder();
    const auto read = [](QList<QByteArray> arguments) {
        arguments.prepend("pelmora");
        std::vector<char*> argv;
        for (QByteArray& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        return ReadCommandLine(int(argv.size()) - 1, argv.data(), kUsage);
    };
    const struct {
        QList<QByteArray> arguments;
        bool inBadFolder;
        QString names;
        QString unnameable;
    } cases[] = {
        {{"bad\xff.kzt"}, false, {}, QStringLiteral("bad\uFFFD.kzt")},
        {{"--", "my", "bad\xff.kzt"}, false, {}, QStringLiteral("my bad\uFFFD.kzt")},
        {{"face.kzt"}, true, {}, QStringLiteral("face.kzt")},
        {{"/a/face.kzt"}, true, QStringLiteral("/a/face.kzt"), {}},
        {{"\xe9\xa1\x94.kzt"}, false, QStringLiteral("顔.kzt"), {}},
        {{}, true, {}, {}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::chdir(c.inBadFolder ? bad.constData() : before.constData()), 0);
        const CommandLine line = read(c.arguments);
        ASSERT_EQ(::chdir(before.constData()), 0);
        EXPECT_EQ(line.action, Action::Run) << c.arguments.join(' ').toHex().toStdString();
        EXPECT_EQ(line.names, c.names) << c.arguments.join(' ').toHex().toStdString();
        EXPECT_EQ(line.unnameable, c.unnameable) << c.arguments.join(' ').toHex().toStdString();
    }
    EXPECT_EQ(read({"--help", "bad\xff.kzt"}).action, Action::Help);
}
