#pragma once

#include "printing/LayoutInput.h"
#include "printing/PrintLayout.h"

#include <QRect>
#include <array>

class QLineEdit;
class QWidget;

namespace printing {

// The input-error message of `code` (frame::ShowInputMessage).
void ShowInputError(QWidget* parent, int code);

// The four two-box arrays that the print window and the layout editor share, with the same
// meaning of every box.
struct LayoutBoxes {
    std::array<QLineEdit*, 2> Blank{};    // top, left margin
    std::array<QLineEdit*, 2> PictSize{}; // picture width, height
    std::array<QLineEdit*, 2> Gap{};      // between rows, between columns
    std::array<QLineEdit*, 2> block{};    // rows, columns

    // The boxes in the order they are checked.
    std::array<QLineEdit*, kLayoutBoxCount> InCheckOrder() const;
    LayoutTexts Texts() const;
    // The layout's eight values into the boxes, whole; or every box emptied.
    void Show(const PrintLayout& layout);
    void Clear();
    // The eight texts, as typed, into the layout (the name is left alone).
    void StoreInto(PrintLayout& layout) const;

    // Builds the four frames of the boxes inside `parent`, at the given places in twips.
    void Build(QWidget* parent, const QRect& marginsTwips, const QRect& sizesTwips, const QRect& gapsTwips,
               const QRect& countsTwips);
};

// Checks the eight boxes; on the first bad one shows its message, puts the focus into it and
// returns true. Returns false when all pass, after storing the values.
bool CheckLayoutInput(QWidget* window, const LayoutBoxes& boxes, PrintValues& values);

} // namespace printing
