/*
 * Finds a document window's imaging control by object name among its direct children, so a control
 * nested deeper is not matched.
 */
#include "frame/ui/DocumentPicture.h"

#include "platform/ui/ImageControl.h"

#include <QWidget>

namespace frame {

platform::ImageControl* LeadView(QWidget* documentWindow) {
    if (!documentWindow) {
        return nullptr;
    }
    return documentWindow->findChild<platform::ImageControl*>(QStringLiteral("Lead_view"),
                                                              Qt::FindDirectChildrenOnly);
}

} // namespace frame
