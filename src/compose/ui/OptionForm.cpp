/*
 * Builds the options dialog in code, fills it from the session's settings and hands the choices
 * back when OK is clicked. The constructor only creates the controls, so Form_Load has to run
 * after it to set their state. The category boxes write their flags into choices_ from their
 * toggled handlers, while the display choice and the new-portrait box are read at OK. OptChanged
 * is 0 or -1 and decides whether OK has anything to store. Both buttons close the dialog, and
 * closing deletes it.
 */
#include "compose/ui/OptionForm.h"

#include "common/PartsTable.h"
#include "frame/ui/FileCommandMessages.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/TaskbarHint.h"
#include "platform/ui/TwipsPlace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

namespace compose {

namespace {

// Twips, turned into pixels when the dialog is built: at 15 twips to the pixel, 5205 by 5625
// becomes 347 by 375.
constexpr int kOptionFormWidthTwips = 5205;
constexpr int kOptionFormHeightTwips = 5625;
// Shared by both group boxes of the page; they start at 120 and so end at 4575 twips, within the
// 4935 of the tabs.
constexpr int kPageFrameWidthTwips = 4455;

// A category box of the parts-palette frame: its category and place in twips. The box is named
// after the category's key and bears its caption.
struct CategoryBoxLayout {
    common::Category category;
    int left;
    int top;
};

// The row order matters: BuildPage appends one box for each row, and Form_Load pairs box i with
// row i again. Places count from the group box, in columns 1320 twips apart and rows 360 apart.
// One row is enough for a pair of categories, because its box switches the partner's flag too.
const CategoryBoxLayout kCategoryBoxes[] = {
    {common::kContourCategory, 480, 1320},   {common::kHairstyleCategory, 480, 1680},
    {common::kFringeCategory, 480, 2040},    {common::kRightEyeCategory, 480, 2400},
    {common::kRightBrowCategory, 480, 2760}, {common::kEarsCategory, 1800, 1320},
    {common::kNoseCategory, 1800, 1680},     {common::kMouthCategory, 1800, 2040},
    {common::kGlassesCategory, 1800, 2400},  {common::kBeardCategory, 1800, 2760},
    {common::kMoleCategory, 3120, 1320},     {common::kWrinklesCategory, 3120, 1680},
    {common::kOptionCategory, 3120, 2040},   {common::kUserImageCategory, 3120, 2400},
};

// A box switches its category and that one's partner (0: none).
std::array<int, 2> SwitchedCategories(int category) {
    return {category, common::PairPartner(category)};
}

// A control named `name` at the size its content needs, at (left, top) in twips.
template <typename Control> Control* Place(Control* control, const QString& name, int left, int top) {
    control->setObjectName(name);
    return platform::PlaceAtTwips(control, left, top);
}

} // namespace

OptionForm::OptionForm(frame::PelmoraSession& session, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), session_(session) {
    setObjectName(QStringLiteral("OptionForm"));
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    // close() leads to deletion, so a pointer to the dialog must not be used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));
    setFixedSize(platform::TwipsToPixels(kOptionFormWidthTwips),
                 platform::TwipsToPixels(kOptionFormHeightTwips));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    tabs->setGeometry(platform::TwipsRect(120, 120, 4935, 4935));
    tabs->addTab(BuildPage(), QStringLiteral("ZurudaOption"));
    OKBTN = new QPushButton(QStringLiteral("OK"), this);
    OKBTN->setObjectName(QStringLiteral("OKBTN"));
    OKBTN->setGeometry(platform::TwipsRect(1200, 5160, 1215, 375));
    CANCELBTN = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    CANCELBTN->setObjectName(QStringLiteral("CANCELBTN"));
    CANCELBTN->setGeometry(platform::TwipsRect(2760, 5160, 1215, 375));
    connect(OKBTN, &QPushButton::clicked, this, &OptionForm::OKBTN_Click);
    connect(CANCELBTN, &QPushButton::clicked, this, &OptionForm::CancelBTN_Click);
    session_.Registry.Register(this);
}

// The page is created without a parent; addTab in the constructor takes it over. The two radio
// buttons share one group box as parent, which makes Qt treat them as exclusive: checking one
// unchecks the other.
QWidget* OptionForm::BuildPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Frame1_0"));
    auto* parts = new QGroupBox(QStringLiteral("ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ"), page);
    parts->setObjectName(QStringLiteral("ZurudaFrame"));
    parts->setGeometry(platform::TwipsRect(120, 240, kPageFrameWidthTwips, 3300));
    Place(new QLabel(QStringLiteral("*ﾊﾟｰﾂ表示方法"), parts), QStringLiteral("Label1"), 240, 300);
    Place(new QLabel(QStringLiteral("*重ねあわせ表示のとき表示するﾊﾟｰﾂ"), parts), QStringLiteral("Label2"),
          240, 1020);
    Option1 =
        Place(new QRadioButton(QStringLiteral("重ねあわせ"), parts), QStringLiteral("Option1"), 480, 600);
    Option2 =
        Place(new QRadioButton(QStringLiteral("単一ﾊﾟｰﾂ"), parts), QStringLiteral("Option2"), 1800, 600);
    connect(Option1, &QRadioButton::toggled, this, &OptionForm::MarkChanged);
    connect(Option2, &QRadioButton::toggled, this, &OptionForm::MarkChanged);
    for (const CategoryBoxLayout& layout : kCategoryBoxes) {
        const int c = layout.category;
        auto* box = Place(new QCheckBox(common::CategoryCaption(c), parts),
                          common::CategoryKey(c) + QStringLiteral("CK"), layout.left, layout.top);
        connect(box, &QCheckBox::toggled, this, [this, c](bool ticked) {
            MarkChanged();
            for (const int switched : SwitchedCategories(c)) {
                // A category without a partner yields 0 as its second entry; passing over it keeps
                // element 0 of the flags untouched.
                if (switched != 0) {
                    choices_.partFlags[switched] = ticked ? -1 : 0;
                }
            }
        });
        categoryBoxes_.append(box);
    }
    auto* face = new QGroupBox(QStringLiteral("似顔絵作成ｳｨﾝﾄﾞｳ"), page);
    face->setObjectName(QStringLiteral("DefoltFace"));
    face->setGeometry(platform::TwipsRect(120, 3720, kPageFrameWidthTwips, 735));
    DfltfaceCK = Place(new QCheckBox(QStringLiteral("新規作成時に似顔絵を表示する"), face),
                       QStringLiteral("DfltfaceCK"), 240, 300);
    connect(DfltfaceCK, &QCheckBox::toggled, this, &OptionForm::MarkChanged);
    return page;
}

QCheckBox* OptionForm::CategoryBox(const QString& name) const {
    for (QCheckBox* box : categoryBoxes_) {
        if (box->objectName() == name) {
            return box;
        }
    }
    return nullptr;
}

void OptionForm::Form_Load() {
    const frame::Options& options = session_.Settings();
    (options.OverlayMode != 0 ? Option1 : Option2)->setChecked(true);
    // Ticking runs the box's handler, which sets the flags of all its categories.
    for (int i = 0; i < categoryBoxes_.size(); ++i) {
        for (const int c : SwitchedCategories(kCategoryBoxes[i].category)) {
            // One flag of a pair at -1 is enough: with the category at 0 and its partner at -1 the
            // box is ticked, and choices_ then holds -1 for both.
            if (c != 0 && options.OverlayPartFlags[c] == -1) {
                categoryBoxes_.at(i)->setChecked(true);
            }
        }
    }
    // The palette reads these choices while it is open.
    const bool paletteClosed = !session_.Palette().SelectFormOpen;
    // A disabled box keeps its tick, and the flags gathered in choices_ still go out when OK
    // stores a change of the new-portrait box, which stays enabled.
    for (QCheckBox* box : categoryBoxes_) {
        box->setEnabled(paletteClosed);
    }
    Option1->setEnabled(paletteClosed);
    Option2->setEnabled(paletteClosed);
    // No control here edits this count; it is carried along so that StoreOptions receives it with
    // the other choices.
    choices_.stashText = QString::number(options.StashCount);
    DfltfaceCK->setChecked(options.DefaultFaceOption != 0);
    // The setChecked calls above run MarkChanged, so the button and the mark are reset only after
    // them. Reset earlier, OK would be enabled before the user had changed anything.
    OKBTN->setEnabled(false);
    OptChanged = 0;
    if (QWidget* owner = parentWidget()) {
        // Centres the dialog on the owner's frame: with that centre at (600, 400) and a dialog of
        // 347 by 375 pixels, rect().center() is (173, 187) and the dialog moves to (427, 213).
        move(owner->frameGeometry().center() - rect().center());
    }
}

// Runs at every toggle but acts on the first one only. Putting a choice back does not clear the
// mark, so OK still stores then.
void OptionForm::MarkChanged() {
    if (OptChanged == 0) {
        OptChanged = -1;
        OKBTN->setEnabled(true);
    }
}

void OptionForm::OKBTN_Click() {
    if (OptChanged == -1) {
        // The category flags are already in choices_ from the toggles; these two choices are added
        // just before storing.
        choices_.defaultFace = DfltfaceCK->isChecked() ? 1 : 0;
        choices_.overlay = Option1->isChecked();
        const platform::FileResult stored = session_.StoreOptions(choices_);
        if (!stored.ok()) {
            // The message is given this dialog, so it has to come before close(). The dialog
            // closes whether or not the store succeeded.
            frame::ShowFileError(this, stored.error, frame::kSaveErrorTitle);
        }
        OptChanged = 0;
    }
    close();
}

// Nothing needs undoing, since the toggles wrote only to choices_, which goes away with the
// dialog.
void OptionForm::CancelBTN_Click() {
    close();
}

} // namespace compose
