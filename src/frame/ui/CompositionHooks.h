#pragma once

namespace frame {

// What the start-up and the other windows need of the composition window, which lives in a
// library above this one. The program implements it and hands it to its session before the
// main window loads. Keeping the window in its place when the main window moves is the
// main window's `placeChanged` notice instead.
class CompositionHooks {
public:
    virtual ~CompositionHooks() = default;
    virtual void LoadEditForm() = 0; // loads the composition window without showing it
    virtual void ShowEditForm() = 0; // shows it modeless, owned by the main window
};

} // namespace frame
