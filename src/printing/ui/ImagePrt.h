#pragma once

#include "frame/ui/PelmoraSession.h"
#include "printing/ui/LayoutBoxes.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace platform {
class ImageControl;
}

namespace printing {

// The print window: shows the picture to print, offers the stored layouts, lets the eight
// layout values be changed for this print only, turns the picture by quarter turns, opens
// the printer set-up and the preview, and prints rows x columns copies on one sheet.
class ImagePrt : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    ImagePrt(frame::PelmoraSession& session, QWidget* owner);

    // Takes the picture named by PrintSource and the layouts from the file.
    void Form_Load();

    void PrintType_Click(int position);
    void PicRotate_Click();
    void PrinterProp_Click();
    void preview_Click();
    void PicPrint_Click();
    void cancelbt_Click();
    void Command1_Click();

    bool IsPrinting() const { return printing_; }

    platform::ImageControl* Lead1 = nullptr;
    QComboBox* PrintType = nullptr;
    QPushButton* PicRotate = nullptr;
    QPushButton* PicPrint = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cancelbt = nullptr;
    QPushButton* preview = nullptr;
    QPushButton* PrinterProp = nullptr;
    LayoutBoxes Boxes;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ShowLayout(int slot);
    // Idle or printing: the cancel button in place of the close button, every other command off.
    void SetPrinting(bool printing);

    bool printing_ = false;
    bool cancelRequested_ = false;
    QList<QWidget*> commands_;
};

} // namespace printing
