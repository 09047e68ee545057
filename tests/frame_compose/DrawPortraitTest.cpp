/*
 * Runs DrawPortrait on the fixture's databases with a fake window and a scripted dialog service,
 * then checks the order of the window calls, sizes and places in twips, the mouse pointer and the
 * messages shown. Two tests make the drawing fail, one with a part whose picture was not loaded
 * and one with a closed data control. The last test needs no fixture and checks the window place
 * by itself.
 */
#include "frame/DrawPortrait.h"
#include "DatabaseFixture.h"
#include "frame/DecodeError.h"
#include "platform/picture/ImagingError.h"
#include "platform/system/MousePointer.h"
#include "platform/system/ScriptedDialogService.h"

namespace {

class DrawPortraitTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        auto scripted = std::make_unique<platform::ScriptedDialogService>();
        // Taken before the move, which hands ownership to the dialog service. The pointer is valid
        // until TearDown puts the previous service back.
        dialogs = scripted.get();
        previous = platform::SetDialogService(std::move(scripted));
        ui.mainWindow = {1500, 300, 450, 420, false};
    }
    void TearDown() override { platform::SetDialogService(std::move(previous)); }

    void Draw() { frame::DrawPortrait(state, windows, pictures, data, base, ui); }

    frame::WindowState windows;
    frame::BaseCanvas base;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
};

TEST_F(DrawPortraitTest, AnEmptyPortraitIsTheBaseInASquareWindow) {
    ui.menuEnabled = true;
    // Leaves the first row on purpose, so that the position check below proves that Draw went back
    // to it.
    data.Recordset().MoveLast();
    Draw();
    EXPECT_EQ(ui.calls, (QStringList{"HideCanvas", "EndSelection", "DisableMenu", "Resize", "Move",
                                     "SetCanvas", "ShowCanvas", "DrawStamps", "PushHistory"}));
    // At 15 twips to the pixel this is 4500 wide; the height adds 27 pixels to the 300 of the
    // canvas, (300 + 27) * 15 = 4905.
    EXPECT_EQ(ui.windowWidth, 300 * 15);
    EXPECT_EQ(ui.windowHeight, 327 * 15);
    EXPECT_EQ(ui.canvas.Width(), 300);
    // The mask drops the alpha byte, so colour alone is compared.
    EXPECT_EQ(ui.canvas.pixels().pixel(150, 150) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(data.Recordset().AbsolutePosition(), 0); // left on the header row
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(DrawPortraitTest, TheWideCanvasEnablesTheMenuOnlyWhenItWasDisabled) {
    state.Parts_Big[22] = {1601, 380, 20, 380, 20, 180, 100, 0, 0, 0, 0, 0, 0};
    // Loading has to come before Draw, since a placed part without its picture ends the drawing
    // with an error.
    EXPECT_EQ(Load(), platform::kImagingOk);
    ui.menuEnabled = false;
    state.FigurePosMode = 2;
    Draw();
    EXPECT_TRUE(ui.calls.contains("EnableMenu 2"));
    EXPECT_EQ(ui.windowWidth, 575 * 15);
    EXPECT_EQ(ui.windowHeight, (395 + 27) * 15);
    ui.calls.clear();
    // The first Draw enabled the menu in the fake, so this one finds it enabled and leaves it
    // alone.
    Draw();
    EXPECT_FALSE(ui.calls.contains("EnableMenu 2"));
    EXPECT_FALSE(ui.calls.contains("DisableMenu"));
}

TEST_F(DrawPortraitTest, PlacesTheWindowUnderTheMainWindowsToolbars) {
    Draw();
    // 615 + 1500 + 450 = 2565 twips; the 420 of the second toolbar is left out because its flag is
    // false.
    EXPECT_EQ(windows.EditWindowTop, 41 * 15 + 1500 + 450);
    EXPECT_EQ(windows.EditWindowLeft, 3 * 15 + 300);
    EXPECT_EQ(ui.movedTo.top, windows.EditWindowTop);
    EXPECT_EQ(windows.CascadeTop, windows.EditWindowTop);
    EXPECT_EQ(windows.CascadeLeft, windows.EditWindowLeft);
}

// Fault mended: an error half-way leaves the canvas shown, the pointer normal and says why.
TEST_F(DrawPortraitTest, AnImagingErrorHalfWayIsShownAndLeavesTheCanvasVisible) {
    state.Parts_Big[13] = {1601, 120, 210, 120, 210, 60, 20, 0, 0, 0, 0, 0, 0}; // pictures never loaded
    Draw();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, frame::ImagingErrorMessage(platform::kImagingNoBitmap));
    EXPECT_TRUE(ui.canvasVisible);
    // A failed composition reaches neither the canvas nor the history.
    EXPECT_FALSE(ui.calls.contains("PushHistory"));
    EXPECT_FALSE(ui.calls.contains("SetCanvas"));
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
}

TEST_F(DrawPortraitTest, AnUnreadablePartsDatabaseIsShownAndLeavesTheCanvasVisible) {
    data.Close();
    Draw();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_FALSE(dialogs->shown()[0].text.isEmpty());
    EXPECT_TRUE(ui.canvasVisible);
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
}

TEST(EditWindowPlace, SitsUnderTheToolbarsShownAndInsideTheLeftEdge) {
    struct Case {
        frame::MainWindowGeometry main;
        int top;
        int left;
    };
    // The flag decides whether the fourth number counts: 615 + 450 = 1065 without it, 1485 with
    // it. In the last case 615 + 32000 + 450 = 33065 is above 32767 and is held there, while the
    // left edge, 32045, still fits.
    const Case cases[] = {
        {{0, 0, 450, 420, false}, 615 + 450, 45},
        {{0, 0, 450, 420, true}, 615 + 450 + 420, 45},
        {{1200, -300, 390, 0, true}, 615 + 1200 + 390, -255},
        {{32000, 32000, 450, 0, false}, 32767, 32045}, // far off the screen: held at the field's limit
    };
    for (const Case& test : cases) {
        const frame::EditWindowPlace place = frame::EditWindowPlaceFor(test.main);
        EXPECT_EQ(place.top, test.top);
        EXPECT_EQ(place.left, test.left);
    }
}

} // namespace
