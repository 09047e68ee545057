#pragma once

class QFileDialog;

namespace platform {

// Makes a Qt file dialog look as the rest of the programs: sizes and dates of its file list in
// the programs' locale (Qt formats them in the machine's), and a size at which every column of
// the list shows whole.
void FitFileDialog(QFileDialog& dialog);

} // namespace platform
