/*
 * Shows a list of texts and reports the number of the row confirmed. InitTheForm has to run before
 * the dialog is shown, as it fills the list, clears an earlier confirmation and selects the first
 * row. Moving through the list updates the chosen row, and OK or a double click confirms it.
 */
#include "imaging/ui/GetFilter.h"

#include "imaging/ui/ModalDialog.h"
#include "platform/system/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace imaging {

GetFilter::GetFilter(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("GetFilter"));
    setWindowTitle(QStringLiteral("汎用ﾌｨﾙﾀｰﾀﾞｲｱﾛｸﾞ"));
    SetDialogFrame(*this, 5820, 2295);

    Label1 = new QLabel(QStringLiteral("ﾌｨﾙﾀｰﾀｲﾌﾟ(&T)"), this);
    Label1->setGeometry(platform::TwipsRect(180, 240, 2550, 270));
    FilterBox = new QListWidget(this);
    FilterBox->setSelectionMode(QAbstractItemView::SingleSelection);
    FilterBox->setGeometry(platform::TwipsRect(195, 600, 4035, 1500));
    Label1->setBuddy(FilterBox);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setDefault(true);
    OK->setGeometry(platform::TwipsRect(4425, 195, 1200, 375));
    Cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Cancel->setGeometry(platform::TwipsRect(4425, 630, 1200, 375));

    connect(FilterBox, &QListWidget::currentRowChanged, this, &GetFilter::FilterBox_Click);
    // The signal hands over the item, while the handler works with row numbers, so the row is
    // looked up here.
    connect(FilterBox, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { FilterBox_DblClick(FilterBox->row(item)); });
    connect(OK, &QPushButton::clicked, this, &GetFilter::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &GetFilter::Cancel_Click);
}

void GetFilter::InitTheForm(const QString& Title, const QString& Filters) {
    setWindowTitle(Title);
    ok_ = false;
    FilterBox->clear();
    // Splitting yields at least one piece, so row 0 exists for the selection below. "A;B" gives
    // rows 0 and 1.
    FilterBox->addItems(Filters.split(QLatin1Char(';')));
    chosen_ = 0;
    FilterBox->setCurrentRow(0);
    CenterOnScreen(*this);
}

void GetFilter::FilterBox_Click(int row) {
    // A row of -1 means that no row is current; the last valid row is then kept.
    if (row >= 0) {
        chosen_ = static_cast<int16_t>(row);
    }
}

void GetFilter::FilterBox_DblClick(int row) {
    FilterBox->setCurrentRow(row);
    OK_Click();
}

std::optional<int16_t> GetFilter::GetResults() const {
    return ok_ ? std::optional(chosen_) : std::nullopt;
}

void GetFilter::OK_Click() {
    ok_ = true;
    // Reads the current row once more, so the result matches the list at the moment of confirming.
    FilterBox_Click(FilterBox->currentRow());
    accept();
}

void GetFilter::Cancel_Click() {
    reject();
}

} // namespace imaging
