// The commands of the main window's File, Edit and View menus and of its two toolbars.
#include "common/PartsTable.h"
#include "frame/ui/CommandHooks.h"
#include "frame/ui/CompositionHooks.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/MousePointer.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QToolBar>

namespace frame {

namespace {

constexpr int kOptionBar1First = 9, kOptionBar1Last = 14;
constexpr int kOptionBar2First = 15, kOptionBar2Last = 22;

} // namespace

void MainForm::UnloadPalette() {
    if (session_.Palette().SelectFormOpen) {
        session_.Registry.UnloadNamed(QStringLiteral("SelectForm"));
    }
}

void MainForm::menuFNew_Click() {
    // New replaces the portrait: it is offered only while no composition is open, and a
    // button left enabled must not throw an unsaved portrait away.
    if (session_.Documents().EditFormLoaded) {
        return;
    }
    platform::ShowBusyCursor();
    SetStatusText(2, QStringLiteral("似顔絵を作成中です。"));
    session_.StartNewPortrait();
    session_.CompositionWindow().LoadEditForm();
    EnableMDITimer();
}

void MainForm::menuFOpen_Click() {
    session_.Commands().OpenDocument();
}

void MainForm::menuFClose_Click() {
    if (QWidget* active = session_.ActiveDocumentWindow()) {
        session_.Registry.Unload(active);
    }
}

// Saves the active document window's own document: the composition window its portrait
// under its name (Save As while untitled), an image window its picture into its own file, as
// its close question does. The portrait is written only while its window is the active one,
// so edits discarded as that window closed are never saved by a later command.
void MainForm::menuFOverwrite_Click() {
    QWidget* active = session_.ActiveDocumentWindow();
    if (!active) {
        return;
    }
    session_.Commands().SaveDocument(IsEditForm(active) ? session_.Document().PortraitFileName
                                                        : active->windowTitle());
}

void MainForm::menuFFilename_Click() {
    session_.Commands().SaveDocumentAs();
}

void MainForm::menuFFormat_Click() {
    session_.Commands().ConvertFormat();
}

void MainForm::menuFprtFrm_Click() {
    session_.Commands().ShowPrintLayoutEditor();
}

void MainForm::menuFprtset_Click() {
    platform::Dialogs().PrinterSetup(this, &session_.Printer());
}

void MainForm::menuFPrint_Click() {
    session_.SetPrintSource(IsEditForm(session_.ActiveDocumentWindow()) ? 1 : 2);
    session_.Commands().ShowPrintWindow();
}

void MainForm::menuEUndo_Click() {
    session_.Undo();
}

void MainForm::menuERedo_Click() {
    session_.Redo();
}

// The user-image database is not registered into while the palette may show it: the button
// stays disabled until the registration dialog closes and enables it again.
void MainForm::menuEUser_Click() {
    Enter(MenuSituation::UserImageDialogShown);
    session_.Commands().ShowUserImageDialog();
}

void MainForm::menuEParts_Click() {
    session_.Commands().ShowFaceAdjustment();
}

void MainForm::menuVPmode_Click(int index) {
    if (index < 0 || index > kOtherFigurePosition) {
        return;
    }
    // "Other" hands the steps to the figure-position window, which enables the fixed
    // positions again when it closes. The item checked follows the session's choice.
    if (index == kOtherFigurePosition) {
        for (int item = 0; item < kOtherFigurePosition; ++item) {
            menuVPmode_.at(item)->setEnabled(false);
        }
        session_.SetFigurePosition(index);
        session_.Commands().ShowFigurePosition();
    } else {
        session_.ChooseFixedFigurePosition(index);
    }
}

void MainForm::menuVOtoolber_Click(int index) {
    if (index < 0 || index >= menuVOtoolber_.size()) {
        return;
    }
    QAction* item = menuVOtoolber_.at(index);
    const bool show = !item->isChecked();
    if (index == 2) {
        toolbar2_->setVisible(show);
    } else {
        const int first = index == 0 ? kOptionBar1First : kOptionBar2First;
        const int last = index == 0 ? kOptionBar1Last : kOptionBar2Last;
        for (int button = first; button <= last; ++button) {
            Toolbar1Button(button)->setVisible(show);
        }
    }
    item->setChecked(show);
    session_.SetToolbarVisible(index, show);
    emit placeChanged();
}

void MainForm::menuVOption_Click() {
    session_.Commands().ShowOptions();
}

void MainForm::Toolbar1_ButtonClick(QAction* button) {
    if (!button->isVisible() || !session_.Documents().EditFormLoaded) {
        return;
    }
    UnloadPalette();
    const QString key = button->objectName();
    if (key == QLatin1String(common::kTextButton.key)) {
        session_.Commands().ShowTextStamps();
        return;
    }
    const int category = common::CategoryOfKey(key);
    if (category == 0) {
        return;
    }
    session_.ChoosePaletteCategory(category);
    SetStatusText(2, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ読み込み中です。"));
    // The palette enables image registration again when it closes.
    if (category == common::kUserImageCategory) {
        Enter(MenuSituation::UserImagePalette);
    }
    session_.Commands().ShowPartsPalette();
}

void MainForm::Toolbar2_ButtonClick(QAction* button) {
    UnloadPalette();
    const QString key = button->objectName();
    if (key == QStringLiteral("NewImage")) {
        menuFNew_Click();
    } else if (key == QStringLiteral("OpenImage")) {
        menuFOpen_Click();
    } else if (key == QStringLiteral("SaveImage")) {
        menuFOverwrite_Click();
    } else if (key == QStringLiteral("PrintImage")) {
        menuFPrint_Click();
    } else if (key == QStringLiteral("UndoImage")) {
        menuEUndo_Click();
    } else if (key == QStringLiteral("RedoImage")) {
        menuERedo_Click();
    }
}

void MainForm::EnableImageUndo(bool enabled) {
    MenuItem(QStringLiteral("menuEUndo2"))->setEnabled(enabled);
}

void MainForm::EnableFigurePositionMenu(int mode) {
    MenuItem(QStringLiteral("menuVPoint"))->setEnabled(true);
    CheckFigurePosition(mode);
}

void MainForm::CheckFigurePosition(int mode) {
    for (int item = 0; item < menuVPmode_.size(); ++item) {
        menuVPmode_.at(item)->setChecked(item == mode);
    }
}

void MainForm::EnableFixedFigurePositions() {
    for (int item = 0; item < kOtherFigurePosition; ++item) {
        menuVPmode_.at(item)->setEnabled(true);
    }
}

} // namespace frame
