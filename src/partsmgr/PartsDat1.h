#pragma once

#include <QString>

namespace partsmgr {

// The state the windows of the parts manager share for the whole run, owned by the run's
// frame (PartsMng); zero or empty at start.
struct PartsDat1 {
    QString AppDir;            // the data folder: the folder current at start
    bool DbChanged = false;    // a part was deleted: the parts database is compacted at exit
    bool LstLoaded = false;    // the parts list window exists
    bool BigLoaded = false;    // the enlarged view exists
    QString AddDirPath;        // the folder shown in the main window, without a trailing "/"
    QString AddFileName;       // the additional parts file the parts list last opened
    int LstMode = 0;           // 1 all parts of a file, 2 picking parts of a file, 3 registered parts
    int CurPictureID = 0;      // the category the parts list shows
    bool AddLstBrowse = false; // the additional parts file is open for picking
    int RecsPerPart = 0;       // rows of each part of CurPictureID
};

// Rows of one part as the parts manager counts them: 3 for ears, eyebrows, eyes, mouth, nose
// and option parts, 2 for every other category (a user image in a parts file included).
int RecsPerPartOf(int category);

} // namespace partsmgr
