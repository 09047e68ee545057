#pragma once

#include "frame/ui/PelmoraSession.h"
#include "frame/ui/SaveOptionsDialog.h"

#include <QDialog>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace platform {
class ImageControl;
}

namespace imaging {

// The save-options dialog: save type, sub-format, depth, JPEG quality, TIFF page and JFIF stamp
// picture, turned into the imaging layer's format code. `source` holds the picture being saved;
// the stamp size keeps its proportions.
class SaveOpts : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    SaveOpts(frame::PelmoraSession& session, QWidget* owner, const platform::ImageControl* source);

    // Row 0..7 to preselect with the list fixed, or frame::kChooseSaveFormat to let the user
    // choose (the list is enabled and starts at row 0). `multipage` presets the TIFF box.
    void InitTheForm(int16_t saveIndex, bool multipage);
    // The choice as the dialog shows it now.
    frame::SaveOptionsChoice Selection() const;
    // The row and the TIFF box as they are, and the selection once confirmed with OK.
    frame::SaveOptionsAnswer GetOptions() const;

    void Format_Click(int row);
    void OK_Click();
    void Cancel_Click();

    QLabel* Label1 = nullptr;
    QListWidget* Format = nullptr;
    QGroupBox* Frame2 = nullptr;
    QButtonGroup* Bit = nullptr; // ids are the depths
    QGroupBox* QfactorFrame = nullptr;
    QComboBox* PredefQ = nullptr;
    QLineEdit* CustomQBox = nullptr;
    QScrollBar* CustomQBar = nullptr;
    QCheckBox* MultipageCheck = nullptr;
    QLabel* FlavorsLabel = nullptr;
    QComboBox* Flavors = nullptr;
    QCheckBox* SaveStampCheck = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

private:
    void SelectDepth(int bits);
    void CustomQBar_Change(int value);
    void CustomQBox_Change(const QString& text);
    bool AskStampSize();

    const platform::ImageControl* source_;
    bool go_ = false;
    int16_t chosenDepth_ = 0;
    bool multipage_ = false;
    int16_t stampWidth_ = 0, stampHeight_ = 0, stampBits_ = 0;
};

// The whole protocol for a caller: the dialog loaded, set up, shown modal over the main window
// and read; the size dialog's source is `request.resizeSource` while it is up.
frame::SaveOptionsAnswer AskSaveOptions(frame::PelmoraSession& session,
                                        const frame::SaveOptionsRequest& request);

} // namespace imaging
