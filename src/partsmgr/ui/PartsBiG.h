#pragma once

#include "partsmgr/PartsDat1.h"
#include "platform/picture/Picture.h"

#include <QWidget>

class QPushButton;

namespace platform {
class ImageControl;
}

namespace partsmgr {

// The enlarged view: one part at its full size, the window sized to the picture.
class PartsBiG : public QWidget {
    Q_OBJECT
    PartsDat1& shared_;

public:
    // Loading: first size by the category, placed at 2000, 1000 twips.
    PartsBiG(PartsDat1& shared, QWidget* owner);
    ~PartsBiG() override;

    // The holders the openers fill before calling PartsBiG_DSP.
    platform::Picture BiGL2;
    platform::Picture BiGL2M;
    // Composes the part from the holders and sizes the window to it.
    void PartsBiG_DSP();
    const platform::ImageControl& view() const { return *Lead1; }

private:
    QPushButton* CloseBtn;
    platform::ImageControl* Lead1;
};

} // namespace partsmgr
