#pragma once

#include "frame/state/TextEffectValues.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/picture/Picture.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace compose {

// The text-stamp window "文字編集": edits the five text stamps of the portrait; the
// composition window draws them over its canvas. A tool window owned by the main window;
// there is one at a time, and it may exist hidden. The slot it edits is the session's.
class Character : public QWidget {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    Character(frame::PelmoraSession& session, QWidget* owner);

    // Set-up when the window loads (it stays hidden).
    void Form_Load();

    // Has the composition window lay the stamps out and draw them over its canvas; nothing
    // while there is no composition window.
    void Disp_Character();
    // The slot being edited (1..5), 0 while the window closes.
    int CurStamp() const { return session_.Windows().EditedStamp; }

    void Command1_Click();          // "フォント": the effect-text dialog
    void Command2_Click(int index); // slot buttons "1".."5"
    void Command3_Click();          // "消去"
    void Command4_MouseDown(int index);
    void Command4_MouseUp();
    void Command5_Click(); // "ＯＫ"
    void Text1_Change();

    bool ArrowStop = false;
    frame::TextEffectValues LEADDlg1;
    platform::Picture LEAD1; // the dialog's sample picture

    QPushButton* Command1;
    std::array<QPushButton*, 5> Command2{};
    QPushButton* Command3;
    std::array<QPushButton*, 4> Command4{};
    QPushButton* Command5;
    QLineEdit* Text1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const frame::StampRecord& Stamp(int slot) const;
    void HighlightSlotButton(int index);
    void SetText1(const QString& text);
    // After a layout (a new or opened portrait, an undo or a redo may have replaced the stamps)
    // the box shows the edited slot's text again, so that ＯＫ draws the text the box shows;
    // the stamp is not written back.
    void ShowEditedText();
};

// The loaded text-stamp window, or null.
Character* LoadedCharacter(const frame::WindowRegistry& registry);
// The text-stamp window, loaded hidden when it does not exist yet.
Character& CharacterWindow(frame::PelmoraSession& session);

} // namespace compose
