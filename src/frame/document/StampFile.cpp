#include "frame/document/StampFile.h"

#include "frame/document/FileMessages.h"
#include "frame/document/StampLine.h"
#include "platform/system/TextFile.h"

#include <QFileInfo>
#include <QStringList>

namespace frame {

QString StampFileName(const QString& documentName) {
    if (documentName.endsWith(QLatin1String(".sav"), Qt::CaseSensitive)) {
        return documentName + QStringLiteral(".sac");
    }
    return documentName + QStringLiteral(".kzm");
}

platform::FileResult ReadStampFile(PortraitState& state, const QString& name) {
    if (!QFileInfo::exists(name)) {
        return WriteEmptyStampFile(state, name);
    }
    QString reason;
    const std::optional<QStringList> lines = platform::ReadShiftJisLines(name, &reason);
    if (!lines) {
        return {CannotReadText(name, reason)};
    }
    QStringList problems;
    for (int slot = 1; slot <= kStampCount; ++slot) {
        QString error = QStringLiteral("行がありません");
        std::optional<StampRecord> stamp;
        if (slot <= lines->size()) {
            stamp = ParseStampLine(lines->at(slot - 1), &error);
        }
        if (!stamp) {
            problems << QStringLiteral("%1 行目: %2").arg(slot).arg(error);
        }
        state.Stamps[slot] = stamp.value_or(StampRecord{});
    }
    if (!problems.isEmpty()) {
        return {CannotReadText(name, problems.join(QStringLiteral("、")))};
    }
    return {};
}

platform::FileResult WriteStampFile(const PortraitState& state, const QString& name) {
    QStringList lines;
    for (int slot = 1; slot <= kStampCount; ++slot) {
        lines << FormatStampLine(state.Stamps[slot]);
    }
    if (const platform::FileResult written = platform::WriteShiftJisLines(name, lines); !written.ok()) {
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
