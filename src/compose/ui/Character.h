#pragma once

#include "compose/TextEffectValues.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/picture/Picture.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace compose {

// The text-stamp window "文字編集": edits the five text stamps of the portrait and draws
// them over the composition window's canvas. A tool window owned by the main window; there
// is one at a time, and it may exist hidden.
class Character : public QWidget {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    Character(frame::PelmoraSession& session, QWidget* owner);

    // Set-up when the window loads (it stays hidden).
    void Form_Load();

    // Draws every shown stamp onto the composition window's canvas; nothing while there is
    // no composition window. With BurnStamps set the stamps go into the canvas picture itself,
    // and BurnStamps is cleared afterwards.
    void Disp_Character();

    void Command1_Click();          // "フォント": the effect-text dialog
    void Command2_Click(int index); // slot buttons "1".."5"
    void Command3_Click();          // "消去"
    void Command4_MouseDown(int index);
    void Command4_MouseUp();
    void Command5_Click(); // "ＯＫ"
    void Text1_Change();

    int16_t CurStamp = 0;
    bool ArrowStop = false;
    bool BurnStamps = false;
    TextEffectValues LEADDlg1;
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
    void PushHistory();
    // One step of an arrow, or false at the canvas edge.
    bool StepArrow(int index);
};

// The loaded text-stamp window, or null.
Character* LoadedCharacter(const frame::WindowRegistry& registry);
// The text-stamp window, loaded hidden when it does not exist yet.
Character& CharacterWindow(frame::PelmoraSession& session);

// The composition's and the canvas's call: draws the stamps over the canvas.
void Disp_Character(frame::PelmoraSession& session);
// Writes the stamps into the canvas picture itself (the export of the portrait as an image).
void BurnStampsIntoCanvas(frame::PelmoraSession& session);

} // namespace compose
