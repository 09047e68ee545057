#pragma once

#include "frame/CommandHooks.h"
#include "frame/CompositionHooks.h"
#include "frame/DispatchHooks.h"
#include "frame/SessionModel.h"
#include "frame/ui/WindowRegistry.h"

#include <QPointer>
#include <QStringList>
#include <memory>
#include <typeindex>
#include <unordered_map>

class QPrinter;

namespace frame {

class MainForm;

// Everything one run of Pelmora shares between its windows: the model (the portrait, its
// history, the document, the options and the window places, whose changes it announces),
// the loaded windows, the printer and the commands that libraries above this one install.
// It is made once in main and handed to every window by its constructor; tests make one of
// their own.
class PelmoraSession : public SessionModel {
    Q_OBJECT
public:
    explicit PelmoraSession(QObject* parent = nullptr);
    ~PelmoraSession() override;

    // The main window while it exists, or null.
    MainForm* MainWindow() const;
    void SetMainWindow(MainForm* window);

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

    // The names of the command hooks nothing has installed; main installs every one.
    QStringList MissingHooks() const;

    WindowRegistry Registry;
    CommandHooks Commands;
    CompositionHooks Composition;
    DispatchHooks Dispatch;

private:
    QPointer<QObject> mainWindow_;
    std::unique_ptr<QPrinter> printer_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

} // namespace frame
