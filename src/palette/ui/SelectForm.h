#pragma once

#include "common/PartsSchema.h"
#include "common/RecordPosition.h"
#include "frame/ui/PelmoraSession.h"
#include "palette/PagerScroll.h"
#include "palette/SubCategoryJumps.h"
#include "palette/ThumbnailCompose.h"
#include "palette/ThumbnailPager.h"
#include "platform/data/DataControl.h"
#include "platform/data/DataFailures.h"

#include <QWidget>
#include <array>
#include <memory>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QScrollBar;
class QToolBar;
class QToolButton;

namespace frame {
class MainForm;
}
namespace platform {
class ImageControl;
}

namespace palette {

// The parts palette: five thumbnails of one category's parts over the parts database, paged
// with a scroll bar, with the category's choices (sub-categories, colour, side, user-image
// layer), an erase button and a category toolbar of its own. A click on a thumbnail puts the
// part into the portrait; a double click also closes the palette. One instance at a time,
// never re-targeted: another category means unloading it and loading a new one.
class SelectForm : public QWidget {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    SelectForm(frame::PelmoraSession& session, frame::MainForm* mainForm);

    // Opens the palette's database and places the window; the first load follows 1 ms after.
    // False when the database could not be opened (the user has been told).
    bool Form_Load();
    // Marks the thumbnails of the part in the portrait raised, the others flat.
    void MarkUsedThumbnails();

    // Handlers, also driven by tests.
    void L1_Click(int index);
    void L1_DblClick(int index);
    void Hsb_Change(int value);
    void Combo_Click(int entry);
    void Command1_Click();
    void OP1_Click(int index);
    void OP2_Click(int index);
    void OP3_Click(int index);
    void OP4_Click(int index);
    void Picture2_Click();
    void Toolbar1_ButtonClick(QAction* button);

    platform::ImageControl* Thumbnail(int index) const { return L1[static_cast<size_t>(index)]; }
    QScrollBar* ScrollBar() const { return HSB; }
    const ThumbnailPager* Pager() const { return pager_.get(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildCategoryToolbar();
    void BuildChoiceButtons();
    void Timer1_Timer();
    void Timer2_Timer();
    void L1_MouseMove(int index);
    void ShowPage(const ScrollPosition& position);
    void DispThumbnails(PageStep step);
    void ShowUserLayerButtons();
    void ChooseColor(int variant);
    void ShowDataFailure(const platform::DataError& error);

    frame::MainForm* mainForm_;
    platform::DataControl DPeople{common::PartsSchema()};
    const platform::DataFailures data_{[this](const platform::DataError& error) { ShowDataFailure(error); }};
    common::RecordPosition tracking_;
    std::unique_ptr<ThumbnailPager> pager_;
    std::unique_ptr<SubCategoryJumps> jumps_;
    ScrollPosition scroll_;
    ThumbnailRow row_;
    platform::Picture WhiteLead; // the blank base picture
    int CategoryCode = 0;        // the category and rows per part this palette was opened for
    int RecsPerPart = 0;
    int Disp_Mode = 0;
    int Color_Mode = 0;
    int P_LR = 0;
    bool HSB_NoMove = false;
    bool unloaded_ = false;

    std::array<platform::ImageControl*, kSlotCount> L1{};
    QWidget* Picture1 = nullptr;
    QScrollBar* HSB = nullptr;
    QToolButton* Picture2 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QAbstractButton* Command1 = nullptr;
    QComboBox* Combo = nullptr; // Combo1 for backgrounds, Combo2 for bodies
    QLabel* Label = nullptr;
    std::array<QAbstractButton*, 3> OP1{};
    std::array<QAbstractButton*, 3> OP2{};
    std::array<QAbstractButton*, 3> OP3{};
    std::array<QAbstractButton*, 2> OP4{};
};

} // namespace palette
