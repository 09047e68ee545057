// The menu states of the three situations of the main window. A mode applies its column
// in full; a dash leaves the item to whatever an earlier mode or another command gave it.
#include "frame/ui/MainForm.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

namespace frame {

namespace {

enum Effect : unsigned char {
    Dash,           // untouched
    Shown,          // visible, enabled state untouched
    Hidden,         // hidden, enabled state untouched
    ShownEnabled,   //
    ShownDisabled,  //
    HiddenDisabled, //
};

struct ModeRow {
    const char* item;
    Effect mode[3];
};

// clang-format off
const ModeRow kModeTable[] = {
    {"menuFNew",       {ShownEnabled, Hidden,        HiddenDisabled}},
    {"menuFOpen",      {ShownEnabled, ShownDisabled, ShownEnabled}},
    {"menuFClose",     {Hidden,       ShownEnabled,  ShownEnabled}},
    {"FSepa0",         {Hidden,       Shown,         Dash}},
    {"menuFOverwrite", {Hidden,       Shown,         ShownEnabled}},
    {"menuFFilename",  {Hidden,       ShownEnabled,  ShownEnabled}},
    {"menuFFormat",    {Hidden,       Hidden,        Shown}},
    {"FSepa2",         {Hidden,       Shown,         Dash}},
    {"menuFprtFrm",    {Hidden,       Shown,         ShownEnabled}},
    {"menuFprtset",    {Hidden,       Shown,         ShownEnabled}},
    {"menuFPrint",     {Hidden,       Shown,         ShownEnabled}},
    {"menuFEnd",       {ShownEnabled, ShownEnabled,  ShownEnabled}},
    {"menuEdit",       {Hidden,       ShownEnabled,  Shown}},
    {"menuEUndo",      {Dash,         Shown,         Hidden}},
    {"menuERedo",      {Dash,         Shown,         Hidden}},
    {"ESepa1",         {Dash,         Dash,          Hidden}},
    {"menuEUser",      {Dash,         ShownEnabled,  Hidden}},
    {"menuEParts",     {Dash,         ShownEnabled,  Hidden}},
    {"menuEUndo2",     {Dash,         Hidden,        Shown}},
    {"menuEUpdown",    {Dash,         Hidden,        Shown}},
    {"menuERightLeft", {Dash,         Hidden,        Shown}},
    {"meueEScurue",    {Dash,         Hidden,        Shown}},
    {"menuEResize",    {Dash,         Hidden,        Shown}},
    {"menuEMask",      {Dash,         Hidden,        Shown}},
    {"menuView",       {Hidden,       Shown,         Shown}},
    {"menuVPoint",     {Dash,         Shown,         Hidden}},
    {"VSepa0",         {Dash,         Dash,          Hidden}},
    {"menuVToolber",   {Dash,         Dash,          Hidden}},
    {"VSepa1",         {Dash,         Dash,          Hidden}},
    {"menuColor",      {Hidden,       Hidden,        Shown}},
};
// clang-format on

void Apply(QAction* item, Effect effect) {
    switch (effect) {
    case Dash:
        return;
    case Shown:
    case ShownEnabled:
    case ShownDisabled:
        item->setVisible(true);
        break;
    case Hidden:
    case HiddenDisabled:
        item->setVisible(false);
        break;
    }
    if (effect == ShownEnabled) {
        item->setEnabled(true);
    } else if (effect == ShownDisabled || effect == HiddenDisabled) {
        item->setEnabled(false);
    }
}

} // namespace

void MainForm::SetMenuMode(int mode) {
    if (mode < 1 || mode > 3) {
        return;
    }
    for (const ModeRow& row : kModeTable) {
        Apply(MenuItem(QString::fromLatin1(row.item)), row.mode[mode - 1]);
    }
    // Without a document window there is nothing to save or print; a hidden file toolbar
    // keeps its buttons as they are until it is shown again.
    if (mode == 1 && !toolbar2_->isHidden()) {
        Toolbar2Button(3)->setEnabled(false);
        Toolbar2Button(4)->setEnabled(false);
    }
}

QAction* MainForm::MenuItem(const QString& name) const {
    return menuBar()->findChild<QAction*>(name);
}

} // namespace frame
