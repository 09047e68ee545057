#pragma once

#include <functional>

namespace frame {

class FrameUi;
struct PartPictures;

// The composition window while it is loaded: its part pictures and the interface that part
// edits report through. Both null while it is not loaded.
struct LoadedComposition {
    PartPictures* pictures = nullptr;
    FrameUi* ui = nullptr;
};

// What the start-up needs of the composition window, which lives in a library above this
// one: the program installs these in its session before the main window loads (the start
// refuses to run with one missing). Tests set only those they use; an unset one does nothing.
struct CompositionHooks {
    std::function<void()> LoadEditForm;        // loads the composition window without showing it
    std::function<void()> LoadPartImages;      // every category's part pictures into it
    std::function<void()> ShowEditForm;        // shows it modeless, owned by the main window
    std::function<void()> DrawPortrait;        // composes the portrait
    std::function<void()> PlaceEditWindow;     // keeps it in its place when the main window moves
    std::function<LoadedComposition()> Loaded; // the parts palette's way to the loaded window
};

// The loaded composition window; both null while it is not loaded or the hook is unset.
inline LoadedComposition LoadedEditWindow(const CompositionHooks& hooks) {
    return hooks.Loaded ? hooks.Loaded() : LoadedComposition{};
}

// Runs a hook when it is set.
inline void Run(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace frame
