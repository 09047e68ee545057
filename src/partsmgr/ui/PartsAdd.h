#pragma once

#include "partsmgr/DriveList.h"
#include "partsmgr/PartsDat1.h"
#include "partsmgr/PartsRegistration.h"
#include "partsmgr/PartsSelection.h"
#include "partsmgr/ui/PartsBiG.h"
#include "partsmgr/ui/PartsLst.h"
#include "platform/data/DataFailures.h"
#include "platform/picture/Picture.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeView;

namespace platform {
class DataControl;
class ImageControl;
} // namespace platform

namespace partsmgr {

// The window the user works from: the choice of an additional parts file, the options, the
// selection strip, the category lists and the closing request.
class PartsAdd : public QMainWindow {
    Q_OBJECT
    PartsDat1& shared_;

public:
    // Loading: the controls are set up and the parts database is opened.
    PartsAdd(PartsDat1& shared, QWidget* parent = nullptr);
    ~PartsAdd() override;
    void RestoreAndRaise();

    // File choice and options.
    QString Text1Text() const;
    void SetText1(const QString& name);
    void Drive1_Change(int index);         // shows the chosen drive in the folder list
    void SetFolder(const QString& folder); // Dir1_Change
    void File1_Click(const QString& name);
    bool AdditionalFileAccepted() const;
    void SelBtnLbl_Click(int index);
    void SetOptionsEnabled(bool enabled);
    // Mode 1 list: the option buttons, "追加", "参照" and "閉じる".
    void SetFileCommandsEnabled(bool enabled);
    void PartsDsp_Click();
    void Added_Click();
    void ShowCategory(int category); // a category item of "ﾊﾟｰﾂ表示(&V)"
    void Cancel_Click();             // "閉じる" and "終了(&E)"

    // Registering.
    void AllParts_Register();
    void SelParts_Register();
    // False while parts are being registered: nothing may change the selection or close a window.
    bool CommandsAllowed() const { return !copying_; }
    // A request to end from outside (shutdown, logout): closes as Exit does; a registration
    // under way stops after the part in hand and the window closes once it has returned.
    // False when the window stays open.
    bool CloseOnRequest();

    // Selection strip.
    const PartsSelection& Selection() const { return selection_; }
    void AddToSelection(int pictureId, int fileNo);
    void EnterSelectedState(); // the picking list closed with parts selected
    void ClearBtn_Click();
    void HSB_Change(int value);
    void L1_MouseUp(int index, int button);
    void menuAddPopUpBig_Click();
    void menuAddPopUpDel_Click();
    platform::ImageControl& stripCell(int index) { return *L1[index]; }

    // The windows it opens.
    PartsLst* list() const { return lst_; }
    void ShowEnlarged(const platform::Picture& main, const platform::Picture& mask);
    void CloseEnlarged();
    PartsBiG* enlarged() const { return big_; }
    // The list's Form_Unload: gives back the controls the list held.
    void ListUnloaded(int mode);

    platform::DataControl& DPeople2() { return *dpeople2_; }

    const std::vector<DriveEntry>& Drives() const { return drives_; }
    // The folder whose subfolders the folder list shows.
    QString FolderListRoot() const;

    QAction* menuOView;
    QComboBox* Drive1;
    std::array<QRadioButton*, 2> SelBtn{};
    QPushButton* Added;
    QPushButton* PartsDsp;
    QPushButton* Cancel;
    QPushButton* ClearBtn;

signals:
    // Form_Unload has run; the frame ends the program.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpFileChoice();
    void FollowStartFolder(const QString& folder);
    void SetUpStrip();
    void SetUpMenus();
    void BaseFile_Open();
    void ShowDataFailure(const platform::DataError& error);
    void AddPartsFile_Clear();
    // Opens the list in that mode over a new one; false when its file could not be opened, which
    // the list has said, and the list is unloaded unshown.
    bool OpenList(int mode);
    void Data_Ctl();
    void ShowStripBlank();
    // Runs one registering with the busy window shown and events let run between parts and
    // while the database is busy.
    using RegistrationCopy = std::function<RegistrationOutcome(const std::function<bool()>&)>;
    RegistrationOutcome RunRegistration(const RegistrationCopy& copy);

    std::vector<DriveEntry> drives_;
    QTreeView* Dir1;
    QFileSystemModel* dirModel_;
    QLineEdit* Text1;
    QListWidget* File1;
    QComboBox* Combo1;
    QWidget* Picture1;
    std::array<platform::ImageControl*, PartsSelection::kCells> L1{};
    QScrollBar* HSB;
    QMenu* menuAddPopUp;
    std::unique_ptr<platform::DataControl> dpeople2_;
    const platform::DataFailures data_{[this](const platform::DataError& error) { ShowDataFailure(error); }};
    QPointer<PartsLst> lst_;
    QPointer<PartsBiG> big_;
    PartsSelection selection_;
    int MouseSelParts = 0;
    bool HSB_NoMove = false;
    bool copying_ = false;
    bool endRequested_ = false; // an end from outside waits for the registration to stop
};

} // namespace partsmgr
