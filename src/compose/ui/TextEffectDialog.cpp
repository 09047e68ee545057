/*
 * Edits one set of effect-text values in a dialog and redraws a preview as they change. The
 * widgets hold the current state, except for the three colours, which live in colors_ because a
 * button shows only a swatch. Values() gathers both into a new struct, and the preview and the
 * returned result are both taken from it. ShowTextDialog builds the dialog, lets the installed
 * runner or exec() decide, and reads the values while the dialog still exists.
 */
#include "compose/ui/TextEffectDialog.h"

#include "platform/picture/EffectText.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

namespace compose {

namespace {

constexpr int kPreviewWidth = 240;
constexpr int kPreviewHeight = 120;
constexpr int kLargestFontSize = 720;

// The design fonts first: the names the stamps store, shown by their stand-ins.
const QStringList kDesignFonts = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ ゴシック"),
                                  QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ 明朝")};

// The index is the style code, so the order must follow the codes the drawing uses. Too many names
// fail to compile, but a missing one leaves a null entry and a blank item.
const char* const kStyleNames[platform::kTextStyleCount] = {"標準",     "影付き", "立体",         "浮き出し",
                                                            "彫り込み", "縁取り", "縁取り影付き", "中抜き"};

// Same order as colors_: colorA, colorB, colorC.
const char* const kColorCaptions[3] = {"文字色", "効果色１", "効果色２"};

TextDialogRunner& Runner() {
    static TextDialogRunner runner;
    return runner;
}

// The range must be set before the value, because a spin box clamps to its current range, 0 to 99
// by default: -5 set first would become 0.
QSpinBox* NumberBox(int value) {
    auto* box = new QSpinBox;
    box->setRange(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    box->setValue(value);
    return box;
}

} // namespace

// The fields are filled before their change signals are connected, so filling them draws nothing.
// Most widgets start without a parent and get one when their layout takes them, which then also
// settles who deletes them.
TextEffectDialog::TextEffectDialog(QWidget* owner, const frame::TextEffectValues& values,
                                   const platform::Picture& sample)
    : QDialog(owner), sample_(sample), colors_{values.colorA, values.colorB, values.colorC} {
    setWindowTitle(QStringLiteral("文字効果"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);

    text_ = new QLineEdit(values.text);
    font_ = new QComboBox;
    font_->setEditable(true);
    font_->addItems(kDesignFonts);
    // The installed families follow the design fonts; one that is already listed is left out so
    // that it does not appear twice.
    for (const QString& family : QFontDatabase::families()) {
        if (!kDesignFonts.contains(family)) {
            font_->addItem(family);
        }
    }
    // The box is editable, so a font name that is not in the list still shows and is returned
    // unchanged.
    font_->setCurrentText(values.fontName);
    size_ = new QSpinBox;
    size_->setRange(1, kLargestFontSize);
    // The box clamps to its range, so 800 becomes 720 and 0 becomes 1, and Values() returns the
    // clamped size even if the user touches nothing.
    size_->setValue(static_cast<int>(values.fontSize));
    bold_ = new QCheckBox(QStringLiteral("太字"));
    bold_->setChecked(values.bold);
    italic_ = new QCheckBox(QStringLiteral("斜体"));
    italic_->setChecked(values.italic);
    underline_ = new QCheckBox(QStringLiteral("下線"));
    underline_->setChecked(values.underline);
    strikethrough_ = new QCheckBox(QStringLiteral("取り消し線"));
    strikethrough_->setChecked(values.strikethrough);

    style_ = new QComboBox;
    for (int code = 0; code < platform::kTextStyleCount; ++code) {
        style_->addItem(QString::fromUtf8(kStyleNames[code]), code);
    }
    // A code this dialog does not name is kept as it came.
    if (style_->findData(values.style) < 0) {
        style_->addItem(QString::number(values.style), values.style);
    }
    // The search goes by the stored code, not the row: an unnamed code sits after the named ones
    // whatever its number. It is found in any case, since the step above added it if needed.
    style_->setCurrentIndex(style_->findData(values.style));
    for (int index = 0; index < 3; ++index) {
        colorButtons_[index] = new QPushButton(QString::fromUtf8(kColorCaptions[index]));
        ShowColor(index);
        // index is captured by value because the loop variable is gone by the time of a click.
        connect(colorButtons_[index], &QPushButton::clicked, this, [this, index] { ChooseColor(index); });
    }
    depthX_ = NumberBox(values.depthX);
    depthY_ = NumberBox(values.depthY);
    param_ = NumberBox(values.param);
    preview_ = new QLabel;
    preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
    preview_->setFrameShape(QFrame::Box);

    auto* fontGroup = new QGroupBox(QStringLiteral("フォント"));
    auto* fontGrid = new QGridLayout(fontGroup);
    fontGrid->addWidget(font_, 0, 0, 1, 3);
    fontGrid->addWidget(new QLabel(QStringLiteral("サイズ")), 0, 3);
    fontGrid->addWidget(size_, 0, 4);
    fontGrid->addWidget(bold_, 1, 0);
    fontGrid->addWidget(italic_, 1, 1);
    fontGrid->addWidget(underline_, 1, 2);
    fontGrid->addWidget(strikethrough_, 1, 3, 1, 2);

    auto* effectGroup = new QGroupBox(QStringLiteral("効果"));
    auto* effectGrid = new QGridLayout(effectGroup);
    effectGrid->addWidget(new QLabel(QStringLiteral("スタイル")), 0, 0);
    effectGrid->addWidget(style_, 0, 1, 1, 3);
    for (int index = 0; index < 3; ++index) {
        effectGrid->addWidget(colorButtons_[index], 1, index + 1);
    }
    effectGrid->addWidget(new QLabel(QStringLiteral("奥行き 横")), 2, 0);
    effectGrid->addWidget(depthX_, 2, 1);
    effectGrid->addWidget(new QLabel(QStringLiteral("縦")), 2, 2);
    effectGrid->addWidget(depthY_, 2, 3);
    effectGrid->addWidget(new QLabel(QStringLiteral("効果値")), 3, 0);
    effectGrid->addWidget(param_, 3, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("文字")), 0, 0);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(fontGroup, 1, 0, 1, 2);
    grid->addWidget(effectGroup, 2, 0, 1, 2);
    grid->addWidget(preview_, 0, 2, 3, 1, Qt::AlignTop);
    grid->addWidget(buttons, 3, 0, 1, 3);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The colours have no signal here; ChooseColor redraws the preview itself. A new field needs
    // its own connection, or the preview goes stale.
    connect(text_, &QLineEdit::textChanged, this, &TextEffectDialog::UpdatePreview);
    connect(font_, &QComboBox::currentTextChanged, this, &TextEffectDialog::UpdatePreview);
    connect(style_, &QComboBox::currentIndexChanged, this, &TextEffectDialog::UpdatePreview);
    for (QSpinBox* box : {size_, depthX_, depthY_, param_}) {
        connect(box, &QSpinBox::valueChanged, this, &TextEffectDialog::UpdatePreview);
    }
    for (QCheckBox* box : {bold_, italic_, underline_, strikethrough_}) {
        connect(box, &QCheckBox::toggled, this, &TextEffectDialog::UpdatePreview);
    }
    // Draws the first preview. It has to come after all the fields exist, since Values() reads
    // them without null checks.
    UpdatePreview();
}

frame::TextEffectValues TextEffectDialog::Values() const {
    frame::TextEffectValues values;
    values.text = text_->text();
    // Reads the code stored with the item, so a style without a name comes back as it came in.
    values.style = style_->currentData().toInt();
    values.fontName = font_->currentText();
    values.fontSize = size_->value();
    values.bold = bold_->isChecked();
    values.italic = italic_->isChecked();
    values.underline = underline_->isChecked();
    values.strikethrough = strikethrough_->isChecked();
    values.colorA = colors_[0];
    values.colorB = colors_[1];
    values.colorC = colors_[2];
    values.depthX = depthX_->value();
    values.depthY = depthY_->value();
    values.param = param_->value();
    return values;
}

// Cancelling the picker leaves colour, swatch and preview as they were. A new colour is stored
// first, because both redraws read it from colors_.
void TextEffectDialog::ChooseColor(int index) {
    if (const std::optional<QColor> chosen = platform::Dialogs().ChooseColor(
            this, {platform::ColorFromRef(colors_[index]), QStringLiteral("色の設定")})) {
        colors_[index] = platform::RefFromColor(*chosen);
        ShowColor(index);
        UpdatePreview();
    }
}

// Needs the button to exist already, so the constructor calls it right after creating each one.
void TextEffectDialog::ShowColor(int index) {
    QPixmap swatch(14, 14);
    swatch.fill(platform::ColorFromRef(colors_[index]));
    colorButtons_[index]->setIcon(swatch);
}

void TextEffectDialog::UpdatePreview() {
    const frame::TextEffectValues values = Values();
    QImage picture(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (!sample_.IsNull()) {
        // Stretches the sample over the whole preview without keeping its proportions.
        painter.drawImage(picture.rect(), sample_.pixels());
    }
    // The sample letters stand in for empty text in the preview only; Values() still returns the
    // empty text.
    const QString text = values.text.isEmpty() ? QStringLiteral("あア亜Ａａ") : values.text;
    const QFont font = platform::MakeTextFont({values.fontName, values.fontSize, values.bold, values.italic,
                                               values.underline, values.strikethrough});
    const int height = static_cast<int>(platform::MeasureTextHeight(font, text));
    // Centres the text vertically: a height of 40 gives a top of 40, while 150 would give -15 and
    // is held at 0, so tall text keeps its top and is cut off below. The sides keep 8 pixels each,
    // which leaves a width of 224.
    const QRect box(8, std::max(0, (kPreviewHeight - height) / 2), kPreviewWidth - 16, kPreviewHeight);
    platform::DrawEffectText(painter, box, text, font,
                             {values.style, values.colorA, values.colorB, values.colorC, values.depthX,
                              values.depthY, values.param});
    // Painting ends before the image is converted for the label.
    painter.end();
    preview_->setPixmap(QPixmap::fromImage(picture));
}

TextDialogRunner SetTextDialogRunner(TextDialogRunner runner) {
    // The moved-from function is left in an unspecified state, so the next line must assign it
    // before anyone calls Runner().
    TextDialogRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}

std::optional<frame::TextEffectValues> ShowTextDialog(QWidget* owner, const frame::TextEffectValues& values,
                                                      const platform::Picture& sample) {
    TextEffectDialog dialog(owner, values, sample);
    // An empty runner tests false and leads to the modal exec(); an installed one gets the dialog
    // before it has been shown.
    const bool confirmed = Runner() ? Runner()(dialog) : dialog.exec() == QDialog::Accepted;
    if (!confirmed) {
        return std::nullopt;
    }
    return dialog.Values();
}

} // namespace compose
