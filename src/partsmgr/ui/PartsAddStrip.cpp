// The selection strip of the main window: four cells over the parts picked from the list.
#include "common/PartLayers.h"
#include "common/ui/FitPictureToControl.h"
#include "partsmgr/PartsDat1.h"
#include "partsmgr/ui/PartsAdd.h"
#include "partsmgr/ui/PartsLst.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Twips.h"
#include "platform/ui/ImageControl.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace partsmgr {

namespace {
constexpr int kStripHeight = 910;
// Leaves room for the scroll bar, which ends at 850 + 255 = 1105 twips; at the lower height it
// would be cut off.
constexpr int kStripHeightWithScrollBar = 1170;
} // namespace

void PartsAdd::SetUpStrip() {
    QWidget* c = centralWidget();
    Picture1 = new QWidget(c);
    Picture1->setGeometry(platform::TwipsRect(240, 3600, 3430, kStripHeight));
    for (int i = 0; i < PartsSelection::kCells; ++i) {
        L1[i] = new platform::ImageControl(Picture1);
        // Cells are 855 wide but start 840 apart, so neighbours overlap by 15 twips. The last runs
        // from 2520 to 3375, which is also the scroll bar's width.
        L1[i]->setGeometry(platform::TwipsRect(840 * i, 0, 855, 855));
        // Without tracking, moves are reported only while a button is held, and the tooltip would
        // not be set on a plain hover.
        L1[i]->setMouseTracking(true);
        connect(L1[i], &platform::ImageControl::MouseUp, this,
                [this, i](int button, int, double, double) { L1_MouseUp(i, button); });
        connect(L1[i], &platform::ImageControl::MouseMove, this, [this, i] {
            if (!shared_.AddLstBrowse) {
                // Set on each move, because scrolling or deleting puts another part in the same
                // cell.
                L1[i]->setToolTip(selection_.ToolTip(i));
            }
        });
    }
    HSB = new QScrollBar(Qt::Horizontal, Picture1);
    HSB->setGeometry(platform::TwipsRect(0, 850, 3375, 255));
    HSB->setPageStep(1);
    HSB->setVisible(false);
    connect(HSB, &QScrollBar::valueChanged, this, &PartsAdd::HSB_Change);
    ClearBtn = new QPushButton(QStringLiteral("クリア"), c);
    ClearBtn->setGeometry(platform::TwipsRect(4200, 3960, 975, 420));
    connect(ClearBtn, &QPushButton::clicked, this, &PartsAdd::ClearBtn_Click);
    menuAddPopUp = new QMenu(this);
    menuAddPopUp->addAction(QStringLiteral("拡大"), this, &PartsAdd::menuAddPopUpBig_Click);
    menuAddPopUp->addSeparator();
    menuAddPopUp->addAction(QStringLiteral("削除"), this, &PartsAdd::menuAddPopUpDel_Click);
}

// Data_Ctl: the strip shows the selection from its first shown part; cells after the last part
// show the list's blank picture.
void PartsAdd::Data_Ctl() {
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    // Setting the range or value can emit valueChanged; the flag stops HSB_Change from scrolling
    // the selection and calling this method again.
    HSB_NoMove = true;
    // The range goes first, since a value outside the old range would be cut to fit it.
    HSB->setRange(1, selection_.ScrollMaximum());
    HSB->setValue(selection_.ScrollValue());
    HSB_NoMove = false;
    Picture1->resize(
        Picture1->width(),
        platform::TwipsRect(0, 0, 0, selection_.ScrollVisible() ? kStripHeightWithScrollBar : kStripHeight)
            .height());
    HSB->setVisible(selection_.ScrollVisible());
    const platform::Picture blank = lst_ ? lst_->WhiteLead() : platform::Picture();
    // Painting is held back so that the four cells change together.
    Picture1->setUpdatesEnabled(false);
    for (int i = 0; i < PartsSelection::kCells; ++i) {
        platform::Picture main;
        platform::Picture mask;
        // A file number of 0 marks a cell after the last part; it gets the blank picture without a
        // read.
        const int fileNo = selection_.FileNoInCell(i);
        const bool found =
            fileNo != 0 && lst_ && lst_->ReadPart(selection_.PictureID(), fileNo, false, main, mask);
        L1[i]->SetBitmap(found ? common::ComposePart(main, mask) : blank);
        common::FitPictureToControl(*L1[i]);
    }
    Picture1->setUpdatesEnabled(true);
    platform::SetScreenPointer(platform::PointerShape::Default);
}

void PartsAdd::AddToSelection(int pictureId, int fileNo) {
    // The strip is redrawn only when Add reports a change.
    if (selection_.Add(pictureId, fileNo)) {
        Data_Ctl();
    }
}

// Also used by SelParts_Register after a failure, to bring back the buttons it disabled. The
// options stay off while parts are picked.
void PartsAdd::EnterSelectedState() {
    ClearBtn->setEnabled(true);
    SetOptionsEnabled(false);
    Added->setEnabled(true);
    PartsDsp->setEnabled(true);
    Cancel->setEnabled(true);
}

void PartsAdd::HSB_Change(int value) {
    if (HSB_NoMove || value == selection_.ScrollValue()) {
        return;
    }
    selection_.ScrollTo(value);
    Data_Ctl();
}

void PartsAdd::L1_MouseUp(int index, int button) {
    // The menu opens only for a left click on a cell that holds a part, and neither while the list
    // is being browsed nor during a registration.
    if (button != platform::ImageControl::kLeftButton || !L1[index]->HasBitmap() ||
        selection_.FileNoInCell(index) == 0 || shared_.AddLstBrowse || !CommandsAllowed()) {
        return;
    }
    // The menu's handlers receive no cell, and popup returns before a choice is made, so the index
    // is kept for them.
    MouseSelParts = index;
    menuAddPopUp->popup(QCursor::pos());
}

void PartsAdd::menuAddPopUpBig_Click() {
    platform::ImageControl& cell = *L1[MouseSelParts];
    // The cell flashes while the part is read; a flash that fails is no loss.
    static_cast<void>(cell.Invert());
    platform::Picture main;
    platform::Picture mask;
    const bool found = lst_ && lst_->ReadPart(selection_.PictureID(), selection_.FileNoInCell(MouseSelParts),
                                              true, main, mask);
    // Inverting a second time restores the cell, whether or not the part was read.
    static_cast<void>(cell.Invert());
    if (found) {
        ShowEnlarged(main, mask);
    }
}

void PartsAdd::menuAddPopUpDel_Click() {
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    selection_.RemoveInCell(MouseSelParts);
    // Redrawn before the list may be closed below, because the remaining parts are read through
    // that list.
    Data_Ctl();
    // Removing the last part leaves the same buttons as clearing does: nothing to add, and the
    // options free again.
    if (selection_.IsEmpty()) {
        Added->setEnabled(false);
        ClearBtn->setEnabled(false);
        SetOptionsEnabled(true);
        if (lst_) {
            lst_->close();
        }
    }
    platform::SetScreenPointer(platform::PointerShape::Default);
}

void PartsAdd::ShowStripBlank() {
    const platform::Picture blank = lst_ ? lst_->WhiteLead() : platform::Picture();
    for (platform::ImageControl* cell : L1) {
        cell->SetBitmap(blank);
        common::FitPictureToControl(*cell);
    }
}

void PartsAdd::ClearBtn_Click() {
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    AddPartsFile_Clear();
    // Must come before the list is closed, since the blank picture is taken from it; without a
    // list the cells get an empty picture.
    ShowStripBlank();
    Added->setEnabled(false);
    ClearBtn->setEnabled(false);
    SetOptionsEnabled(true);
    shared_.AddFileName.clear();
    if (lst_) {
        lst_->close();
    }
    platform::SetScreenPointer(platform::PointerShape::Default);
}

} // namespace partsmgr
