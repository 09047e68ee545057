/*
 * Lets a test drive a session without the real windows, by answering its command, composition and
 * dispatch hooks from one object. Most hooks without a result go through Run, which notes the name
 * and then looks for an action the test has set. Hooks with a result call a replaceable function
 * member, whose default lets a test set up just the hooks it cares about. The three interfaces
 * share one list of calls, so the order of calls across them can be checked too.
 */
#pragma once

#include "frame/ui/CommandHooks.h"
#include "frame/ui/CompositionHooks.h"
#include "frame/ui/DispatchHooks.h"
#include "frame/ui/PelmoraSession.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// Stands in for the windows above frame and hands itself to the session. Every hook is
// recorded by name in `calls`; a test gives a hook something to do through `on` (hooks
// without a result) or the members named after the hook (hooks with one). Declare it right
// after the session, so it outlives every window.
class FakeHooks final : public frame::CommandHooks,
                        public frame::CompositionHooks,
                        public frame::DispatchHooks {
public:
    explicit FakeHooks(frame::PelmoraSession& session) { session.SetHooks(*this, *this, *this); }

    // Compares whole names with case, so a misspelt hook name gives 0 rather than an error.
    int Count(const QString& hook) const { return static_cast<int>(calls.count(hook)); }

    QStringList calls;
    // Looked up at each call, so a test may add or replace an action at any time. Reading a
    // missing name with on[name] stores an empty function, which throws when that hook runs; use
    // find to look without adding.
    std::map<QString, std::function<void()>> on;
    std::function<QStringList(platform::RecoveryCopies&)> keepWorkAtEnd = [](platform::RecoveryCopies&) {
        return QStringList();
    };
    std::function<bool(const QString&)> saveDocument = [](const QString&) { return true; };
    // By default there is no viewer widget; a test that needs one returns its own here.
    std::function<QWidget*()> loadViewer = [] { return nullptr; };
    std::function<platform::ImagingError(QWidget*, const QString&, const QString&)> initViewer =
        [](QWidget*, const QString&, const QString&) { return platform::kImagingOk; };
    std::function<platform::ImagingError(QWidget*, const QString&)> loadViewerPicture =
        [](QWidget*, const QString&) { return platform::kImagingOk; };
    std::function<frame::SaveOptionsAnswer(const frame::SaveOptionsRequest&)> runSaveOptions =
        [](const frame::SaveOptionsRequest&) { return frame::SaveOptionsAnswer{}; };

    void OpenDocument() override { Run("OpenDocument"); }
    void SaveDocumentAs() override { Run("SaveDocumentAs"); }
    // Only the name goes into `calls`; a test that needs the path takes it from the argument of
    // saveDocument.
    bool SaveDocument(const QString& path) override {
        calls << QStringLiteral("SaveDocument");
        return saveDocument(path);
    }
    void ConvertFormat() override { Run("ConvertFormat"); }
    void ShowPrintWindow() override { Run("ShowPrintWindow"); }
    void ShowPrintLayoutEditor() override { Run("ShowPrintLayoutEditor"); }
    void ShowUserImageDialog() override { Run("ShowUserImageDialog"); }
    void ShowFaceAdjustment() override { Run("ShowFaceAdjustment"); }
    void ShowFigurePosition() override { Run("ShowFigurePosition"); }
    void ShowOptions() override { Run("ShowOptions"); }
    void ShowPartsPalette() override { Run("ShowPartsPalette"); }
    void ShowTextStamps() override { Run("ShowTextStamps"); }
    QStringList KeepWorkAtEnd(platform::RecoveryCopies& copies) override {
        calls << QStringLiteral("KeepWorkAtEnd");
        return keepWorkAtEnd(copies);
    }

    void LoadEditForm() override { Run("LoadEditForm"); }
    void ShowEditForm() override { Run("ShowEditForm"); }

    QWidget* LoadViewer() override {
        calls << QStringLiteral("LoadViewer");
        return loadViewer();
    }
    // Adds nothing to `calls`, so Count("InitViewer") stays 0; a test watches this hook through
    // its own initViewer. The two numbers and the flag are not passed on.
    platform::ImagingError InitViewer(QWidget* viewer, const QString& title, const QString& file, int, bool,
                                      int) override {
        return initViewer(viewer, title, file);
    }
    // Not noted in `calls` either; loadViewerPicture is the place to watch it.
    platform::ImagingError LoadViewerPicture(QWidget* viewer, const QString& file) override {
        return loadViewerPicture(viewer, file);
    }
    frame::SaveOptionsAnswer RunSaveOptions(const frame::SaveOptionsRequest& request) override {
        calls << QStringLiteral("RunSaveOptions");
        return runSaveOptions(request);
    }
    void BurnStamps() override { Run("BurnStamps"); }

private:
    void Run(const char* hook) {
        const QString name = QString::fromLatin1(hook);
        // Noted before the action runs, so an action sees its own call, and hooks it sets off come
        // later in the list: OpenDocument whose action saves gives OpenDocument, then
        // SaveDocument.
        calls << name;
        if (const auto found = on.find(name); found != on.end()) {
            found->second();
        }
    }
};
