// Portrait documents come from outside: any bytes of either document length must read
// without a crash and leave a state the program itself could have made.
#include "frame/document/PortraitFile.h"
#include "frame/state/LayerOrder.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    if (size == 0) {
        return 0;
    }
    // The first byte picks the length so both document forms are reached.
    const qsizetype length = (data[0] & 1) ? frame::kOldPortraitFileBytes : frame::kPortraitFileBytes;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    bytes = bytes.leftJustified(length, '\0', true);
    const QString path = dir.filePath("fuzz.kzt");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return 0;
        }
        file.write(bytes);
    }
    frame::PortraitState state;
    frame::DocumentState doc;
    frame::ResetLayerOrder(state);
    // Whatever the outcome, the state must hold only values the program produces.
    static_cast<void>(frame::ReadPortraitFile(state, doc, path));

    if (state.FigurePosMode < 0 || state.FigurePosMode > 3) {
        std::abort();
    }
    std::array<int16_t, frame::kCategoryCount> order{};
    std::copy(state.Layer_Order.begin() + 1, state.Layer_Order.end(), order.begin());
    std::sort(order.begin(), order.end());
    for (int i = 0; i < frame::kCategoryCount; ++i) {
        if (order[i] != i + 1) {
            std::abort(); // the drawing order must stay a permutation of the categories
        }
    }
    return 0;
}
