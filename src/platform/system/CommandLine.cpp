/*
 * Sorts a program's arguments into one name text or into a help, version or refusal text, and
 * prints such a text with its exit code. The argc/argv reader has the list reader choose the
 * action, then goes back to the raw bytes when there are names to judge. AnswerWithoutRunning
 * gives nothing for Run alone, so its result tells the caller whether to go on.
 */
#include "platform/system/CommandLine.h"

#include "platform/system/PathNames.h"
#include "platform/system/ProgramVersion.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

// Sets a refusal apart from help and version, which exit with 0.
constexpr int kRefusedExitCode = 2;

QString HelpText(const ProgramUsage& usage) {
    QString text = QStringLiteral("使い方: ") + usage.command + QStringLiteral(" [ｵﾌﾟｼｮﾝ]");
    if (!usage.operands.isEmpty()) {
        text += QStringLiteral(" [--] ") + usage.operands;
    }
    text += QLatin1Char('\n') + usage.summary + QStringLiteral("\n\nｵﾌﾟｼｮﾝ:\n") +
            QStringLiteral("  --help     この説明を表示して終了します。\n") +
            QStringLiteral("  --version  ﾊﾞｰｼﾞｮﾝを表示して終了します。\n");
    if (!usage.operands.isEmpty()) {
        text +=
            QStringLiteral("  --         これ以降の引数は、「-」で始まっていてもﾌｧｲﾙ名として扱います。\n");
    }
    return text;
}

QString RefusalText(const ProgramUsage& usage, const QString& option) {
    return usage.command + QStringLiteral(": 不明なｵﾌﾟｼｮﾝです: ") + option + QLatin1Char('\n') +
           QStringLiteral("使い方は「") + usage.command + QStringLiteral(" --help」で表示できます。\n");
}

} // namespace

QStringList ArgumentsAfterName(int argc, char** argv) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    return arguments;
}

// The first deciding argument wins and drops the names before it: `--help --x` shows help, `--x
// --help` is refused. A lone "-" is refused too, as it begins with a dash and matches no option.
CommandLine ReadCommandLine(const QStringList& arguments, const ProgramUsage& usage) {
    QStringList names;
    bool options = true;
    for (const QString& argument : arguments) {
        // Once options have ended, this branch takes everything, even a second "--": `a -- -b --`
        // gives the name text "a -b --".
        if (!options || !argument.startsWith(QLatin1Char('-'))) {
            names << argument;
        } else if (argument == QLatin1String("--")) {
            options = false;
        } else if (argument == QLatin1String("--help")) {
            return {CommandLine::Action::Help, {}, HelpText(usage), {}};
        } else if (argument == QLatin1String("--version")) {
            return {CommandLine::Action::Version,
                    {},
                    usage.name + QStringLiteral(" ﾊﾞｰｼﾞｮﾝ ") + ProgramVersion() + QLatin1Char('\n'),
                    {}};
        } else {
            return {CommandLine::Action::Refuse, {}, RefusalText(usage, argument), {}};
        }
    }
    return {CommandLine::Action::Run, names.join(QLatin1Char(' ')), {}, {}};
}

CommandLine ReadCommandLine(int argc, char** argv, const ProgramUsage& usage) {
    CommandLine line = ReadCommandLine(ArgumentsAfterName(argc, argv), usage);
    if (line.action != CommandLine::Action::Run || line.names.isEmpty()) {
        return line;
    }
    // Options are plain ASCII: every argument that cannot be named is among the names.
    bool nameable = line.names.startsWith(QLatin1Char('/')) || CanBeNamed(CurrentFolder());
    // The raw bytes are asked, because decoding to QString may already have put replacements in
    // place of what it could not read. The start folder counts only when the joined text does not
    // begin with "/".
    for (int index = 1; index < argc && nameable; ++index) {
        nameable = CanBeNamed(QByteArray(argv[index]));
    }
    if (!nameable) {
        // The action stays Run, so a caller must look at `unnameable` to tell this from a line
        // without names.
        line.unnameable = std::exchange(line.names, QString());
    }
    return line;
}

std::optional<int> AnswerWithoutRunning(const CommandLine& line) {
    if (line.action == CommandLine::Action::Run) {
        return std::nullopt;
    }
    const bool refused = line.action == CommandLine::Action::Refuse;
    const QByteArray text = line.text.toUtf8();
    std::FILE* stream = refused ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    // Flushed here, so the text is out even if the caller ends the process without closing its
    // streams.
    std::fflush(stream);
    return refused ? kRefusedExitCode : 0;
}

} // namespace platform
