/*
 * Checks which menu items a main window shows and enables after SetMenuMode, which toolbar buttons
 * mode 1 disables, and that one normal-cursor call ends several busy ones. The menu tests build a
 * MainForm on the fixture's session, apply one or more modes, read the items back through StatesOf
 * and compare them with a map, often written as changes to DesignTime. A mode works on whatever
 * states it finds, so the order of the SetMenuMode calls matters, and a case that needs a clean
 * start builds a new form.
 */
#include "frame/BusyCursor.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/system/MousePointer.h"

#include <QAction>
#include <QMap>
#include <QToolBar>
#include <gtest/gtest.h>

using frame::MainForm;

// Main windows on a session of their own.
class MenuModeTest : public ::testing::Test {
protected:
    // A fixture member outlives the forms, which are locals of the test bodies built on it.
    frame::PelmoraSession session;
};

// Readable failures: "name=VE ..." instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QMap<QString, QString>& states, std::ostream* out) {
    // GoogleTest finds this overload by argument-dependent lookup, so it has to sit in Qt's
    // namespace; the macros around it expand to nothing when Qt is built without one. QMap
    // iterates in key order, so the printed expected and actual maps line up.
    for (auto it = states.begin(); it != states.end(); ++it) {
        *out << it.key().toStdString() << '=' << it.value().toStdString() << ' ';
    }
}
QT_END_NAMESPACE

namespace {

// Every item that a menu mode may switch.
const QStringList kModeItems = {
    "menuFNew",    "menuFOpen",   "menuFClose",     "FSepa0",       "menuFOverwrite", "menuFFilename",
    "menuFFormat", "FSepa2",      "menuFprtFrm",    "menuFprtset",  "menuFPrint",     "menuFEnd",
    "menuEdit",    "menuEUndo",   "menuERedo",      "ESepa1",       "menuEUser",      "menuEParts",
    "menuEUndo2",  "menuEUpdown", "menuERightLeft", "meueEScurue",  "menuEResize",    "menuEMask",
    "menuView",    "menuVPoint",  "VSepa0",         "menuVToolber", "VSepa1",         "menuColor",
};

// Visible and enabled, as two letters: "VE" shown and enabled, "hd" hidden and disabled, ...
using MenuStates = QMap<QString, QString>;

// Takes the form by non-const reference because each item is shown for a moment while its enabled
// state is read. Its visibility is put back before the next item is visited, so the form ends as
// it began.
MenuStates StatesOf(MainForm& form, const QStringList& names = kModeItems) {
    MenuStates states;
    for (const QString& name : names) {
        QAction* item = form.MenuItem(name);
        // Must be read first, since the setVisible call below overwrites it.
        const bool visible = item->isVisible();
        // Qt reports a hidden item as disabled; its own enabled state shows once it is shown.
        item->setVisible(true);
        // An item that is hidden but enabled in its own right gives "hE" here; read while still
        // hidden, it would come out as "hd".
        const bool enabled = item->isEnabled();
        item->setVisible(visible);
        states[name] = QString(visible ? 'V' : 'h') + QString(enabled ? 'E' : 'd');
    }
    return states;
}

// The expected states after a mode, as changes of the design-time states.
MenuStates With(MenuStates states, const MenuStates& changes) {
    // The map was passed by value, so the caller's copy stays as it was. A key already present is
    // overwritten and an unknown one is added, so a misspelt item name in the changes makes the
    // comparison with StatesOf fail instead of passing unnoticed.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        states[it.key()] = it.value();
    }
    return states;
}

MenuStates DesignTime() {
    MenuStates states;
    for (const QString& name : kModeItems) {
        states[name] = "VE";
    }
    // menuEUndo2 starts shown but disabled, and the separators VSepa0 and VSepa1 start hidden with
    // their enabled state on; the rest of kModeItems starts as "VE".
    return With(states, {{"menuEUndo2", "Vd"}, {"VSepa0", "hE"}, {"VSepa1", "hE"}});
}

TEST_F(MenuModeTest, DesignTimeStateOfTheMenus) {
    MainForm form(session);
    EXPECT_EQ(StatesOf(form), DesignTime());
    // isHidden asks for the toolbar's own flag. isVisible would also depend on the form being on
    // screen, which this test does not ask for.
    EXPECT_TRUE(form.Toolbar2()->isHidden());
    EXPECT_FALSE(form.Toolbar1()->isHidden());
    EXPECT_TRUE(form.MenuItem("menuVPmode0")->isChecked());
    EXPECT_FALSE(form.MenuItem("menuVPmode1")->isChecked());
    EXPECT_TRUE(form.MenuItem("menuVOtoolber0")->isChecked());
    EXPECT_TRUE(form.MenuItem("menuVOtoolber1")->isChecked());
    EXPECT_FALSE(form.MenuItem("menuVOtoolber2")->isChecked());
}

TEST_F(MenuModeTest, EachModeFromTheDesignTimeState) {
    // Mode 1 hides items without disabling them, so each change is "hE". Hiding a parent does not
    // alter the entries under it: menuEdit becomes "hE" while menuEUndo keeps "VE".
    const MenuStates mode1 = With(DesignTime(), {{"menuFClose", "hE"},
                                                 {"FSepa0", "hE"},
                                                 {"menuFOverwrite", "hE"},
                                                 {"menuFFilename", "hE"},
                                                 {"menuFFormat", "hE"},
                                                 {"FSepa2", "hE"},
                                                 {"menuFprtFrm", "hE"},
                                                 {"menuFprtset", "hE"},
                                                 {"menuFPrint", "hE"},
                                                 {"menuEdit", "hE"},
                                                 {"menuView", "hE"},
                                                 {"menuColor", "hE"}});
    // menuFOpen stays in view but is disabled. menuEUndo2 was already disabled at design time, so
    // "hd" shows a change of visibility alone.
    const MenuStates mode2 = With(DesignTime(), {{"menuFNew", "hE"},
                                                 {"menuFOpen", "Vd"},
                                                 {"menuFFormat", "hE"},
                                                 {"menuEUndo2", "hd"},
                                                 {"menuEUpdown", "hE"},
                                                 {"menuERightLeft", "hE"},
                                                 {"meueEScurue", "hE"},
                                                 {"menuEResize", "hE"},
                                                 {"menuEMask", "hE"},
                                                 {"menuColor", "hE"}});
    // menuFNew is both hidden and disabled here, whereas mode 2 hides it and leaves it enabled.
    const MenuStates mode3 = With(DesignTime(), {{"menuFNew", "hd"},
                                                 {"menuEUndo", "hE"},
                                                 {"menuERedo", "hE"},
                                                 {"ESepa1", "hE"},
                                                 {"menuEUser", "hE"},
                                                 {"menuEParts", "hE"},
                                                 {"menuVPoint", "hE"},
                                                 {"menuVToolber", "hE"}});
    const std::pair<int, MenuStates> cases[] = {{1, mode1}, {2, mode2}, {3, mode3}};
    // A new form for each mode keeps the changes of one case out of the next.
    for (const auto& [mode, expected] : cases) {
        MainForm form(session);
        form.SetMenuMode(mode);
        EXPECT_EQ(StatesOf(form), expected) << "mode " << mode;
    }
}

TEST_F(MenuModeTest, OtherModesChangeNothing) {
    for (const int mode : {0, 4, -1, 32767}) {
        MainForm form(session);
        // Mode 3 and a disabled menuFOverwrite move the form away from its design-time state, so a
        // mode that reset the menus would be noticed as well as one that hid something.
        form.SetMenuMode(3);
        form.MenuItem("menuFOverwrite")->setEnabled(false);
        const MenuStates before = StatesOf(form);
        form.SetMenuMode(mode);
        EXPECT_EQ(StatesOf(form), before) << "mode " << mode;
    }
}

TEST_F(MenuModeTest, SequencesKeepWhatTheDashCellsLeave) {
    // Composition, image, composition: no toolbar submenu and no separator under "進む(&R)".
    MainForm form(session);
    // A mode writes some items and leaves the others as the previous mode set them. Mode 3 hides
    // all four items checked below; the second mode 2 shows menuVPoint and menuEUser again but
    // passes over menuVToolber and ESepa1, which stay "hE".
    form.SetMenuMode(2);
    form.SetMenuMode(3);
    form.SetMenuMode(2);
    EXPECT_EQ(
        StatesOf(form, {"menuVPoint", "menuVToolber", "ESepa1", "menuEUser"}),
        (MenuStates{{"menuVPoint", "VE"}, {"menuVToolber", "hE"}, {"ESepa1", "hE"}, {"menuEUser", "VE"}}));

    // An image window straight from mode 1: its File menu has neither separator.
    MainForm image(session);
    // Mode 1 hides menuFClose and both separators; mode 3 brings back menuFClose and does not
    // touch the separators.
    image.SetMenuMode(1);
    image.SetMenuMode(3);
    EXPECT_EQ(StatesOf(image, {"FSepa0", "FSepa2", "menuFClose"}),
              (MenuStates{{"FSepa0", "hE"}, {"FSepa2", "hE"}, {"menuFClose", "VE"}}));

    // Mode 2 leaves the enabled state of Save and Print to whoever set it.
    MainForm saved(session);
    saved.SetMenuMode(3);
    // Both items are still "VE" after mode 3, so the "d" expected below comes from these two
    // calls.
    saved.MenuItem("menuFOverwrite")->setEnabled(false);
    saved.MenuItem("menuFPrint")->setEnabled(false);
    saved.SetMenuMode(2);
    EXPECT_EQ(StatesOf(saved, {"menuFOverwrite", "menuFPrint"}),
              (MenuStates{{"menuFOverwrite", "Vd"}, {"menuFPrint", "Vd"}}));
}

TEST_F(MenuModeTest, ModeOneDisablesSaveAndPrintButtonsOnlyOnAShownFileToolbar) {
    // The toolbar is hidden from the start, so mode 1 passes over its buttons, and showing it
    // afterwards does not apply the mode again.
    MainForm hidden(session);
    hidden.SetMenuMode(1);
    EXPECT_TRUE(hidden.Toolbar2Button(3)->isEnabled());
    EXPECT_TRUE(hidden.Toolbar2Button(4)->isEnabled());
    hidden.Toolbar2()->show();
    EXPECT_TRUE(hidden.Toolbar2Button(3)->isEnabled()) << "shown later in the state it had";

    MainForm shown(session);
    // Has to come before SetMenuMode, because the toolbar's visibility counts at the moment the
    // mode is set.
    shown.Toolbar2()->show();
    shown.SetMenuMode(1);
    EXPECT_FALSE(shown.Toolbar2Button(3)->isEnabled());
    EXPECT_FALSE(shown.Toolbar2Button(4)->isEnabled());
    EXPECT_TRUE(shown.Toolbar2Button(1)->isEnabled());
    shown.SetMenuMode(2);
    EXPECT_FALSE(shown.Toolbar2Button(3)->isEnabled()) << "mode 2 leaves the toolbar to its window";
}

TEST_F(MenuModeTest, OneNormalCursorEndsAnyNumberOfBusyOnes) {
    // Two busy calls stand against one normal call: a pointer that stacked or counted them would
    // still be the hourglass at the last check.
    frame::ShowBusyCursor();
    frame::ShowBusyCursor();
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Hourglass);
    frame::ShowNormalCursor();
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
}

} // namespace
