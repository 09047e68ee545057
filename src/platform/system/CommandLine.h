#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// What a program says of itself for --help and --version.
struct ProgramUsage {
    QString name;     // "Pelmora"
    QString command;  // "pelmora"
    QString operands; // what follows the options in the usage line ("[似顔絵ﾌｧｲﾙ]"); empty for none
    QString summary;  // what the program does, a line or two
};

// What a command line asks for. Options are read before anything else of the program runs, so
// that --help and --version work without a display and touch no file.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // The arguments that are no options, joined by spaces as the program has always taken its
    // whole argument text as one name (an unquoted name with spaces arrives as several).
    QString names;
    QString text; // what Help and Version print, or why the line is refused
    // The names as given, where they cannot be named as text (see CanBeNamed), shown with a
    // replacement for what cannot: no file's name, so `names` is then empty.
    QString unnameable;
};

// The arguments after the program's own name, as the system gave them.
QStringList ArgumentsAfterName(int argc, char** argv);

// Reads the arguments: --help and --version; anything else that begins with "-" is refused,
// unless it follows "--", which ends the options.
CommandLine ReadCommandLine(const QStringList& arguments, const ProgramUsage& usage);

// Reads the program's own arguments as above, and takes names that cannot be named, themselves or
// by the start folder that they are relative to, as no names (`unnameable`).
CommandLine ReadCommandLine(int argc, char** argv, const ProgramUsage& usage);

// Prints the text of a command line that does not run the program (help and version on
// standard output, a refusal on standard error) and gives the exit code; nothing for Run.
std::optional<int> AnswerWithoutRunning(const CommandLine& line);

} // namespace platform
