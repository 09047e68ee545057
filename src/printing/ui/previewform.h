#pragma once

#include "frame/ui/PelmoraSession.h"
#include "platform/picture/Picture.h"

#include <QDialog>

class QPushButton;

namespace platform {
class ImageControl;
}

namespace printing {

// The print preview: the shipped blank sheet with the print window's picture laid out on it
// by the values of the last check, computed once while the window loads.
class previewform : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    previewform(frame::PelmoraSession& session, QWidget* owner, const platform::Picture& picture);

    void Form_Load();
    void Command1_Click();

    platform::ImageControl* previewimg = nullptr;
    QPushButton* Command1 = nullptr;

private:
    platform::Picture picture_;
};

} // namespace printing
