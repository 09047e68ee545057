/*
 * Keeps a document's text stamps in a side file named after the document. Reading parses each line
 * into the slot of the same number; writing formats the slots into one block of bytes and starts
 * on the file only when the whole block could be encoded. Reading a file that does not exist leads
 * into the writing path, so a read can create a file.
 */
#include "frame/document/StampFile.h"

#include "frame/document/FileMessages.h"
#include "frame/document/StampLine.h"
#include "platform/system/TextFile.h"

#include <QFileInfo>
#include <QStringList>

namespace frame {

QString StampFileName(const QString& documentName) {
    // The ending is kept: "a.sav" gives "a.sav.sac", while "a.SAV" gives "a.SAV.kzm".
    if (documentName.endsWith(QLatin1String(".sav"), Qt::CaseSensitive)) {
        return documentName + QStringLiteral(".sac");
    }
    return documentName + QStringLiteral(".kzm");
}

platform::FileResult ReadStampFile(PortraitState& state, const QString& name) {
    if (!QFileInfo::exists(name)) {
        return WriteEmptyStampFile(state, name);
    }
    const platform::Result<QStringList> lines = platform::ReadShiftJisLines(name);
    if (!lines.ok()) {
        return {CannotReadText(name, lines.Error())};
    }
    QStringList problems;
    // The list counts from 0 and the slots from 1: with three lines, slots 4 and 5 get the failure
    // for a missing line. The loop goes on after a failure, so one report names all bad lines.
    for (int slot = 1; slot <= kStampCount; ++slot) {
        const platform::Result<StampRecord> stamp = slot <= lines.Value().size()
                                                        ? ParseStampLine(lines.Value().at(slot - 1))
                                                        : platform::Failure{QStringLiteral("行がありません")};
        if (!stamp.ok()) {
            problems << QStringLiteral("%1 行目: %2").arg(slot).arg(stamp.Error());
        }
        state.Stamps[slot] = stamp.ValueOr(StampRecord{});
    }
    if (!problems.isEmpty()) {
        return {CannotReadText(name, problems.join(QStringLiteral("、")))};
    }
    return {};
}

platform::Result<QByteArray> EncodeStampFile(const PortraitState& state) {
    QStringList lines;
    for (int slot = 1; slot <= kStampCount; ++slot) {
        lines << FormatStampLine(state.Stamps[slot]);
    }
    return platform::EncodeShiftJisLines(lines);
}

platform::FileResult WriteStampFile(const PortraitState& state, const QString& name) {
    const platform::Result<QByteArray> bytes = EncodeStampFile(state);
    // An encoding failure becomes a failed result before the file is touched, and the check below
    // reports both kinds alike.
    const platform::FileResult written =
        bytes.ok() ? platform::WriteFileAtomically(name, bytes.Value()) : platform::FileResult{bytes.Error()};
    if (!written.ok()) {
        return {CannotWriteText(name, written.error), true};
    }
    return {};
}

platform::FileResult WriteEmptyStampFile(PortraitState& state, const QString& name) {
    for (int slot = 1; slot <= kStampCount; ++slot) {
        state.Stamps[slot].Shown = 0;
    }
    return WriteStampFile(state, name);
}

} // namespace frame
