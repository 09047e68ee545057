#pragma once

namespace frame {
class PelmoraSession;
}

namespace printing {

// The main window's print commands: the print window and the layout editor, each loaded
// afresh and shown modal over the main window.
void ShowPrintWindow(frame::PelmoraSession& session);
void ShowPrintLayoutEditor(frame::PelmoraSession& session);

} // namespace printing
