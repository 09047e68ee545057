#pragma once

#include "frame/ui/PelmoraSession.h"
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace imaging {

// Parameter dialog for two whole numbers: a picture's new size (mode 0), a brightness range
// (mode 1) or a stamp picture's size (mode 2). In the size modes the two values can keep the
// proportions of the picture that `Imaging(session).ResizeSource` holds, which the caller sets first.
class Resize : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    enum Mode : int16_t { kPictureSize = 0, kIntensityRange = 1, kStampSize = 2 };

    // What OK confirmed: width and height, or low and high; `resample` is the lower check box
    // (resampling, or for a stamp its 8 bits).
    struct Values {
        int16_t value1 = 0;
        int16_t value2 = 0;
        bool resample = false;
    };

    Resize(frame::PelmoraSession& session, QWidget* owner);

    void InitTheForm(int16_t FormType);
    // Nothing when the dialog was cancelled.
    std::optional<Values> GetResults() const;

    void AspectRatioBox_Click();
    void OK_Click();
    void Cancel_Click();

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Value1Box = nullptr;
    QLabel* LblWMin = nullptr;
    QScrollBar* Value1Bar = nullptr;
    QLabel* LblWMax = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Value2Box = nullptr;
    QLabel* LblHMin = nullptr;
    QScrollBar* Value2Bar = nullptr;
    QLabel* LblHMax = nullptr;
    QCheckBox* AspectRatioBox = nullptr;
    QCheckBox* ResampleBox = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BarChanged(int index, int value);
    void BoxChanged(int index, const QString& text);
    void Couple(int from);
    // The other value for `value` of value `from` in the picture's proportions; -1 without a picture.
    int Proportional(int from, int value) const;
    void ShowValue(int index, int value);
    bool BoxValid(int index) const;

    bool ok_ = false;
    int16_t mode_ = kPictureSize;
    double width_ = 0, height_ = 0; // the picture's size
    int max2_ = 0;                  // value 2's maximum for this mode and picture
    std::array<QLineEdit*, 2> boxes_{};
    std::array<QScrollBar*, 2> bars_{};
    std::array<int, 2> lastAccepted_{};
};

} // namespace imaging
