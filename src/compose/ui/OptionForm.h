#pragma once

#include "frame/document/OptionsFile.h"
#include "frame/ui/PelmoraSession.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace compose {

// The options dialog: which categories the palette lays over its overlay thumbnails, overlay
// or single-part thumbnails, and whether a new portrait starts with a face. OK stores the
// options and writes the settings file; Cancel and the close box store nothing. Modeless,
// owned by the main window, created anew at every opening.
class OptionForm : public QDialog {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    OptionForm(frame::PelmoraSession& session, QWidget* owner);

    // Shows the stored options; the category boxes and the display choice are locked while
    // the parts palette is open. OK stays disabled until something changes.
    void Form_Load();
    void OKBTN_Click();
    void CancelBTN_Click();

    // A category box by its name ("rinkakuCK", ...); null for another name.
    QCheckBox* CategoryBox(const QString& name) const;

    QRadioButton* Option1 = nullptr; // overlay thumbnails
    QRadioButton* Option2 = nullptr; // single-part thumbnails
    QCheckBox* DfltfaceCK = nullptr;
    QPushButton* OKBTN = nullptr;
    QPushButton* CANCELBTN = nullptr;

private:
    QWidget* BuildPage();
    void MarkChanged();

    QList<QCheckBox*> categoryBoxes_;
    frame::OptionChoices choices_; // PartFlags and the kept-screens text
    int16_t OptChanged = 0;
};

} // namespace compose
