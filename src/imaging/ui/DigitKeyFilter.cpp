/*
 * Swallows printable key presses other than digits, and a minus sign where it is allowed, before
 * the watched box sees them.
 */
#include "imaging/ui/DigitKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace imaging {

// The box becomes the parent and deletes the filter, so the creator need not keep a pointer.
DigitKeyFilter::DigitKeyFilter(QLineEdit& box, bool allowMinus) : QObject(&box), allowMinus_(allowMinus) {
    box.installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!text.isEmpty() && key->key() != Qt::Key_Backspace && text.at(0).isPrint()) {
            const QChar c = text.at(0);
            const bool passes =
                (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (allowMinus_ && c == QLatin1Char('-'));
            // True stops the event here. Control characters are not printable and never get this
            // far, so shortcuts still reach the box.
            return !passes;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace imaging
