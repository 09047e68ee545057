#pragma once

#include <QWidget>

namespace partsmgr {

// The about window of the parts manager.
class Version : public QWidget {
    Q_OBJECT
public:
    explicit Version(QWidget* owner);
};

} // namespace partsmgr
