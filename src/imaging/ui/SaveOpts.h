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
    // choose (the list is enabled and `nSaveIdx` becomes 0). `fMultipage` presets the TIFF box.
    void InitTheForm(int16_t& nSaveIdx, int16_t& fMultipage);
    // `nFormat` keeps its value for an empty row.
    void GetOptions(int16_t& fGo, int16_t& nSaveIdx, int16_t& nFormat, int16_t& nBitsToSave,
                    int16_t& nQFactor, int16_t& fMultipage, int16_t& fStamp) const;
    void GetStampOptions(int16_t& nWidth, int16_t& nHeight, int16_t& nBits) const;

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
    int16_t go_ = 0;
    int16_t chosenDepth_ = 0;
    int16_t multipage_ = 0;
    int16_t stampWidth_ = 0, stampHeight_ = 0, stampBits_ = 0;
};

// The whole protocol for a caller: the dialog loaded, set up, shown modal over the main window
// and read; the size dialog's source is `request.resizeSource` while it is up.
frame::SaveOptionsChoice AskSaveOptions(frame::PelmoraSession& session,
                                        const frame::SaveOptionsRequest& request);

} // namespace imaging
