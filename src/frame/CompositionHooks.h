#pragma once

namespace frame {

struct PartPictures;

// The composition window while it is loaded: its part pictures, null while it is not loaded.
struct LoadedComposition {
    PartPictures* pictures = nullptr;
};

// What the start-up and the other windows need of the composition window, which lives in a
// library above this one. The program implements it and hands it to its session before the
// main window loads. Keeping the window in its place when the main window moves is the
// main window's `placeChanged` notice instead.
class CompositionHooks {
public:
    virtual ~CompositionHooks() = default;
    virtual void LoadEditForm() = 0;        // loads the composition window without showing it
    virtual void LoadPartImages() = 0;      // every category's part pictures into it
    virtual void ShowEditForm() = 0;        // shows it modeless, owned by the main window
    virtual void DrawPortrait() = 0;        // composes the portrait
    virtual LoadedComposition Loaded() = 0; // the parts palette's way to the loaded window
};

} // namespace frame
