#pragma once

#include "PartDesign.h"
#include "PartRows.h"

#include <QImage>
#include <vector>

namespace partsgen {

// Draws the full-size row of each part onto `canvas` at its box, mask first (AND) and then
// the main picture (XOR), as the composition does; the rows are taken in the order given.
void ComposeOnto(QImage& canvas, const std::vector<const PartRow*>& fullRows);

// The full-size row of part `fileNo` of `category`, or nullptr.
const PartRow* FindFullRow(const std::vector<PartRow>& rows, int category, int fileNo);

// A face of the first part of every face category, in drawing order, on a white canvas of `size`;
// `extra` adds the first part of further categories (body, background, ...).
QImage ComposeDefaultFace(const std::vector<PartRow>& rows, QSize size, const std::vector<int>& extra = {});

// Every part of the catalogue, one line per category, each part composed on a grey tile.
QImage RenderContactSheet(const std::vector<PartRow>& rows);

} // namespace partsgen
