#pragma once

#include "compose/CanvasPopupItems.h"

#include <QObject>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace compose {

class CanvasSelection;

// The canvas's two popups: `menuPopup` for the picked part and `menuPopup2`, which deletes
// parts by category. Items carry their names as object names ("menuP2PartsKao4").
class CanvasPopupMenus : public QObject {
public:
    CanvasPopupMenus(QWidget* owner, CanvasSelection& selection, const frame::PartTable& parts);

    // Open at the mouse pointer; the empty-spot popup offers only what it could delete.
    void ShowPartPopup();
    void ShowEmptySpotPopup();
    // Enables the empty-spot popup's items for the portrait now held.
    void EnableEmptySpotItems();

    QMenu* menuPopup = nullptr;
    QMenu* menuPopup2 = nullptr;

private:
    void AddDeleteItems(QMenu* menu, const std::vector<DeleteItem>& items);

    CanvasSelection& selection_;
    const frame::PartTable& parts_;
    std::vector<std::pair<const DeleteItem*, QAction*>> deleteActions_;
};

} // namespace compose
