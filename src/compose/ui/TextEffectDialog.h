#pragma once

#include "frame/state/TextEffectValues.h"
#include "platform/picture/Picture.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace compose {

// The effect-text dialog: text, font, effect style, colours, depths and effect value, with
// a preview of the text drawn over the sample picture.
class TextEffectDialog : public QDialog {
    Q_OBJECT
public:
    TextEffectDialog(QWidget* owner, const frame::TextEffectValues& values, const platform::Picture& sample);

    // The values as the dialog's fields hold them now.
    frame::TextEffectValues Values() const;

    // The fields, for the window's user and for tests.
    QLineEdit* TextBox() const { return text_; }
    QComboBox* FontBox() const { return font_; }
    QSpinBox* SizeBox() const { return size_; }
    QCheckBox* BoldBox() const { return bold_; }
    QCheckBox* ItalicBox() const { return italic_; }
    QCheckBox* UnderlineBox() const { return underline_; }
    QCheckBox* StrikethroughBox() const { return strikethrough_; }
    QComboBox* StyleBox() const { return style_; }
    QPushButton* ColorButton(int index) const { return colorButtons_[index]; }
    QSpinBox* DepthXBox() const { return depthX_; }
    QSpinBox* DepthYBox() const { return depthY_; }
    QSpinBox* ParamBox() const { return param_; }
    QLabel* Preview() const { return preview_; }

private:
    void ChooseColor(int index);
    void ShowColor(int index);
    void UpdatePreview();

    platform::Picture sample_;
    std::array<int32_t, 3> colors_{};
    QLineEdit* text_;
    QComboBox* font_;
    QSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strikethrough_;
    QComboBox* style_;
    std::array<QPushButton*, 3> colorButtons_{};
    QSpinBox* depthX_;
    QSpinBox* depthY_;
    QSpinBox* param_;
    QLabel* preview_;
};

// Runs the dialog modally; true when the user confirmed. Tests install their own runner,
// which works the dialog's fields and answers without an event loop.
using TextDialogRunner = std::function<bool(TextEffectDialog&)>;
// Installs a runner (an empty one restores the modal run); returns the one it replaces.
TextDialogRunner SetTextDialogRunner(TextDialogRunner runner);

// Shows the dialog over `owner` with `values` and the sample picture; the choices when the user
// confirmed, nothing when cancelled.
[[nodiscard]] std::optional<frame::TextEffectValues>
ShowTextDialog(QWidget* owner, const frame::TextEffectValues& values, const platform::Picture& sample);

} // namespace compose
