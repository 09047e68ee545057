/*
 * Builds and handles the eight layout boxes for both the print window and the layout editor. Build
 * must run first, because the arrays hold null pointers until then and the other methods use them
 * unchecked. InCheckOrder fixes one order for the boxes, and Texts, Show, StoreInto and
 * CheckLayoutInput all rely on it, so a change of that order has to be made in each of them. The
 * line edits belong to their frames; the arrays only point to them.
 */
#include "printing/ui/LayoutBoxes.h"

#include "frame/ui/InputMessages.h"
#include "platform/system/Twips.h"
#include "platform/ui/DesignFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace printing {

void ShowInputError(QWidget* parent, int code) {
    frame::ShowInputMessage(parent, InputErrorText(code));
}

namespace {

// A frame holding two labelled boxes side by side.
void AddPair(QWidget* parent, const QString& caption, const QRect& twips, const QString& firstLabel,
             const QString& secondLabel, int maxLength, std::array<QLineEdit*, 2>& boxes) {
    auto* frame = platform::NewDesignFrame(caption, parent);
    frame->setGeometry(platform::TwipsRect(twips));
    // Each half holds a label at 6 and a box at 36 that ends 8 pixels before the half does. With a
    // frame 136 wide, half is 68: the boxes run from 36 to 60 and from 104 to 128.
    const int half = frame->width() / 2;
    const int top = 15;
    // A low frame still gets boxes 18 pixels high: a height of 30 would leave only 30 - 15 - 4 =
    // 11.
    const int height = std::max(18, frame->height() - top - 4);
    const QString labels[2] = {firstLabel, secondLabel};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(labels[i], frame);
        label->setGeometry(i * half + 6, top, 28, height);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxes[i] = new QLineEdit(frame);
        boxes[i]->setMaxLength(maxLength);
        boxes[i]->setGeometry(i * half + 36, top, half - 44, height);
    }
}

} // namespace

std::array<QLineEdit*, kLayoutBoxCount> LayoutBoxes::InCheckOrder() const {
    return {Blank[0], Blank[1], PictSize[0], PictSize[1], Gap[0], Gap[1], block[0], block[1]};
}

LayoutTexts LayoutBoxes::Texts() const {
    LayoutTexts texts;
    const auto boxes = InCheckOrder();
    for (int i = 0; i < kLayoutBoxCount; ++i) {
        texts[i] = boxes[i]->text();
    }
    return texts;
}

void LayoutBoxes::Show(const PrintLayout& layout) {
    // Values from the file go into the boxes whole, whatever the box length.
    const auto boxes = InCheckOrder();
    const QString values[kLayoutBoxCount] = {layout.TopMargin, layout.LeftMargin, layout.PicWidth,
                                             layout.PicHeight, layout.VGap,       layout.HGap,
                                             layout.Rows,      layout.Cols};
    for (int i = 0; i < kLayoutBoxCount; ++i) {
        const int maxLength = boxes[i]->maxLength();
        boxes[i]->setMaxLength(std::max(maxLength, static_cast<int>(values[i].size())));
        boxes[i]->setText(values[i]);
        boxes[i]->setMaxLength(maxLength);
    }
}

void LayoutBoxes::Clear() {
    for (QLineEdit* box : InCheckOrder()) {
        box->clear();
    }
}

// Takes the texts by their place in InCheckOrder, so index 3 is the picture height. They stay text
// and are not converted to numbers.
void LayoutBoxes::StoreInto(PrintLayout& layout) const {
    const LayoutTexts texts = Texts();
    layout.TopMargin = texts[0];
    layout.LeftMargin = texts[1];
    layout.PicWidth = texts[2];
    layout.PicHeight = texts[3];
    layout.VGap = texts[4];
    layout.HGap = texts[5];
    layout.Rows = texts[6];
    layout.Cols = texts[7];
}

// The length limits bound what can be typed: two characters for margins and gaps (at most 99),
// three for the picture size (at most 999) and one for rows and columns (at most 9 each).
void LayoutBoxes::Build(QWidget* parent, const QRect& marginsTwips, const QRect& sizesTwips,
                        const QRect& gapsTwips, const QRect& countsTwips) {
    AddPair(parent, QStringLiteral("余白"), marginsTwips, QStringLiteral("上"), QStringLiteral("左"), 2,
            Blank);
    AddPair(parent, QStringLiteral("画像サイズ"), sizesTwips, QStringLiteral("幅"), QStringLiteral("高さ"), 3,
            PictSize);
    AddPair(parent, QStringLiteral("画像間隔"), gapsTwips, QStringLiteral("上下"), QStringLiteral("左右"), 2,
            Gap);
    AddPair(parent, QStringLiteral("面数"), countsTwips, QStringLiteral("縦"), QStringLiteral("×横"), 1,
            block);
}

bool CheckLayoutInput(QWidget* window, const LayoutBoxes& boxes, PrintValues& values) {
    const LayoutCheck check = CheckLayoutTexts(boxes.Texts());
    if (!check.ok()) {
        ShowInputError(window, check.errorCode);
        // badBox is an index in check order: 3 leads to the picture height box. `values` keeps its
        // earlier content on this path.
        boxes.InCheckOrder()[check.badBox]->setFocus();
        return true;
    }
    values = check.values;
    return false;
}

} // namespace printing
