#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace imaging {

// Parameter dialog for one item of a list.
class GetFilter : public QDialog {
    Q_OBJECT
public:
    explicit GetFilter(QWidget* owner);

    // `Filters` holds the items separated by ";"; every piece is an item, empty ones too.
    void InitTheForm(const QString& Title, const QString& Filters);
    // The row confirmed; nothing when the dialog was cancelled.
    std::optional<int16_t> GetResults() const;

    void FilterBox_Click(int row);
    void FilterBox_DblClick(int row);
    void OK_Click();
    void Cancel_Click();

    QLabel* Label1 = nullptr;
    QListWidget* FilterBox = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

private:
    bool ok_ = false;
    int16_t chosen_ = 0;
};

} // namespace imaging
