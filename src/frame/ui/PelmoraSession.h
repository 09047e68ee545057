#pragma once

#include "frame/session/SessionModel.h"
#include "frame/ui/CommandHooks.h"
#include "frame/ui/CompositionHooks.h"
#include "frame/ui/DispatchHooks.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/picture/Picture.h"

#include <QPointer>
#include <memory>
#include <typeindex>
#include <unordered_map>

class QPrinter;

namespace frame {

class MainForm;

// Everything one run of Pelmora shares between its windows: the model (the portrait, its
// history, the document, the options and the window places, whose changes it announces),
// the loaded windows, the printer and the windows of the libraries above this one, as the
// program implements them. It is made once in main and handed to every window by its
// constructor; tests make one of their own.
class PelmoraSession : public SessionModel {
    Q_OBJECT
public:
    explicit PelmoraSession(QObject* parent = nullptr);
    ~PelmoraSession() override;

    // The main window while it exists, or null.
    MainForm* MainWindow() const;
    void SetMainWindow(MainForm* window);

    // The document window the main window's commands act on: the one activated last, while
    // it exists.
    QWidget* ActiveDocumentWindow() const;
    void SetActiveDocumentWindow(QWidget* window);

    // The printer that printer set-up chooses and printing uses, made when first asked for.
    QPrinter& Printer();

    // The state a library above this one keeps for the run, made when first asked for.
    template <typename State> State& Part() {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(State))];
        if (!slot) {
            slot = std::make_shared<State>();
        }
        return *static_cast<State*>(slot.get());
    }

    // Hands over the windows of the libraries above this one; the program does it before its
    // main window loads. Reaching one before that is a programming error and stops the run.
    void SetHooks(CommandHooks& commands, CompositionHooks& composition, DispatchHooks& dispatch);
    CommandHooks& Commands() const;
    CompositionHooks& CompositionWindow() const;
    DispatchHooks& Dispatch() const;

    WindowRegistry Registry;

signals:
    // `picture` has been written whole to `file` (a save, Save As or export of a document
    // window, a format conversion), which then holds it; a page added to a file does not count.
    // Every image window on that file follows, the writer's and any other.
    void pictureWritten(const QString& file, const platform::Picture& picture);

private:
    QPointer<QObject> mainWindow_;
    QPointer<QWidget> activeDocumentWindow_;
    std::unique_ptr<QPrinter> printer_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
    CommandHooks* commands_ = nullptr;
    CompositionHooks* composition_ = nullptr;
    DispatchHooks* dispatch_ = nullptr;
};

} // namespace frame
