/*
 * Holds the one dialog service of the process and hands it out by reference. Installing another
 * gives the caller ownership of the previous one, which can be put back later; installing null
 * makes the next Dialogs() call fatal.
 */
#include "platform/ui/DialogService.h"

#include <QCoreApplication>

namespace platform {

namespace {
std::unique_ptr<DialogService>& Current() {
    static std::unique_ptr<DialogService> service;
    return service;
}
} // namespace

DialogService& Dialogs() {
    if (!Current()) {
        qFatal("No dialog service is installed");
    }
    return *Current();
}

std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service) {
    std::unique_ptr<DialogService> previous = std::move(Current());
    Current() = std::move(service);
    return previous;
}

QString MessageTitle(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

} // namespace platform
