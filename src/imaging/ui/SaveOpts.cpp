/*
 * Asks for file format, bit depth, JPEG quality, page appending and a stamp picture before a
 * picture is saved. AskSaveOptions runs the whole exchange: it publishes the source picture,
 * builds the dialog, calls InitTheForm, shows it and collects GetOptions before the dialog is
 * destroyed. Format_Click is the centre, since the list row decides which controls are enabled and
 * what they start with. OK_Click checks the quality and, where a stamp is wanted, has AskStampSize
 * open Resize on top; only then is go_ set, and without it GetOptions gives no choice.
 */
#include "imaging/ui/SaveOpts.h"

#include "frame/ui/MainForm.h"
#include "frame/ui/WindowRegistry.h"
#include "imaging/NumberText.h"
#include "imaging/ui/ImagingState.h"
#include "imaging/ui/ModalDialog.h"
#include "imaging/ui/Resize.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/system/Twips.h"
#include "platform/ui/DesignFrame.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace imaging {

namespace {

constexpr int kRows = 8;
constexpr int kJfifRow = 2, kJtifRow = 3, kTifRow = 4;
constexpr int kMinQuality = 2, kMaxQuality = 255, kStartQuality = 20;

// The bit count is also the button's id in the group, so ids and depths are the same number.
struct DepthOption {
    int bits;
    const char* caption;
    int left, top, width;
};
constexpr DepthOption kDepths[] = {
    {1, "&1 ﾋﾞｯﾄ", 100, 240, 800},    {4, "&4 ﾋﾞｯﾄ", 100, 510, 800},    {8, "&8 ﾋﾞｯﾄ", 100, 780, 800},
    {16, "1&6 ﾋﾞｯﾄ", 1300, 240, 915}, {24, "&24 ﾋﾞｯﾄ", 1300, 510, 915}, {32, "&32 ﾋﾞｯﾄ", 1300, 780, 915},
};

// Per row: the depths left enabled and the one selected (0: the selection stays).
struct RowDepths {
    std::initializer_list<int> enabled;
    int selected;
};
// Indexed by list row. A 0 carries the earlier depth over: after row 1 has set 8, moving to row 2
// keeps 8.
const RowDepths kRowDepths[kRows] = {
    {{1, 4, 8, 16, 24, 32}, 24},
    {{1, 4, 8, 24}, 8},
    {{8, 24}, 0},
    {{8, 24}, 0},
    {{1, 4, 8, 16, 24}, 24},
    {{8, 24}, 0},
    {{1, 4, 8, 16, 24, 32}, 0},
    {{1, 4, 8, 16, 24, 32}, 0},
};

// Format codes of the JPEG rows by sub-format: 4:4:4, 4:2:2, 4:1:1.
constexpr int16_t kJfifCodes[3] = {platform::kFormatJfif444, platform::kFormatJfif422,
                                   platform::kFormatJfif411};
constexpr int16_t kJtifCodes[3] = {platform::kFormatJpegTiff444, platform::kFormatJpegTiff422,
                                   platform::kFormatJpegTiff411};

bool IsJpegRow(int row) {
    return row == kJfifRow || row == kJtifRow;
}

} // namespace

SaveOpts::SaveOpts(frame::PelmoraSession& session, QWidget* owner, const platform::ImageControl* source)
    : QDialog(owner), session_(session), source_(source) {
    setObjectName(QStringLiteral("SaveOpts"));
    setWindowTitle(QStringLiteral("ﾌｧｲﾙ保存ｵﾌﾟｼｮﾝ"));
    SetDialogFrame(*this, 5370, 4200);

    Label1 = new QLabel(QStringLiteral("ﾌｫｰﾏｯﾄ(&F):"), this);
    Label1->setGeometry(platform::TwipsRect(195, 120, 1650, 200));
    Format = new QListWidget(this);
    Format->setGeometry(platform::TwipsRect(210, 360, 2475, 2040));
    Format->setEnabled(false);
    Label1->setBuddy(Format);

    Frame2 = platform::NewDesignFrame(QStringLiteral("次のﾋﾞｯﾄ階層で保存"), this);
    Frame2->setGeometry(platform::TwipsRect(2895, 165, 2265, 1125));
    Bit = new QButtonGroup(this);
    for (const DepthOption& d : kDepths) {
        auto* button = new QRadioButton(QString::fromUtf8(d.caption), Frame2);
        PlaceOptionTwips(*button, d.left, d.top, d.width, 240);
        Bit->addButton(button, d.bits);
    }
    Bit->button(1)->setChecked(true);
    // Needs the option buttons in place, and must come before the quality frame below takes over
    // the width.
    WidenToHoldControls(*Frame2);

    QfactorFrame = platform::NewDesignFrame(QStringLiteral("ｲﾒｰｼﾞ品質"), this);
    QfactorFrame->setGeometry(platform::TwipsRect(2895, 1455, 2265, 1125));
    QfactorFrame->resize(Frame2->width(), QfactorFrame->height()); // the two frames stay one column
    PredefQ = new QComboBox(QfactorFrame);
    PredefQ->setGeometry(platform::TwipsRect(180, 285, 1950, 300));
    CustomQBox = new QLineEdit(QString::number(kStartQuality), QfactorFrame);
    CustomQBox->setAlignment(Qt::AlignRight);
    CustomQBox->setGeometry(platform::TwipsRect(180, 705, 465, 300));
    CustomQBar = new QScrollBar(Qt::Horizontal, QfactorFrame);
    CustomQBar->setGeometry(platform::TwipsRect(735, 705, 1395, 285));

    MultipageCheck = new QCheckBox(QStringLiteral("ｲﾒｰｼﾞを追加(&A)"), this);
    MultipageCheck->setLayoutDirection(Qt::RightToLeft);
    MultipageCheck->setGeometry(platform::TwipsRect(3120, 2730, 2070, 300));
    FlavorsLabel = new QLabel(QStringLiteral("圧縮形式(V):"), this);
    FlavorsLabel->setGeometry(platform::TwipsRect(210, 2850, 1485, 240));
    Flavors = new QComboBox(this);
    Flavors->setGeometry(platform::TwipsRect(210, 3120, 2490, 300));
    SaveStampCheck = new QCheckBox(QStringLiteral("ｽﾀﾝﾌﾟｲﾒｰｼﾞの保存(&S)"), this);
    SaveStampCheck->setLayoutDirection(Qt::RightToLeft);
    SaveStampCheck->setGeometry(platform::TwipsRect(3120, 3120, 2070, 270));
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setDefault(true);
    OK->setGeometry(platform::TwipsRect(1275, 3630, 1200, 375));
    Cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Cancel->setGeometry(platform::TwipsRect(2880, 3630, 1200, 375));

    // Every row emptied first; the save types fill rows 0 to 5 and 7, row 6 stays empty.
    const auto& names = session_.FileTypes().SaveFormatNames;
    for (int row = 0; row < kRows; ++row) {
        Format->addItem(row == 6 ? QString() : names[row]);
    }

    connect(Format, &QListWidget::currentRowChanged, this, &SaveOpts::Format_Click);
    // A change of depth reports two buttons, the one going off and the one going on; only the
    // latter counts.
    connect(Bit, &QButtonGroup::idToggled, this, [this](int bits, bool on) {
        if (on) {
            chosenDepth_ = static_cast<int16_t>(bits);
        }
    });
    connect(CustomQBar, &QScrollBar::valueChanged, this, &SaveOpts::CustomQBar_Change);
    connect(CustomQBox, &QLineEdit::textChanged, this, &SaveOpts::CustomQBox_Change);
    connect(MultipageCheck, &QCheckBox::toggled, this, [this](bool on) { multipage_ = on; });
    connect(OK, &QPushButton::clicked, this, &SaveOpts::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &SaveOpts::Cancel_Click);
    CenterOnScreen(*this);
}

void SaveOpts::InitTheForm(int16_t saveIndex, bool multipage) {
    // Set before Format_Click, which reads it to tick the box.
    multipage_ = multipage;
    // The list is disabled from the constructor on; only this request lets the user change the
    // format.
    if (saveIndex == frame::kChooseSaveFormat) {
        Format->setEnabled(true);
    }
    const int row = saveIndex >= 0 && saveIndex < kRows ? saveIndex : 0;
    {
        // Blocked because the signal comes only when the row changes; the direct call below fills
        // the controls in either case, and just once.
        const QSignalBlocker blocker(Format);
        Format->setCurrentRow(row);
    }
    Format_Click(row);
    go_ = false;
}

void SaveOpts::SelectDepth(int bits) {
    Bit->button(bits)->setChecked(true);
    // Checking a button that is already checked sends no signal, so the depth is recorded here as
    // well.
    chosenDepth_ = static_cast<int16_t>(bits);
}

void SaveOpts::Format_Click(int row) {
    // The list reports -1 when it has no current row.
    if (row < 0 || row >= kRows) {
        return;
    }
    Flavors->clear();
    if (IsJpegRow(row)) {
        // The index in this list selects the code in kJfifCodes and kJtifCodes, so the orders must
        // agree: 4:2:2 is index 1 in all three.
        Flavors->addItems({QStringLiteral("4:4:4"), QStringLiteral("4:2:2"), QStringLiteral("4:1:1")});
    } else if (row == kTifRow) {
        Flavors->addItem(QStringLiteral("Uncompressed"));
    }
    const bool flavoured = Flavors->count() > 0;
    Flavors->setEnabled(flavoured);
    FlavorsLabel->setEnabled(flavoured);
    if (flavoured) {
        Flavors->setCurrentIndex(0);
    }

    for (QAbstractButton* button : Bit->buttons()) {
        button->setEnabled(false);
    }
    for (const int bits : kRowDepths[row].enabled) {
        Bit->button(bits)->setEnabled(true);
    }
    if (kRowDepths[row].selected != 0) {
        SelectDepth(kRowDepths[row].selected);
    }

    // The quality is always the custom value: the presets are listed but cannot be chosen.
    const bool jpeg = IsJpegRow(row);
    PredefQ->clear();
    QfactorFrame->setEnabled(jpeg);
    CustomQBox->setEnabled(jpeg);
    CustomQBar->setEnabled(jpeg);
    if (jpeg) {
        PredefQ->addItems({QStringLiteral("PQ1"), QStringLiteral("PQ2"), QStringLiteral("QFS"),
                           QStringLiteral("QMS"), QStringLiteral("QS"), QStringLiteral("SQS"),
                           QStringLiteral("SQT"), QStringLiteral("MCQ"), QStringLiteral("MC"),
                           QStringLiteral("CUSTOM")});
        CustomQBar->setRange(kMinQuality, kMaxQuality);
        CustomQBar->setSingleStep(1);
        CustomQBar->setPageStep(10);
        CustomQBar->setValue(kStartQuality);
        PredefQ->setCurrentIndex(PredefQ->count() - 1);
        // The bar rewrites the box only when its value changes. If the user typed 1 while the bar
        // stood at 20, setting 20 again does nothing and the 1 would remain, so the box is
        // corrected here.
        const std::optional<int> typed = ParseInt16(CustomQBox->text());
        if (!typed || *typed <= 1) {
            CustomQBox->setText(QString::number(kStartQuality));
        }
    }
    PredefQ->setEnabled(false);
    SaveStampCheck->setEnabled(row == kJfifRow);
    // The stamp has to be asked for anew each time this row is chosen.
    if (row == kJfifRow) {
        SaveStampCheck->setChecked(false);
    }

    const bool tif = row == kTifRow;
    MultipageCheck->setEnabled(tif);
    {
        // Blocked so that clearing the box on another row leaves multipage_ alone: ticked under
        // TIFF, it is shown empty for a bitmap and ticked again on the way back.
        const QSignalBlocker blocker(MultipageCheck);
        MultipageCheck->setChecked(tif && multipage_);
    }
}

void SaveOpts::CustomQBar_Change(int value) {
    // Keeps the two handlers from calling each other in turn.
    const QSignalBlocker blocker(CustomQBox);
    CustomQBox->setText(QString::number(value));
}

void SaveOpts::CustomQBox_Change(const QString& text) {
    const std::optional<int> value = ParseInt16(text);
    // Other text is passed over silently, as it may be half typed: on the way to 150, the 1 leaves
    // the bar where it was and 15 moves it.
    if (value && *value >= kMinQuality && *value <= kMaxQuality) {
        const QSignalBlocker blocker(CustomQBar);
        CustomQBar->setValue(*value);
    }
}

void SaveOpts::OK_Click() {
    if (IsJpegRow(Format->currentRow())) {
        const std::optional<int> quality = ParseInt16(CustomQBox->text());
        // Text without a number is reported; a number outside 2 to 255 just keeps the dialog open.
        if (!quality) {
            platform::Dialogs().Message(this, QStringLiteral("ｲﾒｰｼﾞ品質の値を設定してください。"), QString(),
                                        platform::MsgButtons::Ok, platform::MsgIcon::None);
            return;
        }
        if (*quality < kMinQuality || *quality > kMaxQuality) {
            return;
        }
    }
    // Asked last, so the size dialog opens only when the quality has passed; cancelling it returns
    // to this dialog with the choices intact. The enabled state is tested because a tick made on
    // the JFIF row survives a change to another row.
    if (SaveStampCheck->isEnabled() && SaveStampCheck->isChecked() && !AskStampSize()) {
        return;
    }
    go_ = true;
    accept();
}

bool SaveOpts::AskStampSize() {
    ImagingState& state = Imaging(session_);
    // ResizeSource is shared across the session and Resize reads it in InitTheForm, so it is
    // swapped before that call and put back afterwards. The QPointer turns null if the earlier
    // picture is destroyed meanwhile.
    const QPointer<const platform::ImageControl> previous = state.ResizeSource;
    state.ResizeSource = source_;
    std::optional<Resize::Values> size;
    {
        Resize dialog(session_, parentWidget());
        dialog.InitTheForm(Resize::kStampSize);
        ShowModal(dialog);
        size = dialog.GetResults();
    }
    state.ResizeSource = previous;
    // A cancelled size dialog leaves the earlier stamp values as they were.
    if (size) {
        stampWidth_ = size->value1;
        stampHeight_ = size->value2;
        // In stamp mode the lower check box of Resize stands for 8 bits: ticked gives 8, otherwise
        // 24.
        stampBits_ = size->resample ? 8 : 24;
    }
    return size.has_value();
}

void SaveOpts::Cancel_Click() {
    reject();
}

frame::SaveOptionsChoice SaveOpts::Selection() const {
    const int row = Format->currentRow();
    // The current index of an empty combo box is -1; clamping keeps the array index within 0 to 2.
    const int flavour = std::clamp(Flavors->currentIndex(), 0, 2);
    frame::SaveOptionsChoice choice;
    choice.bitsToSave = chosenDepth_;
    // GetOptions also calls this after a cancel, when the text may be no number; the quality is
    // then 0.
    choice.qFactor = IsJpegRow(row) ? static_cast<int16_t>(ParseInt16(CustomQBox->text()).value_or(0)) : 0;
    choice.multipage = MultipageCheck->isEnabled() && MultipageCheck->isChecked();
    if (row == kJfifRow && SaveStampCheck->isChecked()) {
        choice.stamp = frame::StampChoice{stampWidth_, stampHeight_, stampBits_};
    }
    switch (row) {
    case 0:
        choice.format = platform::kFormatWindowsBitmap;
        break;
    case 1:
        choice.format = platform::kFormatOs2Bitmap;
        break;
    case kJfifRow:
        choice.format = kJfifCodes[flavour];
        break;
    case kJtifRow:
        choice.format = kJtifCodes[flavour];
        break;
    case kTifRow:
        choice.format = platform::kFormatTiff;
        break;
    case 5:
        choice.format = platform::kFormatWindowsMetafile;
        break;
    default:
        break; // an empty row names no format
    }
    return choice;
}

// Row and multipage are reported after a cancel too, the full choice only after OK.
frame::SaveOptionsAnswer SaveOpts::GetOptions() const {
    const frame::SaveOptionsChoice shown = Selection();
    return {static_cast<int16_t>(Format->currentRow()), shown.multipage,
            go_ ? std::optional(shown) : std::nullopt};
}

frame::SaveOptionsAnswer AskSaveOptions(frame::PelmoraSession& session,
                                        const frame::SaveOptionsRequest& request) {
    ImagingState& state = Imaging(session);
    state.ResizeSource = request.resizeSource;
    frame::SaveOptionsAnswer answer;
    {
        SaveOpts dialog(session, session.MainWindow(), request.resizeSource);
        dialog.InitTheForm(request.saveIndex, request.multipage);
        ShowModal(dialog);
        answer = dialog.GetOptions();
    }
    // Cleared so that no later dialog takes its proportions from this picture.
    state.ResizeSource = nullptr;
    return answer;
}

} // namespace imaging
