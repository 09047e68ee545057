#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace imaging {

// Parameter dialog for one whole number, typed or set with a scroll bar.
class GetValue : public QDialog {
    Q_OBJECT
public:
    explicit GetValue(QWidget* owner);

    // What OK confirmed: the number, and whether the picture may grow (the check box, where shown).
    struct Values {
        int32_t amount = 0;
        bool resizeHorz = false;
    };

    void InitTheForm(const QString& Title, const QString& UnitType, int16_t UnitMax, int16_t UnitMin,
                     int16_t UnitInit, int16_t LargeStep, int16_t SmallStep, int16_t ResizeHorz);
    // Nothing when the dialog was cancelled.
    std::optional<Values> GetResults() const;

    void OK_Click();
    void Cancel_Click();

    QLabel* GetValueType = nullptr;
    QLineEdit* GetValueBox = nullptr;
    QLabel* LblMin = nullptr;
    QScrollBar* GetValueBar = nullptr;
    QLabel* LblMax = nullptr;
    QCheckBox* Resize_Horz = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GetValueBar_Change(int value);
    void GetValueBox_Change(const QString& text);
    void ShowAcceptedValue();

    std::optional<int32_t> amount_; // once confirmed
    int lastAccepted_ = 0;
};

} // namespace imaging
