#pragma once

namespace frame {
class PelmoraSession;
}

namespace palette {

// Opens the parts palette on category c (any category with a toolbar key): unloads an open
// palette first, points the palette inputs at the category and shows the palette.
void OpenPartsPalette(frame::PelmoraSession& session, int c);

// Shows a new palette on the palette inputs as they are set, owned by the main window; one
// whose database cannot be opened is unloaded after its message instead.
void ShowPartsPalette(frame::PelmoraSession& session);

} // namespace palette
