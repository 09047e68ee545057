#pragma once

#include "platform/system/FileType.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;
class QPrinter;

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QList<FileType> types;
    int typeIndex = 0; // 0-based type shown first
    QString folder;
    QString fileName;
    bool confirmOverwrite = true; // a save dialog asks before an existing file is chosen
};

struct ColorDialogRequest {
    QColor initial;
    QString title;
    bool customColours = true; // false: the dialog opens without its custom-colour part
};

struct FileDialogAnswer {
    QString path;
    int typeIndex = 0; // 0-based type the user chose
};

// Every modal question, message box and common dialog of both programs goes through this
// service, so that tests can script the answers and read what was shown.
class DialogService {
public:
    virtual ~DialogService() = default;

    // An empty title stands for the program's own name.
    virtual MsgAnswer Message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                              MsgIcon icon) = 0;
    // Nothing when the user cancelled.
    virtual std::optional<FileDialogAnswer> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogAnswer> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const ColorDialogRequest& request) = 0;
    // False when the user cancelled.
    virtual bool PrinterSetup(QWidget* parent, QPrinter* printer) = 0;
    // Opens a help file in the help viewer; every failure is silent.
    virtual void ShowHelp(QWidget* parent, const QString& helpFile) = 0;
};

// The service in use. Each program installs the desktop's dialogs at its start, before
// anything can ask; tests install a scripted one. Asking with none installed is a
// programming error and ends the program.
DialogService& Dialogs();
// Installs a service (a test's scripted one); returns the one it replaces.
std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service);

// The shown title of a message: the given one, or the program's name.
QString MessageTitle(const QString& title);

} // namespace platform
