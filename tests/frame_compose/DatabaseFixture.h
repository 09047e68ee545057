/*
 * Gives each test a temporary program folder with two freshly written databases, a data control
 * open on the parts database and a reset layer order. Tests then change the shared members and
 * pass them to the code under test, directly or through Load. A derived SetUp has to call this one
 * before it uses doc.AppPath or data.
 */
#pragma once

#include "FakeCompositionUi.h"
#include "PartsFixture.h"
#include "common/PartsSchema.h"
#include "frame/LayerOrder.h"
#include "frame/LoadPartImages.h"
#include "frame/PartPictures.h"
#include "platform/data/DataControl.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder with the fixture parts database and user-image database, and the
// composition window's data control open on the parts database.
class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        doc.AppPath = folder.path();
        // The writers return an error text, so an empty string means success.
        ASSERT_EQ(WritePartsDatabase(PartsPath(), parts), QString());
        ASSERT_EQ(WritePhotoDatabase(folder.filePath(QStringLiteral("Photo.mdb")), UserImages()), QString());
        data.SetDatabaseName(PartsPath());
        data.SetRecordSource(QStringLiteral("SELECT * FROM people ORDER BY PictureID,FileNo,who_main"));
        data.Refresh();
        frame::ResetLayerOrder(state);
    }

    QString PartsPath() const { return folder.filePath(QStringLiteral("Zuruda.mdb")); }

    platform::ImagingError Load(const frame::PartTable* shownBefore = nullptr) {
        return frame::LoadPartImages(state, doc, pictures, data, ui, shownBefore);
    }

    std::vector<FixturePart> parts = StandardParts();
    // Removes the folder when destroyed; data is declared later and is therefore destroyed first.
    QTemporaryDir folder;
    frame::PortraitState state;
    frame::DocumentState doc;
    frame::PartPictures pictures;
    platform::DataControl data{common::PartsSchema()};
    FakeCompositionUi ui;
};
