#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

namespace frame {

// Whether the composition window is loaded, on what screen, and what the print window prints.
struct DocumentWindows {
    bool EditFormLoaded = false;  // while the composition window is loaded
    bool LowColorDisplay = false; // when the screen shows fewer than 9 bits per pixel
    int16_t PrintSource = 0;      // 1 the composition, 2 the active image window
};

// The form name of the composition window, by which the commands tell it apart.
inline const QString kEditFormName = QStringLiteral("EditForm");

inline bool IsEditForm(const QObject* window) {
    return window && window->objectName() == kEditFormName;
}

} // namespace frame
