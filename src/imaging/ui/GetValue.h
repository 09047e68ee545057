#pragma once

#include <QDialog>
#include <cstdint>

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

    void InitTheForm(const QString& Title, const QString& UnitType, int16_t UnitMax, int16_t UnitMin,
                     int16_t UnitInit, int16_t LargeStep, int16_t SmallStep, int16_t ResizeHorz);
    int16_t UserResult() const { return result_; }
    int32_t GetAmount() const { return amount_; }
    int16_t GetResizeHorz() const;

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

    int16_t result_ = 0;
    int32_t amount_ = 0;
    int lastAccepted_ = 0;
};

} // namespace imaging
