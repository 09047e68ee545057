#include "platform/system/CommandLine.h"
#include "platform/system/ProgramVersion.h"

#include <gtest/gtest.h>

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
