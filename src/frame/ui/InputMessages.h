#pragma once

#include <QString>

class QWidget;

namespace frame {

// An input-error message, titled "入力値エラー", with the exclamation icon.
void ShowInputMessage(QWidget* parent, const QString& text);

// The input-error message naming `characters`, which the Shift-JIS files cannot hold.
void ShowCharactersOutsideShiftJis(QWidget* parent, const QString& characters);

// Refuses a text typed for a Shift-JIS file that holds characters Shift-JIS cannot: shows the
// message naming them and returns true; false, showing nothing, for a text that can be stored.
bool RefuseOutsideShiftJis(QWidget* parent, const QString& text);

} // namespace frame
