#pragma once

#include "frame/ui/PelmoraSession.h"
#include <QDialog>

namespace frame {

// The about box: the program's icon, name and version.
class Version : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    Version(frame::PelmoraSession& session, QWidget* owner);

    void OKBTN_Click();
};

} // namespace frame
