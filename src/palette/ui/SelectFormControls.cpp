// The controls of the parts palette in their design state, placed in twips as designed.
#include "common/Category.h"
#include "frame/ui/ToolbarIcons.h"
#include "palette/PaletteTables.h"
#include "palette/ui/SelectForm.h"
#include "platform/system/Twips.h"
#include "platform/ui/ImageControl.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace palette {

namespace {

// Opaque light orange: red 255, green 216, blue 176.
constexpr QRgb kIconTile = 0xffffd8b0;

// Sets both palette roles, so it suits plain widgets and buttons alike. A plain child QWidget
// paints no background of its own, hence the auto-fill.
void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A graphical option button: a square of its colour (or with its caption), raised while chosen.
QToolButton* OptionButton(QWidget* parent, const QString& name, int left, const QColor& colour,
                          const QString& caption = {}) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setText(caption);
    button->setGeometry(platform::TwipsRect(left, 120, 495, 495));
    // A default-made QColor is invalid: the side buttons pass one, keep the normal button look and
    // show their caption.
    if (colour.isValid()) {
        button->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 2px outset #ccc; }"
                                             "QToolButton:checked { border: 3px inset #333; }")
                                  .arg(colour.name()));
    }
    // Timer1_Timer shows the buttons that fit the category.
    button->hide();
    return button;
}

// Makes the buttons exclusive and gives each its array index as id, so the handler receives 0 to
// N-1. idClicked answers clicks only, not setChecked, so code that checks a button must call the
// handler itself if it wants the effect.
template <size_t N>
void Group(QObject* owner, const std::array<QAbstractButton*, N>& buttons,
           const std::function<void(int)>& handler) {
    auto* group = new QButtonGroup(owner);
    for (size_t i = 0; i < N; ++i) {
        group->addButton(buttons[i], static_cast<int>(i));
    }
    QObject::connect(group, &QButtonGroup::idClicked, owner, handler);
}

} // namespace

// Creation order is stacking order among sibling widgets: the black Picture1 comes first and lies
// behind the thumbnails, the category toolbar comes last and lies above them.
void SelectForm::BuildControls() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(platform::TwipsRect(120, 690, 8075, 1890));
    SetBackground(Picture1, Qt::black);

    // Left edges for thumbnails 1605 twips wide, so neighbours practically touch: the first ends
    // at 130 + 1605 = 1735 and the second starts at 1740.
    static constexpr int kThumbLefts[kSlotCount] = {130, 1740, 3350, 4950, 6550};
    for (int i = 0; i < kSlotCount; ++i) {
        auto* thumb = new platform::ImageControl(this);
        thumb->setObjectName(QStringLiteral("L1_%1").arg(i));
        thumb->setGeometry(platform::TwipsRect(kThumbLefts[i], 710, 1605, 1605));
        // Without tracking, Qt reports moves only while a button is held, and the tooltip would
        // not follow the pointer.
        thumb->setMouseTracking(true);
        // The index is captured by value, as the loop variable is gone by the time a signal
        // arrives.
        connect(thumb, &platform::ImageControl::Click, this, [this, i] { L1_Click(i); });
        connect(thumb, &platform::ImageControl::DblClick, this, [this, i] { L1_DblClick(i); });
        connect(thumb, &platform::ImageControl::MouseMove, this, [this, i] { L1_MouseMove(i); });
        L1[static_cast<size_t>(i)] = thumb;
    }

    HSB = new QScrollBar(Qt::Horizontal, this);
    HSB->setObjectName(QStringLiteral("HSB"));
    HSB->setGeometry(platform::TwipsRect(145, 2300, 8015, 255));
    // An empty range keeps the bar still until Timer1_Timer knows how many pictures there are.
    HSB->setRange(0, 0);
    // A page step passes one full row of five thumbnails, an arrow click a single part.
    HSB->setPageStep(5);
    HSB->setSingleStep(1);
    connect(HSB, &QScrollBar::valueChanged, this, &SelectForm::Hsb_Change);

    Picture2 = new QToolButton(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(platform::TwipsRect(400, 150, 435, 435));
    // Leaves 2 pixels around the icon on each side. The icon itself is set in Timer1_Timer, once
    // the category is known.
    Picture2->setIconSize(Picture2->size() - QSize(4, 4));
    Picture2->setToolTip(QStringLiteral("クリックでパーツ切り替え"));
    connect(Picture2, &QToolButton::clicked, this, &SelectForm::Picture2_Click);

    auto* erase = new QPushButton(QStringLiteral("消去"), this);
    erase->setObjectName(QStringLiteral("Command1"));
    erase->setGeometry(platform::TwipsRect(5145, 120, 495, 495));
    erase->setStyleSheet(QStringLiteral("QPushButton { background: rgb(255, 0, 0); }"));
    connect(erase, &QPushButton::clicked, this, &SelectForm::Command1_Click);
    Command1 = erase;

    // Gets its object name in Timer1_Timer, since that depends on the category.
    Combo = new QComboBox(this);
    Combo->setGeometry(platform::TwipsRect(1920, 320, 1335, 300));
    Combo->hide();
    // activated fires for the user's choice only, so filling the list and resetting its index
    // start no search.
    connect(Combo, &QComboBox::activated, this, &SelectForm::Combo_Click);
    Label = new QLabel(QStringLiteral("カテゴリー選択"), this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->move(platform::TwipsToPixels(1920), platform::TwipsToPixels(120) - 4);
    Label->hide();

    BuildChoiceButtons();
    BuildCategoryToolbar();
}

// Index order is not screen order: OP1_1 stands leftmost at 3345, OP1_0 at 3945 and OP1_2 at 4545.
// The three option groups share these places, and the layer buttons lie almost on the same spots,
// so groups shown together would cover each other.
void SelectForm::BuildChoiceButtons() {
    OP1 = {OptionButton(this, QStringLiteral("OP1_0"), 3945, QColor(255, 192, 128)),
           OptionButton(this, QStringLiteral("OP1_1"), 3345, QColor(255, 224, 192)),
           OptionButton(this, QStringLiteral("OP1_2"), 4545, QColor(255, 128, 0))};
    OP2 = {OptionButton(this, QStringLiteral("OP2_0"), 4545, QColor(64, 64, 64)),
           OptionButton(this, QStringLiteral("OP2_1"), 3945, QColor(192, 192, 192)),
           OptionButton(this, QStringLiteral("OP2_2"), 3345, QColor(192, 64, 0))};
    OP3 = {OptionButton(this, QStringLiteral("OP3_0"), 3345, {}, QStringLiteral("左")),
           OptionButton(this, QStringLiteral("OP3_1"), 3945, {}, QStringLiteral("右")),
           OptionButton(this, QStringLiteral("OP3_2"), 4545, {}, QStringLiteral("両方"))};
    OP1[0]->setChecked(true);
    Group(this, OP1, [this](int index) { OP1_Click(index); });
    Group(this, OP2, [this](int index) { OP2_Click(index); });
    Group(this, OP3, [this](int index) { OP3_Click(index); });
    // Plain push buttons, not options: each click moves the layer one more time, and nothing stays
    // checked.
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(i == 0 ? QStringLiteral("下") : QStringLiteral("上"), this);
        button->setObjectName(QStringLiteral("OP4_%1").arg(i));
        button->setGeometry(platform::TwipsRect(i == 0 ? 3360 : 3960, 120, 495, 495));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { OP4_Click(i); });
        OP4[static_cast<size_t>(i)] = button;
    }
}

void SelectForm::BuildCategoryToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(platform::TwipsRect(120, 720, 7305, 435));
    Toolbar1->setIconSize(QSize(22, 22));
    Toolbar1->setAutoFillBackground(true);
    const auto addButton = [this](const common::CategoryNames& button) {
        QAction* action =
            Toolbar1->addAction(frame::GlyphIcon(QString::fromUtf8(button.glyph), QColor(kIconTile)),
                                QString::fromUtf8(button.caption));
        // The object name carries the category key, which Toolbar1_ButtonClick reads back to tell
        // the buttons apart.
        action->setObjectName(QString::fromLatin1(button.key));
        action->setToolTip(QString::fromUtf8(button.caption));
    };
    // Timer1_Timer picks an icon by its position among these actions, so their order has to agree
    // with ButtonOfCategory. The text button comes after them and shifts none.
    for (const common::Category category : common::kToolbarCategories) {
        addButton(common::NamesOf(category));
    }
    addButton(common::kTextButton);
    connect(Toolbar1, &QToolBar::actionTriggered, this, &SelectForm::Toolbar1_ButtonClick);
    Toolbar1->hide();
}

} // namespace palette
