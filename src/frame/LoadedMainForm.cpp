/*
 * Looks up the window registered as "MainForm"; none, or another type, gives null.
 */
#include "frame/LoadedMainForm.h"

#include "frame/MainForm.h"
#include "frame/WindowRegistry.h"

namespace frame {

MainForm* LoadedMainForm() {
    return qobject_cast<MainForm*>(WindowRegistry::Instance().Find(QStringLiteral("MainForm")));
}

} // namespace frame
