#pragma once

#include <QWidget>

class QLabel;

namespace partsmgr {

// The busy window shown while parts are registered.
class PartsMsg : public QWidget {
    Q_OBJECT
public:
    explicit PartsMsg(QWidget* owner);
    QLabel* Label1;
    QLabel* Label2;
};

} // namespace partsmgr
