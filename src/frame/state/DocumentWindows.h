#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QWidget;

namespace frame {

// Which document windows exist and which one the commands of the main window act on.
struct DocumentWindows {
    QPointer<QWidget> ActiveChild; // the document window activated last
    bool EditFormLoaded = false;   // while the composition window is loaded
    bool LowColorDisplay = false;  // when the screen shows fewer than 9 bits per pixel
    int16_t PrintSource = 0;       // 1 the composition, 2 the active image window
};

// The form name of the composition window, by which the commands tell it apart.
inline const QString kEditFormName = QStringLiteral("EditForm");

inline bool IsEditForm(const QObject* window) {
    return window && window->objectName() == kEditFormName;
}

} // namespace frame
