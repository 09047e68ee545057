#include "compose/CompositionInstall.h"

#include "compose/EditForm.h"
#include "frame/CompositionHooks.h"
#include "frame/MainForm.h"
#include "frame/WindowRegistry.h"

namespace compose {

namespace {

// Runs `step` on the composition window when it is loaded.
template <typename Step> std::function<void()> OnEditForm(Step step) {
    return [step] {
        if (EditForm* form = LoadedEditForm()) {
            (form->*step)();
        }
    };
}

} // namespace

void InstallCompositionHooks() {
    frame::CompositionHooks& hooks = frame::Composition();
    hooks.LoadEditForm = [] {
        auto* main = qobject_cast<frame::MainForm*>(
            frame::WindowRegistry::Instance().Find(QStringLiteral("MainForm")));
        if (main && !LoadedEditForm()) {
            (new EditForm(main))->Form_Load();
        }
    };
    hooks.LoadPartImages = OnEditForm(&EditForm::LoadPartImages);
    hooks.ShowEditForm = [] {
        if (EditForm* form = LoadedEditForm()) {
            form->show();
            form->raise();
            form->activateWindow();
            form->Form_Activate();
        }
    };
    hooks.DrawPortrait = OnEditForm(&EditForm::DrawPortrait);
    hooks.PlaceEditWindow = OnEditForm(&EditForm::PlaceEditWindow);
    hooks.Loaded = [] {
        EditForm* form = LoadedEditForm();
        return form ? frame::LoadedComposition{&form->Pictures, form} : frame::LoadedComposition{};
    };
}

} // namespace compose
