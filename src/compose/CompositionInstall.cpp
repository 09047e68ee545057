/*
 * Fills the session's composition hooks with functions that look the edit window up in the
 * registry on every call. The load hook creates the window; until it is loaded, the others do
 * nothing or return an empty result.
 */
#include "compose/CompositionInstall.h"

#include "compose/EditForm.h"
#include "frame/CompositionHooks.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"

namespace compose {

namespace {

// Runs `step` on the composition window when it is loaded.
template <typename Step> std::function<void()> OnEditForm(const frame::PelmoraSession& session, Step step) {
    // The session is captured by reference and must outlive the hook. Finding the form at call
    // time avoids keeping a pointer to a window that may have closed.
    return [&session, step] {
        if (EditForm* form = LoadedEditForm(session.Registry)) {
            (form->*step)();
        }
    };
}

} // namespace

void InstallCompositionHooks(frame::PelmoraSession& session) {
    frame::CompositionHooks& hooks = session.Composition;
    hooks.LoadEditForm = [&session] {
        auto* main = session.MainWindow();
        // An existing window is kept, and without a main window to be its parent none is created.
        if (main && !LoadedEditForm(session.Registry)) {
            (new EditForm(session, main))->Form_Load();
        }
    };
    hooks.LoadPartImages = OnEditForm(session, &EditForm::LoadPartImages);
    hooks.ShowEditForm = [&session] {
        if (EditForm* form = LoadedEditForm(session.Registry)) {
            form->show();
            form->raise();
            form->activateWindow();
            form->Form_Activate();
        }
    };
    hooks.DrawPortrait = OnEditForm(session, &EditForm::DrawPortrait);
    hooks.PlaceEditWindow = OnEditForm(session, &EditForm::PlaceEditWindow);
    hooks.Loaded = [&session] {
        EditForm* form = LoadedEditForm(session.Registry);
        // The result points into the form, so it is usable only while that form exists.
        return form ? frame::LoadedComposition{&form->Pictures, form} : frame::LoadedComposition{};
    };
}

} // namespace compose
