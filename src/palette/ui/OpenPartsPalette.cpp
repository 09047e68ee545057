#include "palette/ui/OpenPartsPalette.h"

#include "common/PartsTable.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"
#include "palette/ui/SelectForm.h"

namespace palette {

namespace {

const QString kFormName = QStringLiteral("SelectForm");

SelectForm* LoadedPalette(const frame::WindowRegistry& registry) {
    return qobject_cast<SelectForm*>(registry.Find(kFormName));
}

} // namespace

void OpenPartsPalette(frame::PelmoraSession& session, int c) {
    frame::MainForm* main = session.MainWindow();
    if (!main) {
        return;
    }
    if (SelectForm* open = LoadedPalette(session.Registry)) {
        session.Registry.Unload(open);
    }
    session.ChoosePaletteCategory(c);
    if (c == common::kUserImageCategory) {
        // The user-image database is never registered into while the palette shows it.
        main->Enter(frame::MenuSituation::UserImagePalette);
    }
    main->SetStatusText(2, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ読み込み中です。"));
    ShowPartsPalette(session);
}

void ShowPartsPalette(frame::PelmoraSession& session) {
    frame::MainForm* main = session.MainWindow();
    if (!main) {
        return;
    }
    auto* form = new SelectForm(session, main);
    // A palette whose database could not be opened has said so; shown, it would stay empty.
    if (!form->Form_Load()) {
        session.Registry.Unload(form);
        return;
    }
    form->show();
}

} // namespace palette
