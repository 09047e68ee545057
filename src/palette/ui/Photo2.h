#pragma once

#include "common/PartsSchema.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/data/DataControl.h"
#include "platform/data/DataFailures.h"
#include "platform/picture/Picture.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class ImageControl;
}

namespace palette {

// The user-image registration dialog: browses the images of the user-image database, adds
// one from a main and a mask picture file, deletes one. Modal, owned by the main window.
class Photo2 : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    Photo2(frame::PelmoraSession& session, QWidget* owner);

    // Opens the user-image database; the first display follows 1 ms later (Timer1_Timer).
    void Form_Load();
    void Timer1_Timer();

    void Hsb_Change();
    void Command1_Click(); // "ｲﾒｰｼﾞ追加"
    void Command2_Click(); // "ｲﾒｰｼﾞ削除"
    void Command4_Click(); // "参照" beside the main picture
    void Command5_Click(); // "参照" beside the mask
    void Command6_Click(); // "OK": stores the image being added
    void Command7_Click(); // "キャンセル": drops it

    // The image number of the row shown or being added.
    const QString& ImageNumber() const { return Text5; }

    platform::ImageControl* Lead4 = nullptr; // main picture preview
    platform::ImageControl* Lead5 = nullptr; // mask preview
    QScrollBar* Hsb = nullptr;
    QLineEdit* Cwho_main = nullptr;
    QLineEdit* Cwho_mask = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    platform::DataControl Dpeople{common::PartsSchema()};

    // The main window's user-image button comes back whichever way the dialog closes.
    void done(int result) override;

private:
    void BuildPreviews();
    void BuildButtons();
    void BindPreview(const QString& field, platform::ImageControl* preview);
    void FitImagePreview(platform::ImageControl& preview);
    void ShowBlank(platform::ImageControl& preview);
    void SetPreviewsVisible(bool visible);
    void ShowImageRecord();
    void SetImageEditMode(int mode);
    // The image at scroll position `index`, as browsing shows it.
    void ShowImageAt(int index);
    QString SelectImageFile();
    void ChooseFile(QLineEdit& path, platform::ImageControl& preview);
    void RegisterImage();
    bool HasRows();
    void ShowMessage(const QString& text);

    QString Text5;
    platform::Picture blank_;
    const platform::DataFailures data_{
        [this](const platform::DataError& error) { ShowMessage(error.message()); }};
};

// The main window's user-image command: the registration dialog, modal over the main window.
void ShowUserImageDialog(frame::PelmoraSession& session);

} // namespace palette
