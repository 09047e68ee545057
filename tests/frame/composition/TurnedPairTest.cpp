#include "PartsFixture.h"
#include "common/Category.h"

#include "Designs.h"
#include "PartRows.h"
#include "ShippedDatabase.h"
#include "common/PartsSchema.h"
#include "common/PartsTable.h"
#include "frame/composition/Composition.h"
#include "frame/composition/LoadPartImages.h"
#include "frame/state/LayerOrder.h"
#include "platform/data/DataControl.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using frame::MainIndex;
using frame::MaskIndex;

// A few eye and eyebrow pairs drawn by the generator of the shipped parts, each with its left
// partner: the plain first ones and the widest (lashes, bushy brows).
std::vector<partsgen::CategoryDesigns> PairCatalog() {
    const auto pick = [](const std::vector<partsgen::PartDesign>& parts) {
        std::vector<partsgen::PartDesign> picked;
        for (const partsgen::PartDesign& part : parts) {
            if (part.fileNo == 1 || part.fileNo == 7) {
                picked.push_back(part);
            }
        }
        return picked;
    };
    const partsgen::PairDesigns brows = partsgen::Eyebrows();
    const partsgen::PairDesigns eyes = partsgen::Eyes();
    return {{9, pick(brows.right)}, {10, pick(brows.left)}, {11, pick(eyes.right)}, {12, pick(eyes.left)}};
}

// A program folder whose parts database holds those pairs, and a portrait loaded from it.
class TurnedPairTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Zuruda.mdb"));
        ASSERT_EQ(partsgen::WritePartsDatabase(path, partsgen::BuildRows(PairCatalog())), QString());
        data.SetDatabaseName(path);
        data.SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
        data.Refresh();
        doc.AppPath = folder.path();
        frame::ResetLayerOrder(state);
    }

    // Every pair member of part n from its own rows, as a reloaded portrait has them.
    void LoadPairs(int fileNo) {
        doc.NewLayout = true;
        for (int c = common::kRightBrowCategory; c <= common::kLeftEyeCategory; ++c) {
            state.Parts_Big[c].FileNo = static_cast<int16_t>(fileNo);
        }
        ASSERT_EQ(frame::LoadPartImages(state, doc, pictures, data, figure, nullptr), platform::kImagingOk);
    }

    // Part c alone on the white base, turned by `angle` and resized, from `from`.
    platform::Picture ComposeAlone(int c, const frame::PartPictures& from, int32_t angle) {
        frame::PortraitState alone = state;
        for (int other = 1; other <= frame::kCategoryCount; ++other) {
            if (other != c) {
                alone.Parts_Big[other].FileNo = 0;
            }
        }
        frame::PartRecord& part = alone.Parts_Big[c];
        part.Angle = angle;
        part.DeltaW = 14;
        part.DeltaH = 10;
        frame::BaseCanvas base{BasePicture()};
        const frame::CompositionResult result = frame::ComposePortrait(alone, from, base);
        EXPECT_EQ(result.error, platform::kImagingOk);
        return result.canvas;
    }

    QTemporaryDir folder;
    frame::PortraitState state;
    frame::DocumentState doc;
    frame::PartPictures pictures;
    platform::DataControl data{common::PartsSchema()};
    frame::FigurePositionSwitch figure;
};

// The pictures of part c with everything outside its box taken away.
frame::PartPictures OnlyTheBox(const frame::PartPictures& pictures, const frame::PartRecord& part, int c) {
    frame::PartPictures cut = pictures;
    const QRect box(part.StdX, part.StdY, part.Width, part.Height);
    for (const auto& [index, outside] :
         {std::pair{MaskIndex(c), qRgb(255, 255, 255)}, std::pair{MainIndex(c), qRgb(0, 0, 0)}}) {
        QImage image = cut.Part_Lead[index].pixels();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!box.contains(x, y)) {
                    image.setPixel(x, y, outside);
                }
            }
        }
        cut.Part_Lead[index] = platform::Picture(image, 24);
    }
    return cut;
}

int Ink(const platform::Picture& canvas) {
    int ink = 0;
    const QImage& pixels = canvas.pixels();
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            ink += qGray(pixels.pixel(x, y)) < 250 ? 1 : 0;
        }
    }
    return ink;
}

// An eye or eyebrow turned and then resized with the mouse shows nothing of its partner, whether
// its pictures are its own rows' or, for a left partner just chosen, its right part's; and no turn
// cuts it: it keeps the ink it has unturned at that size (smoothing only adds some).
TEST_F(TurnedPairTest, TurnedAndResizedPairPartsShowNoPartnerAndStayWhole) {
    for (const int fileNo : {1, 7}) {
        LoadPairs(fileNo);
        frame::PartPictures chosen = pictures;
        for (const int left : {10, 12}) {
            chosen.Part_Lead[MaskIndex(left)] = pictures.Part_Lead[MaskIndex(left - 1)];
            chosen.Part_Lead[MainIndex(left)] = pictures.Part_Lead[MainIndex(left - 1)];
        }
        for (const int c : {common::kRightBrowCategory, common::kLeftBrowCategory, common::kRightEyeCategory,
                            common::kLeftEyeCategory}) {
            for (const frame::PartPictures* from : {&pictures, &chosen}) {
                const int unturned = Ink(ComposeAlone(c, *from, 0));
                for (const int32_t angle : {3000, -3000, 9000, 18000}) {
                    SCOPED_TRACE(testing::Message() << "part " << fileNo << " category " << c << " angle "
                                                    << angle << (from == &chosen ? " chosen" : " reloaded"));
                    const platform::Picture turned = ComposeAlone(c, *from, angle);
                    EXPECT_EQ(turned.pixels(),
                              ComposeAlone(c, OnlyTheBox(*from, state.Parts_Big[c], c), angle).pixels());
                    EXPECT_GE(Ink(turned), unturned - unturned / 20);
                }
            }
        }
    }
}

} // namespace
