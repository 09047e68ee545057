#pragma once

#include "PartsFixture.h"
#include "common/PartsSchema.h"
#include "frame/composition/LoadPartImages.h"
#include "frame/composition/PartPictures.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/LayerOrder.h"
#include "platform/data/DataControl.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A program folder with the fixture parts database and user-image database, and the
// composition window's data control open on the parts database. The databases are drawn
// and written once per suite; each test gets its own copy of the files.
class DatabaseFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        written = std::make_unique<QTemporaryDir>();
        writeError = written->isValid() ? QString() : QStringLiteral("no temporary folder");
        if (writeError.isEmpty()) {
            writeError = WritePartsDatabase(written->filePath(kParts), StandardParts());
        }
        if (writeError.isEmpty()) {
            writeError = WritePhotoDatabase(written->filePath(kPhoto), UserImages());
        }
    }
    static void TearDownTestSuite() { written.reset(); }

    void SetUp() override {
        ASSERT_EQ(writeError, QString());
        ASSERT_TRUE(folder.isValid());
        doc.AppPath = folder.path();
        for (const QString& name : {kParts, kPhoto}) {
            ASSERT_TRUE(QFile::copy(written->filePath(name), folder.filePath(name))) << name.toStdString();
        }
        data.SetDatabaseName(PartsPath());
        data.SetRecordSource(QStringLiteral("SELECT * FROM people ORDER BY PictureID,FileNo,who_main"));
        data.Refresh();
        frame::ResetLayerOrder(state);
        QObject::connect(&figure, &frame::FigurePositionSwitch::applied,
                         [this](int mode) { appliedModes.push_back(mode); });
    }

    QString PartsPath() const { return folder.filePath(kParts); }

    platform::ImagingError Load(const frame::PartTable* shownBefore = nullptr) {
        return frame::LoadPartImages(state, doc, pictures, data, figure, shownBefore);
    }

    static inline const QString kParts = QStringLiteral("Zuruda.mdb");
    static inline const QString kPhoto = QStringLiteral("Photo.mdb");
    static inline std::unique_ptr<QTemporaryDir> written;
    static inline QString writeError;
    std::vector<FixturePart> parts = StandardParts();
    QTemporaryDir folder;
    frame::PortraitState state;
    frame::DocumentState doc;
    frame::PartPictures pictures;
    platform::DataControl data{common::PartsSchema()};
    frame::FigurePositionSwitch figure;
    std::vector<int> appliedModes; // the display positions the loading applied, in order
};
