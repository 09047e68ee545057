// The states the main window's menu items and toolbar buttons take in each situation the
// windows report. A row names a menu item, a toolbar button or both; both share the
// enabled state, so the menu and the toolbar never disagree. A `no` cell leaves the
// item to whatever an earlier situation or another command gave it.
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

namespace frame {

namespace {

// Visibility (of the menu item only; buttons always show) and enabled state, as the
// letters read: V shown, h hidden, E enabled, d disabled.
enum Effect : unsigned char {
    no, // untouched
    V,
    h,
    VE,
    Vd,
    hd,
    E,
    d,
    dS, // disabled while the file toolbar is shown; a hidden one keeps its buttons as they are
};

constexpr int kSituations = 11;

struct ModeRow {
    const char* item;   // menu item, or null
    const char* button; // toolbar button key, or null
    Effect in[kSituations];
};

// The columns in the order of MenuSituation.
// clang-format off
const ModeRow kModeTable[] = {
    //                                   ImgCl CmpAc ImgAc CmpLd CmpCl ImgLd PalAc PalCl UsrPl UsrSh UsrCl
    {"menuFNew",       "NewImage",      {VE,   h,    hd,   d,    VE,   hd,   d,    no,   no,   no,   no}},
    {"menuFOpen",      "OpenImage",     {VE,   Vd,   VE,   d,    VE,   Vd,   d,    no,   no,   no,   no}},
    {"menuFClose",     nullptr,         {h,    VE,   VE,   no,   h,    VE,   no,   no,   no,   no,   no}},
    {"FSepa0",         nullptr,         {h,    V,    no,   no,   h,    no,   no,   no,   no,   no,   no}},
    {"menuFOverwrite", nullptr,         {h,    V,    VE,   no,   h,    VE,   no,   no,   no,   no,   no}},
    {nullptr,          "SaveImage",     {dS,   E,    E,    E,    d,    E,    E,    no,   no,   no,   no}},
    {"menuFFilename",  nullptr,         {h,    VE,   VE,   E,    h,    VE,   no,   no,   no,   no,   no}},
    {"menuFFormat",    nullptr,         {h,    h,    V,    no,   h,    V,    no,   no,   no,   no,   no}},
    {"FSepa2",         nullptr,         {h,    V,    no,   no,   h,    no,   no,   no,   no,   no,   no}},
    {"menuFprtFrm",    nullptr,         {h,    V,    VE,   no,   h,    VE,   no,   no,   no,   no,   no}},
    {"menuFprtset",    nullptr,         {h,    V,    VE,   no,   h,    VE,   no,   no,   no,   no,   no}},
    {"menuFPrint",     nullptr,         {h,    V,    VE,   E,    h,    VE,   no,   no,   no,   no,   no}},
    {nullptr,          "PrintImage",    {dS,   E,    E,    E,    d,    E,    E,    no,   no,   no,   no}},
    {"menuFEnd",       nullptr,         {VE,   VE,   VE,   no,   VE,   VE,   no,   no,   no,   no,   no}},
    {"menuEdit",       nullptr,         {h,    VE,   V,    no,   h,    V,    no,   no,   no,   no,   no}},
    {"menuEUndo",      "UndoImage",     {no,   V,    h,    no,   d,    h,    no,   no,   no,   no,   no}},
    {"menuERedo",      "RedoImage",     {no,   V,    h,    no,   d,    h,    no,   no,   no,   no,   no}},
    {"ESepa1",         nullptr,         {no,   no,   h,    no,   no,   h,    no,   no,   no,   no,   no}},
    {"menuEUser",      nullptr,         {no,   VE,   h,    no,   no,   h,    no,   E,    d,    no,   no}},
    {nullptr,          "user",          {no,   no,   no,   no,   no,   no,   no,   no,   no,   d,    E}},
    {"menuEParts",     nullptr,         {no,   VE,   h,    no,   no,   h,    no,   no,   no,   no,   no}},
    {"menuEUndo2",     nullptr,         {no,   h,    V,    no,   no,   V,    no,   no,   no,   no,   no}},
    {"menuEUpdown",    nullptr,         {no,   h,    V,    no,   no,   V,    no,   no,   no,   no,   no}},
    {"menuERightLeft", nullptr,         {no,   h,    V,    no,   no,   V,    no,   no,   no,   no,   no}},
    {"meueEScurue",    nullptr,         {no,   h,    V,    no,   no,   V,    no,   no,   no,   no,   no}},
    {"menuEResize",    nullptr,         {no,   h,    V,    no,   no,   V,    no,   no,   no,   no,   no}},
    {"menuEMask",      nullptr,         {no,   h,    V,    no,   no,   V,    no,   no,   no,   no,   no}},
    {"menuView",       nullptr,         {h,    V,    V,    no,   h,    V,    no,   no,   no,   no,   no}},
    {"menuVPoint",     nullptr,         {no,   V,    h,    no,   no,   h,    no,   no,   no,   no,   no}},
    {"VSepa0",         nullptr,         {no,   no,   h,    no,   no,   h,    no,   no,   no,   no,   no}},
    {"menuVToolber",   nullptr,         {no,   no,   h,    no,   no,   h,    no,   no,   no,   no,   no}},
    {"VSepa1",         nullptr,         {no,   no,   h,    no,   no,   h,    no,   no,   no,   no,   no}},
    {"menuColor",      nullptr,         {h,    h,    V,    no,   h,    V,    no,   no,   no,   no,   no}},
};
// clang-format on

static_assert(static_cast<int>(MenuSituation::UserImageDialogClosed) == kSituations - 1,
              "one column for each situation");

void ApplyToItem(QAction* item, Effect effect) {
    if (effect == V || effect == VE || effect == Vd) {
        item->setVisible(true);
    } else if (effect == h || effect == hd) {
        item->setVisible(false);
    }
    if (effect == VE || effect == E) {
        item->setEnabled(true);
    } else if (effect == Vd || effect == hd || effect == d) {
        item->setEnabled(false);
    }
}

void ApplyToButton(QAction* button, Effect effect, bool fileToolbarShown) {
    if (effect == VE || effect == E) {
        button->setEnabled(true);
    } else if (effect == Vd || effect == hd || effect == d || (effect == dS && fileToolbarShown)) {
        button->setEnabled(false);
    }
}

} // namespace

void MainForm::Enter(MenuSituation situation) {
    const int column = static_cast<int>(situation);
    for (const ModeRow& row : kModeTable) {
        ApplyRow(row.item, row.button, row.in[column]);
    }
    if (situation == MenuSituation::CompositionLoaded) {
        toolbar1_->setEnabled(true);
        MenuItem(QStringLiteral("menuFOverwrite"))
            ->setEnabled(!session_.Document().PortraitFileName.isEmpty());
        for (int index = 0; index < menuVOtoolber_.size(); ++index) {
            menuVOtoolber_.at(index)->setChecked(session_.Windows().ToolbarVisible[index]);
        }
    } else if (situation == MenuSituation::CompositionClosed) {
        toolbar1_->setEnabled(false);
    } else if (situation == MenuSituation::ImageClosed && session_.Documents().EditFormLoaded) {
        // An image window closed beside the composition: New stays off, as while it loaded.
        ApplyRow("menuFNew", "NewImage", d);
    }
}

void MainForm::ApplyRow(const char* item, const char* button, int effect) {
    const auto change = static_cast<Effect>(effect);
    if (item) {
        ApplyToItem(MenuItem(QString::fromLatin1(item)), change);
    }
    if (button) {
        ApplyToButton(ToolbarButton(QString::fromLatin1(button)), change, !toolbar2_->isHidden());
    }
}

void MainForm::ShowHistoryCommands(bool canUndo, bool canRedo) {
    ApplyRow("menuEUndo", "UndoImage", canUndo ? E : d);
    ApplyRow("menuERedo", "RedoImage", canRedo ? E : d);
}

QAction* MainForm::MenuItem(const QString& name) const {
    return menuBar()->findChild<QAction*>(name);
}

QAction* MainForm::ToolbarButton(const QString& key) const {
    for (const QList<QAction*>* buttons : {&toolbar1Buttons_, &toolbar2Buttons_}) {
        for (QAction* button : *buttons) {
            if (button->objectName() == key) {
                return button;
            }
        }
    }
    return nullptr;
}

} // namespace frame
