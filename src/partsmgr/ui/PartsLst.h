#pragma once

#include "partsmgr/PartsDat1.h"
#include "partsmgr/PartsGrid.h"
#include "platform/data/DataFailures.h"
#include "platform/picture/Picture.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace platform {
class DataControl;
class ImageControl;
} // namespace platform

namespace partsmgr {

class PartsAdd;

// The parts list: the parts of one category as a grid of thumbnails, in the mode of LstMode
// (1 all parts of an additional parts file, 2 picking parts of it, 3 registered parts).
class PartsLst : public QWidget {
    Q_OBJECT
    PartsDat1& shared_;

public:
    // Loading: sets the window up for its mode and opens its database; the grid fills 10 ms later.
    PartsLst(PartsDat1& shared, PartsAdd& main);
    ~PartsLst() override;

    // The list's connection to its file (the additional parts file in modes 1 and 2).
    platform::DataControl& DPeople() { return *dpeople_; }
    bool IsOpen() const;
    // The blank picture of the file: the main picture of its first row.
    const platform::Picture& WhiteLead() const { return whiteLead_; }
    // The pictures of a part of the file, at its one-third-size or its full-size row, as shown:
    // an eyebrow or eye without its partner.
    bool ReadPart(int pictureId, int fileNo, bool fullSize, platform::Picture& main, platform::Picture& mask);

    const PartsGrid* grid() const { return grid_.get(); }
    platform::ImageControl& cell(int index) { return *L1[index]; }
    void Timer1_Timer();
    void L1_MouseUp(int index, int button);
    void menuLstPopUpBig_Click();
    void menuLstPopUpAdd_Click();
    void menuLstPopUpDel_Click();
    void PLstCancel_Click();
    void PLstClose_Click();
    void HSB_Change(int value);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddFile_Open();
    void ShowGrid();
    void LstData_Ctl2();
    void ShowDataFailure(const platform::DataError& error);

    PartsAdd& main_;
    int mode_;
    QLabel* PartsNameLbl;
    QLabel* DatabaseNum;
    QPushButton* PLstCancel;
    QPushButton* PLstClose;
    QWidget* Picture1;
    std::array<platform::ImageControl*, PartsGrid::kCells> L1{};
    QScrollBar* HSB;
    QMenu* menuLstPopUp;
    QAction* menuLstPopUpAdd;
    QAction* menuLstPopUpDel;
    QAction* LstSepa2;
    QAction* LstSepa3;
    std::unique_ptr<platform::DataControl> dpeople_;
    const platform::DataFailures data_{[this](const platform::DataError& error) { ShowDataFailure(error); }};
    std::unique_ptr<PartsGrid> grid_;
    platform::Picture whiteLead_;
    int MouseSelParts = 0;
    bool HSB_NoMove = false;
};

} // namespace partsmgr
