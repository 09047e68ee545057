#pragma once

#include "frame/ui/PelmoraSession.h"
#include "printing/ui/LayoutBoxes.h"

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace printing {

// The print-layout editor: lists the stored layouts and adds, changes and deletes them; every
// registration and deletion rewrites the layouts file at once.
class PrintFormEdit : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    PrintFormEdit(frame::PelmoraSession& session, QWidget* owner);

    // Mode 0 browse, 1 edit; any other value changes nothing.
    void bt_ctl(int Mode);
    // Fills the list from the file, empties the boxes and returns to browse mode.
    void Form_Load();

    void List1_Click(int position);
    void AddBt_Click();
    void ChgBt_Click();
    void DelBt_Click();
    void RegBt_Click();
    void CanBt_Click();
    void cancelbt_Click();

    int16_t EditSlot = 0;

    QListWidget* List1 = nullptr;
    QPushButton* AddBt = nullptr;
    QPushButton* ChgBt = nullptr;
    QPushButton* DelBt = nullptr;
    QPushButton* cancelbt = nullptr;
    QGroupBox* Settings = nullptr; // the frame "設定"
    QLineEdit* FrmName = nullptr;
    QPushButton* RegBt = nullptr;
    QPushButton* CanBt = nullptr;
    LayoutBoxes Boxes;

private:
    int SelectedPosition() const;
};

} // namespace printing
