/*
 * Drives the print window through its click handlers, from the choice of picture and layout to the
 * finished PDF. Each test sets up a document window and the layouts first and opens the print
 * window after that, since loading it picks up both. An environment variable steers the output
 * into a file in the test folder, so a sheet can be checked by its existence or by rendering it
 * and counting the copies. Messages are read back from the scripted dialog service instead of
 * appearing on screen.
 */
#include "printing/ui/ImagePrt.h"
#include "PrintingFixture.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/FileErrorText.h"
#include "platform/ui/ImageControl.h"
#include "printing/ui/PrintTarget.h"
#include "support/ArrangedModel.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace printing {
namespace {

// A red picture with a white band at the top, so turns can be seen.
platform::Picture TestPicture(int width, int height) {
    QImage pixels(width, height, QImage::Format_RGB32);
    pixels.fill(qRgb(255, 0, 0));
    // Only row 0 is white, so a half turn, which leaves the size as it was, still shows in the
    // pixels: the band moves to the bottom.
    for (int x = 0; x < width; ++x) {
        pixels.setPixel(x, 0, qRgb(255, 255, 255));
    }
    return platform::Picture(pixels, 24);
}

// A document window as the print window finds it: its picture in a control named Lead_view.
std::unique_ptr<QWidget> DocumentWindow(frame::WindowRegistry& registry, const QString& formName,
                                        const platform::Picture& picture) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(formName);
    auto* view = new platform::ImageControl(window.get());
    view->setObjectName(QStringLiteral("Lead_view"));
    view->SetBitmap(picture);
    // The registry gets a bare pointer and the caller owns the window. Keep the returned pointer
    // in a variable for as long as the print window may look for it.
    registry.Register(window.get());
    return window;
}

// Separate red regions in a rendered page: each printed copy is one.
int CountRedBlobs(const QImage& page) {
    // One bit per pixel marks what already belongs to a counted region. A new QImage has undefined
    // contents, so it must be cleared before the first lookup.
    QImage seen(page.size(), QImage::Format_Mono);
    seen.fill(0);
    int blobs = 0;
    const auto isRed = [&](int x, int y) {
        const QRgb c = page.pixel(x, y);
        // Limits instead of pure red, so that pixels slightly blended by rendering still belong to
        // their copy.
        return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
    };
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!isRed(x, y) || seen.pixelIndex(x, y)) {
                continue;
            }
            ++blobs;
            std::vector<QPoint> stack{{x, y}};
            // A pixel is marked when it is pushed, not when it is popped, so it enters the stack
            // once. Only the four side neighbours are followed: regions that touch at a corner
            // count as two.
            seen.setPixel(x, y, 1);
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (page.rect().contains(n) && !seen.pixelIndex(n.x(), n.y()) && isRed(n.x(), n.y())) {
                        seen.setPixel(n.x(), n.y(), 1);
                        stack.push_back(n);
                    }
                }
            }
        }
    }
    return blobs;
}

class ImagePrtTest : public PrintingFixture {
protected:
    void SetUp() override {
        PrintingFixture::SetUp();
        pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        // Set before any window opens, so a plain PicPrint_Click writes to this path. Tests that
        // need another target override the variable for their own scope.
        qputenv(kPrintToPdfVariable, pdf.toLocal8Bit());
        // "Card" has margins of 10, no fixed size, gaps of 5 and 3 rows of 2 columns. "Two" has 1
        // row of 2 columns, so its two counts can be told apart.
        WriteLayouts({{"Card", "10", "10", "0", "0", "5", "5", "3", "2"}, Layout("Two", 1, 2)});
    }
    void TearDown() override {
        // The environment belongs to the whole process: left set, the path would reach the tests
        // that run later.
        qunsetenv(kPrintToPdfVariable);
        PrintingFixture::TearDown();
    }
    // The source must be in the session before Form_Load, which takes the picture over. With 2 it
    // is the active document window's picture, with 1 the composition in the edit window.
    void Open(int16_t printSource) {
        Arrange(session).Documents.PrintSource = printSource;
        window = std::make_unique<ImagePrt>(session, nullptr);
        window->Form_Load();
    }

    QString pdf;
    std::unique_ptr<ImagePrt> window;
};

TEST_F(ImagePrtTest, OpensWithTheFirstLayoutAndTheActiveImage) {
    const auto image = DocumentWindow(session.Registry, QStringLiteral("Viewer"), TestPicture(40, 30));
    session.SetActiveDocumentWindow(image.get());
    Open(2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("似顔絵の印刷"));
    EXPECT_EQ(window->Lead1->Bitmap().pixels(), TestPicture(40, 30).pixels());
    EXPECT_EQ(window->PrintType->count(), 2);
    EXPECT_EQ(window->PrintType->currentText(), QStringLiteral("Card"));
    EXPECT_EQ(window->Boxes.Texts(), (LayoutTexts{"10", "10", "0", "0", "5", "5", "3", "2"}));
    EXPECT_TRUE(window->cancelbt->isHidden());
    window->grab().save(QStringLiteral(PRINTING_ARTEFACT_DIR "/print-window.png"));

    window->PrintType_Click(9); // past the end: the last layout
    EXPECT_EQ(window->PrintType->currentText(), QStringLiteral("Two"));
    // block[1] is the column count. block[0], the row count, would be 1 for this layout.
    EXPECT_EQ(window->Boxes.block[1]->text(), QStringLiteral("2"));
}

TEST_F(ImagePrtTest, WithoutLayoutsTheBoxesAreEmpty) {
    WriteLayouts({});
    Open(2); // no image window: no picture either
    EXPECT_EQ(window->PrintType->count(), 0);
    EXPECT_TRUE(window->Boxes.Texts()[0].isEmpty());
    EXPECT_FALSE(window->Lead1->HasBitmap());
}

TEST_F(ImagePrtTest, TheCompositionPrintsWithItsShownStampsBurntIn) {
    QImage white(120, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    // No window is made active here: source 1 finds the composition by the form name of its
    // window.
    const auto edit = DocumentWindow(session.Registry, frame::kEditFormName, platform::Picture(white, 24));
    frame::StampRecord& stamp = Arrange(session).Portrait.Stamps[2];
    stamp.Text = QStringLiteral("似顔絵");
    stamp.Shown = -1;
    stamp.TextLeft = 10;
    stamp.TextTop = 10;
    stamp.TextWidth = 60;
    stamp.TextHeight = 30;
    // A copy taken before the window opens, because burning the stamps happens while it loads.
    const frame::PortraitState before = session.Portrait();
    Open(1);
    EXPECT_NE(window->Lead1->Bitmap().pixels(), white); // stamped copy
    // Drawn with the design font at 12 points, which the portrait's stamp does not take.
    EXPECT_EQ(session.Portrait().Stamps, before.Stamps);
    const auto* canvas = edit->findChild<platform::ImageControl*>(QStringLiteral("Lead_view"));
    EXPECT_EQ(canvas->Bitmap().pixels(), white); // the canvas keeps its stamps out of its pixels
}

TEST_F(ImagePrtTest, QuarterTurnsTurnOnlyThePrintedPicture) {
    const auto image = DocumentWindow(session.Registry, QStringLiteral("Viewer"), TestPicture(40, 30));
    session.SetActiveDocumentWindow(image.get());
    Open(2);
    // The first turn swaps the sides, 40 x 30 to 30 x 40. The second completes a half turn, which
    // equals mirroring both ways, and the document's own picture stays 40 wide throughout.
    window->PicRotate_Click();
    EXPECT_EQ(window->Lead1->BitmapWidth(), 30);
    window->PicRotate_Click();
    EXPECT_EQ(window->Lead1->Bitmap().pixels(), TestPicture(40, 30).pixels().mirrored(true, true));
    EXPECT_EQ(image->findChild<platform::ImageControl*>()->BitmapWidth(), 40);
}

TEST_F(ImagePrtTest, ABadBoxStopsPrintAndPreview) {
    const auto image = DocumentWindow(session.Registry, QStringLiteral("Viewer"), TestPicture(40, 30));
    session.SetActiveDocumentWindow(image.get());
    Open(2);
    // Not a number, so the layout fails its check. Print and preview each report it on their own,
    // hence two equal messages, and no file is begun.
    window->Boxes.Gap[1]->setText("x");
    window->PicPrint_Click();
    window->preview_Click();
    EXPECT_EQ(Messages(), QStringList(2, QStringLiteral("値が不正です。正しい値(0～999)を設定して下さい。")));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ImagePrtTest, PrinterSetUpGoesThroughTheDialogService) {
    Open(2);
    window->PrinterProp_Click();
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().kind, QStringLiteral("printer"));
}

TEST_F(ImagePrtTest, PrintsRowsTimesColumnsPicturesOnOnePage) {
    const auto image = DocumentWindow(session.Registry, QStringLiteral("Viewer"), TestPicture(575, 395));
    session.SetActiveDocumentWindow(image.get());
    Open(2);
    // Returns only when the print is over, so the file and the idle state can be checked right
    // after it.
    window->PicPrint_Click();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(window->IsPrinting());
    EXPECT_FALSE(window->Command1->isHidden());
    EXPECT_TRUE(window->cancelbt->isHidden());

    // Checked after the assertions on the file and the buttons, so those still count on a machine
    // without the tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    const QString pagePrefix = folder.filePath(QStringLiteral("page"));
    // -singlefile leaves the page number out of the name, which makes the result exactly the
    // prefix plus ".png". At 30 dpi the 5 mm gaps are about 6 pixels wide, enough to part the
    // copies.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, pagePrefix}),
              0);
    const QImage page(pagePrefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(CountRedBlobs(page), 6); // 3 rows of 2 columns, the gaps keep them apart
    page.save(QStringLiteral(PRINTING_ARTEFACT_DIR "/printed-sheet.png"));
}

// Without a printer each print chooses its file afresh and tells where the sheet went: once the
// Documents folder is gone, the sheet goes to the home folder.
TEST_F(ImagePrtTest, WithoutAPrinterEachPrintChoosesItsFileAfresh) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    const QDir home(folder.filePath(QStringLiteral("home")));
    ASSERT_TRUE(home.mkpath(QStringLiteral("Documents")));
    // Takes away the path SetUp chose and moves the home folder into the test folder, so the
    // default file never lands in the real one.
    const EnvironmentScope environment(
        {{kPrintToPdfVariable, {}},
         {"HOME", home.path()},
         {"XDG_CONFIG_HOME", home.filePath(".config")}}); // no folder names of its own
    const auto image = DocumentWindow(session.Registry, QStringLiteral("Viewer"), TestPicture(40, 30));
    session.SetActiveDocumentWindow(image.get());
    Open(2);
    // The first pass finds Documents and prints there. Its last step removes the folder, so the
    // second pass has to fall back to the home folder, where removing the missing folder again
    // still succeeds.
    for (const QString& sheet :
         {home.filePath("Documents/Pelmora-print.pdf"), home.filePath("Pelmora-print.pdf")}) {
        dialogs->ClearShown();
        window->PicPrint_Click();
        EXPECT_EQ(Messages(),
                  QStringList{QStringLiteral("プリンタがないため、PDF ファイルに印刷しました。\n") + sheet});
        EXPECT_TRUE(QFile::exists(sheet)) << sheet.toStdString();
        ASSERT_TRUE(QDir(home.filePath("Documents")).removeRecursively());
    }
}

// A print whose file cannot be written says why, as the file system tells it.
TEST_F(ImagePrtTest, APrintThatCannotStartSaysWhy) {
    // The folder "gone" is never created, so opening the file fails for a reason known in advance.
    const QString sheet = folder.filePath(QStringLiteral("gone/sheet.pdf"));
    const EnvironmentScope environment({{kPrintToPdfVariable, sheet}});
    const auto image = DocumentWindow(session.Registry, QStringLiteral("Viewer"), TestPicture(40, 30));
    session.SetActiveDocumentWindow(image.get());
    Open(2);
    window->PicPrint_Click();
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("印刷を開始できません。\n%1 に書き込めません: %2")
                              .arg(sheet, platform::FileProblemText(platform::FileProblem::FolderNotFound))});
    EXPECT_FALSE(window->IsPrinting());
}

TEST_F(ImagePrtTest, CancelLeavesNothingPrintedAndReturnsToIdle) {
    const auto image = DocumentWindow(session.Registry, QStringLiteral("Viewer"), TestPicture(100, 100));
    session.SetActiveDocumentWindow(image.get());
    Open(2);
    bool sawPrinting = false;
    // PicPrint_Click blocks until the print ends, so the cancel has to come from the event loop.
    // The timer fires once the print processes events; if it never did, sawPrinting would stay
    // false. The state is recorded before the click, because cancelling changes it.
    QTimer::singleShot(0, window.get(), [&] {
        sawPrinting = window->IsPrinting() && !window->cancelbt->isHidden() && !window->PicPrint->isEnabled();
        window->cancelbt->click();
    });
    window->PicPrint_Click();
    EXPECT_TRUE(sawPrinting);
    EXPECT_FALSE(QFile::exists(pdf));
    // Cancelling is the user's own choice, so it is not reported as a failure.
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(window->IsPrinting());
    EXPECT_TRUE(window->PicPrint->isEnabled());
    EXPECT_TRUE(window->cancelbt->isHidden());
}

// No document window is registered, so the print window opens without a picture. Printing then
// ends in one message and leaves no file behind.
TEST_F(ImagePrtTest, APictureWithoutPixelsIsAFailureMessage) {
    Open(2);
    window->PicPrint_Click();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Pelmora"));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace printing
