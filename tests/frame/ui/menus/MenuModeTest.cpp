/*
 * Checks which menu items and toolbar buttons the main window shows and enables as it moves
 * through its menu situations. StatesOf reads each item into a two-letter code, DesignTime gives
 * the codes of a new window, and With turns those into the codes expected after a mode. Some tests
 * enter one situation from a new window; others walk through several, since a mode may leave an
 * item as the previous one set it. The session matters too, for it knows whether a composition
 * window is loaded.
 */
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/system/MousePointer.h"
#include "support/MainWindowItems.h"

#include <QAction>
#include <QMap>
#include <QToolBar>
#include <gtest/gtest.h>

using frame::MainForm;
using frame::MenuSituation;

// Main windows on a session of their own.
class MenuModeTest : public ::testing::Test {
protected:
    // The forms are locals of the test bodies, so they are gone before the session they were built
    // on.
    frame::PelmoraSession session;
};

// Readable failures: "name=VE ..." instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QMap<QString, QString>& states, std::ostream* out) {
    // googletest finds PrintTo by argument-dependent lookup, so the overload has to live in the
    // namespace of QMap. The map is sorted by key, so items print in name order, not menu order.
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

// The form is left as it was found, so a test can read it between steps. A hidden item that is
// itself enabled gives isVisible false, then isEnabled true once shown, and becomes "hE"; plain
// isEnabled would have made it "hd".
MenuStates StatesOf(MainForm& form, const QStringList& names = kModeItems) {
    MenuStates states;
    for (const QString& name : names) {
        QAction* item = MenuItem(form, name);
        const bool visible = item->isVisible();
        // Qt reports a hidden item as disabled; its own enabled state shows once it is shown.
        item->setVisible(true);
        const bool enabled = item->isEnabled();
        item->setVisible(visible);
        states[name] = QString(visible ? 'V' : 'h') + QString(enabled ? 'E' : 'd');
    }
    return states;
}

// The expected states after a mode, as changes of the design-time states.
MenuStates With(MenuStates states, const MenuStates& changes) {
    // Items not named in changes keep their code, so a comparison also proves that the mode left
    // them alone. An unknown name is added, not ignored, and then fails the comparison with
    // StatesOf.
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
    return With(states, {{"menuEUndo2", "Vd"}, {"VSepa0", "hE"}, {"VSepa1", "hE"}});
}

// The check marks have to match the toolbars: menuVOtoolber0 and 1 are on while Toolbar1 shows,
// and menuVOtoolber2 is off while Toolbar2 is hidden.
TEST_F(MenuModeTest, DesignTimeStateOfTheMenus) {
    MainForm form(session);
    EXPECT_EQ(StatesOf(form), DesignTime());
    EXPECT_TRUE(Toolbar(form, "Toolbar2")->isHidden());
    EXPECT_FALSE(Toolbar(form, "Toolbar1")->isHidden());
    EXPECT_TRUE(MenuItem(form, "menuVPmode0")->isChecked());
    EXPECT_FALSE(MenuItem(form, "menuVPmode1")->isChecked());
    EXPECT_TRUE(MenuItem(form, "menuVOtoolber0")->isChecked());
    EXPECT_TRUE(MenuItem(form, "menuVOtoolber1")->isChecked());
    EXPECT_FALSE(MenuItem(form, "menuVOtoolber2")->isChecked());
}

TEST_F(MenuModeTest, EachModeFromTheDesignTimeState) {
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
    // Open stays visible here but turns off. menuEUndo2 starts as "Vd" and is only hidden, so it
    // ends as "hd".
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
    // New is the one item whose enabled state this mode changes; the others are hidden but stay
    // enabled.
    const MenuStates mode3 = With(DesignTime(), {{"menuFNew", "hd"},
                                                 {"menuEUndo", "hE"},
                                                 {"menuERedo", "hE"},
                                                 {"ESepa1", "hE"},
                                                 {"menuEUser", "hE"},
                                                 {"menuEParts", "hE"},
                                                 {"menuVPoint", "hE"},
                                                 {"menuVToolber", "hE"}});
    const std::pair<MenuSituation, MenuStates> cases[] = {{MenuSituation::ImageClosed, mode1},
                                                          {MenuSituation::CompositionActive, mode2},
                                                          {MenuSituation::ImageActive, mode3}};
    for (const auto& [situation, expected] : cases) {
        // A new window for each case keeps one mode's leftovers out of the next.
        MainForm form(session);
        form.Enter(situation);
        EXPECT_EQ(StatesOf(form), expected) << "situation " << static_cast<int>(situation);
    }
}

// A menu item's own enabled state; Qt reports a hidden one as disabled.
bool OwnEnabled(QAction* item) {
    // The old visibility is put back before returning. The comparison with the toolbar needs this
    // because a mode can hide the menu item: mode 2 leaves New as "hE", which plain isEnabled
    // would report as off.
    const bool visible = item->isVisible();
    item->setVisible(true);
    const bool enabled = item->isEnabled();
    item->setVisible(visible);
    return enabled;
}

// The file toolbar's New, Open, Undo and Redo are the menu items' commands: whatever a
// window reports, one is offered exactly when the other is.
TEST_F(MenuModeTest, ToolbarAndMenuAgreeInEverySituation) {
    const std::pair<const char*, const char*> pairs[] = {{"menuFNew", "NewImage"},
                                                         {"menuFOpen", "OpenImage"},
                                                         {"menuEUndo", "UndoImage"},
                                                         {"menuERedo", "RedoImage"}};
    const auto agree = [&](MainForm& form, const std::string& when) {
        for (const auto& [item, button] : pairs) {
            EXPECT_EQ(ToolbarButton(form, button)->isEnabled(), OwnEnabled(MenuItem(form, item)))
                << item << " after " << when;
        }
    };
    // This list is written by hand, so a new situation has to be added here to be covered. The
    // order matters for walked, which carries its state from one entry to the next.
    const MenuSituation all[] = {MenuSituation::CompositionLoaded,     MenuSituation::CompositionActive,
                                 MenuSituation::PaletteActive,         MenuSituation::UserImagePalette,
                                 MenuSituation::PaletteClosed,         MenuSituation::UserImageDialogShown,
                                 MenuSituation::UserImageDialogClosed, MenuSituation::ImageLoaded,
                                 MenuSituation::ImageActive,           MenuSituation::ImageClosed,
                                 MenuSituation::CompositionClosed};
    MainForm walked(session);
    // The walk runs with the file toolbar shown, while the fresh windows keep theirs hidden. Both
    // are worth covering because a mode may treat a hidden toolbar differently.
    Toolbar(walked, "Toolbar2")->show();
    for (const MenuSituation situation : all) {
        MainForm fresh(session);
        fresh.Enter(situation);
        agree(fresh, "a fresh window entered " + std::to_string(static_cast<int>(situation)));
        walked.Enter(situation);
        agree(walked, "the walk reached " + std::to_string(static_cast<int>(situation)));
        // Opposite flags would expose undo and redo being swapped between menu and toolbar. The
        // result stays on walked, so the next situation starts from it.
        walked.ShowHistoryCommands(true, false);
        agree(walked, "undo steps");
    }
}

// A new image window turns Open off in the menu and on the toolbar alike until it is set up.
TEST_F(MenuModeTest, ALoadingImageWindowOffersNoOpen) {
    MainForm form(session);
    form.Enter(MenuSituation::ImageLoaded);
    EXPECT_FALSE(OwnEnabled(MenuItem(form, "menuFOpen")));
    EXPECT_FALSE(ToolbarButton(form, "OpenImage")->isEnabled());
    form.Enter(MenuSituation::ImageActive);
    // Plain isEnabled is false for a hidden item, so this also proves that Open is visible.
    EXPECT_TRUE(MenuItem(form, "menuFOpen")->isEnabled());
    EXPECT_TRUE(ToolbarButton(form, "OpenImage")->isEnabled());
}

TEST_F(MenuModeTest, SequencesKeepWhatTheDashCellsLeave) {
    // Composition, image, composition: no toolbar submenu and no separator under "進む(&R)".
    MainForm form(session);
    // Mode 3 hides all four items. Going back to mode 2 shows menuVPoint and menuEUser but leaves
    // menuVToolber and ESepa1 hidden. From a new window mode 2 has all four as "VE", so only a
    // sequence can tell an item that is shown from one that is left alone.
    form.Enter(MenuSituation::CompositionActive);
    form.Enter(MenuSituation::ImageActive);
    form.Enter(MenuSituation::CompositionActive);
    EXPECT_EQ(
        StatesOf(form, {"menuVPoint", "menuVToolber", "ESepa1", "menuEUser"}),
        (MenuStates{{"menuVPoint", "VE"}, {"menuVToolber", "hE"}, {"ESepa1", "hE"}, {"menuEUser", "VE"}}));

    // An image window straight from mode 1: its File menu has neither separator.
    MainForm image(session);
    // Mode 1 hides all three items, and mode 3 brings back menuFClose but not the separators.
    image.Enter(MenuSituation::ImageClosed);
    image.Enter(MenuSituation::ImageActive);
    EXPECT_EQ(StatesOf(image, {"FSepa0", "FSepa2", "menuFClose"}),
              (MenuStates{{"FSepa0", "hE"}, {"FSepa2", "hE"}, {"menuFClose", "VE"}}));

    // Mode 2 leaves the enabled state of Save and Print to whoever set it.
    MainForm saved(session);
    saved.Enter(MenuSituation::ImageActive);
    // Mode 3 has both items enabled, so "Vd" at the end proves that mode 2 did not touch what was
    // set here.
    MenuItem(saved, "menuFOverwrite")->setEnabled(false);
    MenuItem(saved, "menuFPrint")->setEnabled(false);
    saved.Enter(MenuSituation::CompositionActive);
    EXPECT_EQ(StatesOf(saved, {"menuFOverwrite", "menuFPrint"}),
              (MenuStates{{"menuFOverwrite", "Vd"}, {"menuFPrint", "Vd"}}));
}

TEST_F(MenuModeTest, ModeOneDisablesSaveAndPrintButtonsOnlyOnAShownFileToolbar) {
    MainForm hidden(session);
    // The file toolbar starts hidden, so mode 1 skips these buttons, and showing it later does not
    // make up for that.
    hidden.Enter(MenuSituation::ImageClosed);
    EXPECT_TRUE(ToolbarButton(hidden, "SaveImage")->isEnabled());
    EXPECT_TRUE(ToolbarButton(hidden, "PrintImage")->isEnabled());
    Toolbar(hidden, "Toolbar2")->show();
    EXPECT_TRUE(ToolbarButton(hidden, "SaveImage")->isEnabled()) << "shown later in the state it had";

    MainForm shown(session);
    // The toolbar has to be shown before Enter, since its visibility counts at the moment the mode
    // is entered.
    Toolbar(shown, "Toolbar2")->show();
    shown.Enter(MenuSituation::ImageClosed);
    EXPECT_FALSE(ToolbarButton(shown, "SaveImage")->isEnabled());
    EXPECT_FALSE(ToolbarButton(shown, "PrintImage")->isEnabled());
    EXPECT_TRUE(ToolbarButton(shown, "NewImage")->isEnabled());
    shown.Enter(MenuSituation::CompositionActive);
    EXPECT_TRUE(ToolbarButton(shown, "SaveImage")->isEnabled()) << "the composition window can be saved";
}

TEST_F(MenuModeTest, AnImageWindowClosingBesideTheCompositionLeavesNewOff) {
    MainForm form(session);
    // The session has to know of the composition window first: ImageActive turns New off, and with
    // a composition open ImageClosed must not turn it back on.
    session.CompositionWindowLoaded(false);
    Toolbar(form, "Toolbar2")->show();
    form.Enter(MenuSituation::CompositionLoaded);
    form.Enter(MenuSituation::ImageActive);
    form.Enter(MenuSituation::ImageClosed);
    form.Enter(MenuSituation::CompositionActive);
    EXPECT_FALSE(ToolbarButton(form, "NewImage")->isEnabled());
    EXPECT_FALSE(MenuItem(form, "menuFNew")->isEnabled());
}

TEST_F(MenuModeTest, OneNormalCursorEndsAnyNumberOfBusyOnes) {
    // Busy cursors do not nest: one normal cursor ends both, unlike Qt's override cursor stack,
    // where each needs its own restore. This also leaves the pointer at Default for the next test.
    platform::ShowBusyCursor();
    platform::ShowBusyCursor();
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Hourglass);
    platform::ShowNormalCursor();
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
}

} // namespace
