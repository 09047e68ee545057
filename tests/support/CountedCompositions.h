#pragma once

#include "common/DataFiles.h"
#include "common/PartsSchema.h"
#include "common/PeopleRow.h"
#include "frame/session/SessionModel.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"

#include <QObject>
#include <QString>

// The session's composition opened on a program folder whose parts database holds the blank base
// alone, for the window tests: every composition the windows ask for begins and is counted, and
// draws the parts the test arranged with their pictures. Declare it after the session.
class CountedCompositions : public QObject {
public:
    CountedCompositions(frame::SessionModel& session, const QString& folder) {
        platform::Picture base;
        common::PeopleRow header;
        if (base.CreateBlank(300, 300, 24) == platform::kImagingOk &&
            base.Fill(qRgb(255, 255, 255)) == platform::kImagingOk) {
            header.photo_main = platform::EncodePicture(base);
        }
        platform::DatabaseBuilder builder(common::PartsDatabasePath(folder), common::PartsSchema());
        builder.AddRow(header.Values());
        if (builder.Commit().ok()) {
            session.Composition().Open(folder);
        }
        connect(&session.Composition(), &frame::Composer::compositionStarted, this, [this] { ++count_; });
    }

    int Count() const { return count_; }

private:
    int count_ = 0;
};
