#pragma once

#include "platform/picture/ColorRes.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace imaging {

// Parameter dialog of the colour-resolution command: the new depth, the palette (8 bits or fewer)
// or the colour order (deeper), and the dithering. It opens with the depth `pictureBits` of the
// active picture selected; every option reports its own number.
class ColorRes : public QDialog {
    Q_OBJECT
public:
    ColorRes(QWidget* owner, int pictureBits);

    struct Values {
        int16_t bits = 0;
        int32_t palette = 0; // a palette kind, or for the deeper depths a colour order
        platform::DitherMethod dither = platform::kDitherNone;
    };

    // What the dialog shows now.
    int16_t GetBits() const;
    int32_t GetPalette() const;
    platform::DitherMethod GetDither() const;
    // What OK confirmed; nothing when the dialog was cancelled.
    std::optional<Values> GetResults() const;

    // Enables the choices that fit the selected depth.
    void Bits_Click(int index);
    void OK_Click();
    void Cancel_Click();

    QGroupBox* BPP = nullptr;
    QGroupBox* PalOpts = nullptr;
    QGroupBox* PalOpts1 = nullptr;
    QGroupBox* DithMethod = nullptr;
    QButtonGroup* Bits = nullptr;        // ids 1, 4, 8, 16, 24, 32
    QButtonGroup* PaletteKind = nullptr; // OptPalette 1, 2, 8, 64
    QButtonGroup* ColorOrder = nullptr;  // OptPalette 4, 0
    QButtonGroup* Dithering = nullptr;   // ids 0..7
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

private:
    void SetGroupEnabled(QButtonGroup* group, bool enabled);

    bool ok_ = false;
};

} // namespace imaging
