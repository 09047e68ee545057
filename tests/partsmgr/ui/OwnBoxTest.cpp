#include "partsmgr/PartsFixture.h"

#include "partsmgr/PartsGrid.h"
#include "partsmgr/ui/PartsAdd.h"
#include "partsmgr/ui/PartsBiG.h"
#include "partsmgr/ui/PartsLst.h"
#include "partsmgr/ui/PartsMng.h"
#include "platform/data/PictureCodec.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace partsmgrtest;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kPart = 0xFFC80000u;
constexpr QRgb kPartner = 0xFF00C800u;
// The part's box in its pictures; the partner lies left of it, outside the box.
const QRect kBox(16, 2, 8, 6);
const QRect kPartShape(18, 4, 4, 3);
const QRect kPartnerShape(6, 4, 4, 3);
const QSize kCanvas(30, 10);

QImage Canvas(QRgb background) {
    QImage image(kCanvas, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void Paint(QImage& image, const QRect& shape, QRgb colour) {
    for (int y = shape.top(); y <= shape.bottom(); ++y) {
        for (int x = shape.left(); x <= shape.right(); ++x) {
            image.setPixel(x, y, colour);
        }
    }
}

// Every row of the category gets pictures that hold the part in its box and a partner beside it.
void HoldBothOfThePair(std::vector<common::PeopleRow>& rows, int category) {
    QImage main = Canvas(0xFF000000u);
    Paint(main, kPartShape, kPart);
    Paint(main, kPartnerShape, kPartner);
    QImage mask = Canvas(kWhite);
    Paint(mask, kPartShape, 0xFF000000u);
    Paint(mask, kPartnerShape, 0xFF000000u);
    for (common::PeopleRow& row : rows) {
        if (row.PictureID == category) {
            row.photo_main = platform::EncodePicture(platform::Picture(main, 24));
            row.photo_mask = platform::EncodePicture(platform::Picture(mask, 24));
            row.X = static_cast<int16_t>(kBox.x());
            row.Y = static_cast<int16_t>(kBox.y());
            row.Width = static_cast<int16_t>(kBox.width());
            row.Height = static_cast<int16_t>(kBox.height());
        }
    }
}

// What the user sees: the part in its colours on white, at its place in the stored picture.
QImage Shown(bool withPartner) {
    QImage image = Canvas(kWhite);
    Paint(image, kPartShape, kPart);
    if (withPartner) {
        Paint(image, kPartnerShape, kPartner);
    }
    return image;
}

struct Case {
    int category;
    QImage expected;
};

class ShownPart : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const int category = GetParam().category;
        std::vector<common::PeopleRow> rows = Rows({{category, 1}, {category + 1, 1}});
        HoldBothOfThePair(rows, category);
        Build(dir.filePath(QStringLiteral("Zuruda.mdb")), rows);
        previous = platform::SetDialogService(std::make_unique<platform::ScriptedDialogService>());
        frame = std::make_unique<partsmgr::PartsMng>();
    }
    void TearDown() override {
        frame.reset();
        platform::SetDialogService(std::move(previous));
        QDir::setCurrent(old);
    }

    QTemporaryDir dir;
    QString old;
    std::unique_ptr<platform::DialogService> previous;
    std::unique_ptr<partsmgr::PartsMng> frame;
};

// The list's cell and the enlarged view of a right eye or eyebrow show the part alone at its
// place, no pixel of the partner stored beside it; other categories show their stored picture.
TEST_P(ShownPart, InTheListAndEnlarged) {
    partsmgr::PartsAdd& main = frame->main();
    main.ShowCategory(GetParam().category);
    partsmgr::PartsLst* list = main.list();
    ASSERT_NE(list, nullptr);
    list->Timer1_Timer();
    EXPECT_EQ(list->grid()->cell(0).shown.pixels(), GetParam().expected);

    list->L1_MouseUp(0, 1);
    list->menuLstPopUpBig_Click();
    ASSERT_NE(main.enlarged(), nullptr);
    EXPECT_EQ(main.enlarged()->view().Bitmap().pixels(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Categories, ShownPart,
                         ::testing::Values(Case{9, Shown(false)}, Case{11, Shown(false)},
                                           Case{13, Shown(true)}),
                         [](const auto& info) { return "Category" + std::to_string(info.param.category); });

} // namespace
