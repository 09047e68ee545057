/*
 * Holds a fresh portrait state, the part pictures and a base canvas for each test, and composes
 * them in memory. A test places parts, adjusts the records it gets back and then calls Compose.
 * Those records are references into the state's big table, so the changes reach the composition
 * without a further call.
 */
#pragma once

#include "PartsFixture.h"
#include "common/Category.h"
#include "frame/composition/Composition.h"
#include "frame/state/LayerOrder.h"

#include <gtest/gtest.h>
#include <initializer_list>

// A portrait built from the fixture parts in memory, composed without a window.
class CompositionFixture : public ::testing::Test {
public:
    void SetUp() override { frame::ResetLayerOrder(state); }

    frame::PartRecord& Place(int c, int fileNo = 1601) {
        PlacePart(state, pictures, PartOf(parts, c, fileNo));
        return state.Parts_Big[c];
    }
    void PlaceAll(std::initializer_list<int> categories) {
        for (int c : categories) {
            Place(c);
        }
    }
    void PlaceFace() { PlaceAll({3, 6, 7, 9, 10, 11, 12, 13, 14, 19}); }
    frame::PartRecord& PlaceUserImage(int fileNo) {
        // File numbers of user images count from 1, so 3 takes UserImages()[2].
        PlacePart(state, pictures, UserImages().at(fileNo - 1));
        return state.Parts_Big[common::kUserImageCategory];
    }

    platform::Picture Compose() {
        frame::CompositionResult result = frame::ComposePortrait(state, pictures, base);
        EXPECT_EQ(result.error, platform::kImagingOk);
        wide = result.wide;
        return result.canvas;
    }

    static QRgb At(const platform::Picture& canvas, int x, int y) {
        // Masks off the alpha, so colours compare by red, green and blue alone.
        return canvas.pixels().pixel(x, y) & 0xFFFFFFu;
    }
    QRgb ColourOf(int c, int fileNo = 1601) const {
        return PartOf(parts, c, fileNo).colour.rgb() & 0xFFFFFFu;
    }
    static constexpr QRgb kWhite = 0xFFFFFFu;

    std::vector<FixturePart> parts = StandardParts();
    frame::PortraitState state;
    frame::PartPictures pictures;
    frame::BaseCanvas base{BasePicture()};
    bool wide = false;
};
