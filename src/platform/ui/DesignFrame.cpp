/*
 * Creates group boxes that draw with Qt's "Windows" style, whatever style the application has.
 */
#include "platform/ui/DesignFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleFactory>

namespace platform {

namespace {

// One style for every such frame, owned by the application.
QStyle* CaptionOnTheLineStyle() {
    const QString name = QStringLiteral("designFrameStyle");
    // Looked up by name so that later frames share the first one's style. setStyle does not take
    // ownership, hence the application as parent, which keeps the style alive beyond any single
    // frame.
    auto* style = qApp->findChild<QStyle*>(name, Qt::FindDirectChildrenOnly);
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style) {
            style->setObjectName(name);
            style->setParent(qApp);
        }
    }
    return style;
}

} // namespace

QGroupBox* NewDesignFrame(const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    if (QStyle* style = CaptionOnTheLineStyle()) {
        frame->setStyle(style);
    }
    return frame;
}

} // namespace platform
