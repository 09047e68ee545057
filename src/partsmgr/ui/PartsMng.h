#pragma once

#include "partsmgr/PartsDat1.h"

#include <QObject>
#include <QPointer>

namespace partsmgr {

class PartsAdd;

// The frame of the run: it starts the main window and, when the main window has closed, closes
// every window that holds the parts database and compacts the database after a deletion.
class PartsMng : public QObject {
    Q_OBJECT
public:
    // MDIForm_Load: the data folder is the current folder; the main window loads (not shown).
    PartsMng();
    ~PartsMng() override;
    PartsAdd& main() { return *main_; }
    // What the windows of the run share; every window is handed it when it is made.
    PartsDat1& Shared() { return shared_; }

private:
    // MDIForm_Unload, after the main window's own unloading.
    void MDIForm_Unload();
    void DataBase_Compact();

    PartsDat1 shared_;
    QPointer<PartsAdd> main_;
};

} // namespace partsmgr
