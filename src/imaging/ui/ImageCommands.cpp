/*
 * Connects the menu items that change colours, filter or combine pictures to their commands.
 * Commands that need no more than one number, or no input, are rows of two tables run by
 * RunValueCommand and RunPlainCommand; the others have a function each. A changing command first
 * takes the undo copy, then asks its questions, runs the operation through RunOnPicture and
 * finishes with a repaint and the undo item enabled. Cancel in a dialog returns before the picture
 * is touched.
 */
#include "imaging/ui/ImageCommands.h"

#include "frame/ui/MainForm.h"
#include "imaging/ui/ColorRes.h"
#include "imaging/ui/CommandFrame.h"
#include "imaging/ui/GetFilter.h"
#include "imaging/ui/GetValue.h"
#include "imaging/ui/ImagingState.h"
#include "imaging/ui/ModalDialog.h"
#include "imaging/ui/Resize.h"
#include "imaging/ui/Viewer.h"
#include "platform/picture/ColorOps.h"
#include "platform/picture/ColorRes.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Filters.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"

#include <QVariant>

namespace imaging {

namespace {

using platform::Picture;

// A command that asks one value and passes it, scaled, to one operation.
struct ValueCommand {
    // The menu item's name, which ConnectItem compares with the chosen one.
    const char* item;
    const char* title;
    const char* unitType;
    // In the unit the user sees; `start` has to lie between `min` and `max` or the dialog's bar
    // clamps it.
    int16_t min, max, start, largeStep, smallStep;
    // Receives the number as entered and does the scaling itself.
    std::function<platform::ImagingError(Picture&, int)> op;
    // Whether ViewNormal is called between the operation and the repaint.
    bool viewNormal;
};

// The vector is static because the connected handlers keep references to its rows; it must not
// change after the first call. The numbers in a row are minimum, maximum, start, large step and
// small step. The scale differs by row: a halftone angle of 45 is passed as 4500 and a brightness
// of 25 as 250, while hue, gamma and pixel sizes go through unchanged.
const std::vector<ValueCommand>& ValueCommands() {
    static const std::vector<ValueCommand> commands = {
        {"menuCHalfview", "ﾊｰﾌﾄｰﾝ(表示用)", "網点角度:", -360, 360, 0, 15, 1,
         [](Picture& p, int v) { return platform::Halftone(p, platform::kHalftoneView, 100 * v); }, true},
        {"menuCHalfprint", "ﾊｰﾌﾄｰﾝ(印刷用)", "網点角度:", -360, 360, 0, 15, 1,
         [](Picture& p, int v) { return platform::Halftone(p, platform::kHalftonePrint, 100 * v); }, true},
        {"menuCBringhtness", "輝度", "ﾚﾍﾞﾙ:", -100, 100, 0, 10, 1,
         [](Picture& p, int v) { return platform::Intensity(p, 10 * v); }, false},
        {"menuCContrast", "ｺﾝﾄﾗｽﾄ", "ﾚﾍﾞﾙ:", -100, 100, 0, 10, 1,
         [](Picture& p, int v) { return platform::Contrast(p, 10 * v); }, false},
        {"menuCHistContrast", "ﾋｽﾄｸﾞﾗﾑｺﾝﾄﾗｽﾄ", "ﾚﾍﾞﾙ:", -100, 100, 0, 10, 1,
         [](Picture& p, int v) { return platform::HistoContrast(p, 10 * v); }, false},
        {"menuCHeu", "色相", "回転角(°):", -360, 360, 0, 30, 1,
         [](Picture& p, int v) { return platform::Hue(p, v); }, false},
        {"menuCSaturation", "彩度", "彩度:", -100, 100, 0, 10, 1,
         [](Picture& p, int v) { return platform::Saturation(p, 10 * v); }, false},
        {"menuCGamma", "ｶﾞﾝﾏ補正", "ｶﾞﾝﾏ値:", 1, 500, 100, 10, 1,
         [](Picture& p, int v) { return platform::GammaCorrect(p, v); }, false},
        {"menuPosterize", "ﾎﾟｽﾀﾗｲｽﾞ", "ﾚﾍﾞﾙ:", 1, 64, 3, 5, 1,
         [](Picture& p, int v) { return platform::Posterize(p, v); }, false},
        {"menuCMosaic", "ﾓｻﾞｲｸ", "ﾀｲﾙの一辺の長さ(pixel):", 2, 64, 3, 5, 1,
         [](Picture& p, int v) { return platform::Mosaic(p, v); }, false},
        {"menuCAverage", "平均化", "隣接画素の範囲(pixel):", 2, 25, 3, 5, 1,
         [](Picture& p, int v) { return platform::Average(p, v); }, false},
        {"menuCMedian", "ﾒｼﾞｱﾝ", "隣接画素の範囲(pixel):", 2, 25, 3, 5, 1,
         [](Picture& p, int v) { return platform::Median(p, v); }, false},
        {"menuCSharpnes", "ｼｬｰﾌﾟﾈｽ", "ﾚﾍﾞﾙ:", -100, 100, 0, 10, 1,
         [](Picture& p, int v) { return platform::Sharpen(p, 10 * v); }, false},
        {"menuCAddnoise", "ﾉｲｽﾞ", "ﾚﾍﾞﾙ:", 0, 100, 10, 10, 1,
         [](Picture& p, int v) { return platform::AddNoise(p, 10 * v, platform::kNoiseAll); }, false},
    };
    return commands;
}

// A command without a dialog: one or more operations.
struct PlainCommand {
    const char* item;
    PictureOp op;
};

platform::ImagingError MakeMask(Picture& p) {
    return platform::GrayscaleGammaTimes(p, 20, 31);
}

// Static for the same reason as the value table: handlers refer to its rows for as long as they
// are connected.
const std::vector<PlainCommand>& PlainCommands() {
    static const std::vector<PlainCommand> commands = {
        {"menuCGrayscale", [](Picture& p) { return platform::Grayscale(p, 8); }},
        {"menuCInvert", [](Picture& p) { return platform::Invert(p); }},
        {"menuCContAve", [](Picture& p) { return platform::HistoEqualize(p); }},
        {"menuCStrech", [](Picture& p) { return platform::StretchIntensity(p); }},
        {"menuEMask", MakeMask},
    };
    return commands;
}

// Asks one value with the value dialog; nothing after Cancel.
std::optional<int> AskValue(Viewer& viewer, const ValueCommand& c) {
    GetValue dialog(viewer.Main());
    // InitTheForm takes the maximum before the minimum, the reverse of the struct's order. The
    // final 0 hides the size check box, so only the amount is of use here.
    dialog.InitTheForm(QString::fromUtf8(c.title), QString::fromUtf8(c.unitType), c.max, c.min, c.start,
                       c.largeStep, c.smallStep, 0);
    ShowModal(dialog);
    const std::optional<GetValue::Values> value = dialog.GetResults();
    if (!value) {
        return std::nullopt;
    }
    return value->amount;
}

// Asks for one item of a list; nothing after Cancel.
std::optional<int> AskChoice(Viewer& viewer, const QString& title, const QString& filters) {
    GetFilter dialog(viewer.Main());
    dialog.InitTheForm(title, filters);
    ShowModal(dialog);
    // The 16-bit row number widens to int, and an empty result stays empty.
    return dialog.GetResults();
}

void RunValueCommand(frame::PelmoraSession& session, const ValueCommand& c) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    // The undo copy is already taken here, so it holds the picture as it was before the operation.
    const std::optional<int> v = AskValue(*viewer, c);
    if (!v) {
        return;
    }
    RunOnPicture(*viewer, [&](Picture& p) { return c.op(p, *v); });
    if (c.viewNormal) {
        viewer->ViewNormal();
    }
    FinishImageCommand(*viewer);
}

void RunPlainCommand(frame::PelmoraSession& session, const PlainCommand& c) {
    if (Viewer* viewer = BeginImageCommand(session)) {
        RunOnPicture(*viewer, c.op);
        FinishImageCommand(*viewer);
    }
}

void menuCResolusion_Click(frame::PelmoraSession& session) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    ColorRes dialog(viewer->Main(), viewer->Document().Picture().Bits());
    ShowModal(dialog);
    const std::optional<ColorRes::Values> chosen = dialog.GetResults();
    if (!chosen) {
        return;
    }
    const ColorRes::Values c = *chosen;
    // The number of colours a depth can index: 2 for 1 bit, 16 for 4 bits and 256 for 8. Deeper
    // pictures have no palette and pass 0.
    const int colours = c.bits <= 8 ? 1 << c.bits : 0;
    RunOnPicture(*viewer,
                 [=](Picture& p) { return platform::ColorRes(p, c.bits, c.palette, c.dither, colours); });
    // Called whether or not the conversion succeeded, since RunOnPicture reports an error without
    // returning it.
    viewer->ViewNormal();
    FinishImageCommand(*viewer);
}

void menuCDetect_Click(frame::PelmoraSession& session) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    // The pointer is set while the dialog exists and cleared after the inner block has destroyed
    // it, on Cancel as well.
    Imaging(session).ResizeSource = viewer->Lead_view;
    std::optional<Resize::Values> range;
    {
        Resize dialog(session, viewer->Main());
        dialog.InitTheForm(Resize::kIntensityRange);
        ShowModal(dialog);
        range = dialog.GetResults();
    }
    Imaging(session).ResizeSource = nullptr;
    if (range) {
        // In this mode the dialog's two values are the lower and upper end of the intensity range.
        const int low = range->value1, high = range->value2;
        RunOnPicture(*viewer, [=](Picture& p) { return platform::IntensityDetect(p, low, high); });
        FinishImageCommand(*viewer);
    }
}

// Any failure of the colour dialog, Cancel included, ends the fill silently.
void menuCFill_Click(frame::PelmoraSession& session) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    const std::optional<QColor> colour =
        platform::Dialogs().ChooseColor(viewer->Main(), {Qt::black, QStringLiteral("塗り潰しの色"), false});
    if (!colour || !colour->isValid()) {
        return;
    }
    // QColor::rgb gives an opaque value, so any transparency in the chosen colour is dropped.
    RunOnPicture(*viewer, [rgb = colour->rgb()](Picture& p) { return p.Fill(rgb); });
    FinishImageCommand(*viewer);
}

void menuCCout_Click(frame::PelmoraSession& session) {
    // Counting changes nothing, so the window is looked up directly: no undo copy, no repaint, and
    // the undo item stays as it is.
    Viewer* viewer = ActiveViewer(session);
    if (!viewer) {
        return;
    }
    int count = 0;
    // A result that tests true is an error, and the command then ends without a message.
    if (platform::GetColorCount(viewer->Document().Picture(), count)) {
        return;
    }
    platform::Dialogs().Message(viewer->Main(),
                                QStringLiteral(" %1色 がこのﾋﾞｯﾄﾏｯﾌﾟに使用されています。").arg(count),
                                QString(), platform::MsgButtons::Ok, platform::MsgIcon::None);
}

void menuCEmboss_Click(frame::PelmoraSession& session) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    // The row number goes to Emboss as the direction, so the order of the list matters: 上 is 0, 左
    // is 2 and 右上 is 7.
    const std::optional<int> direction =
        AskChoice(*viewer, QStringLiteral("ｴﾝﾎﾞｽ"), QStringLiteral("上;左上;左;左下;下;右下;右;右上"));
    if (!direction) {
        return;
    }
    // Serves only as the texts and limits for AskValue. It is in no table, so its empty item name
    // and null operation are never used.
    static const ValueCommand kDepth = {"", "ｴｯｼﾞの高さ", "ｴｯｼﾞ高:", 0, 100, 50, 10, 1, nullptr, false};
    const std::optional<int> depth = AskValue(*viewer, kDepth);
    if (!depth) {
        return;
    }
    // The edge height is scaled by ten: the start value 50 is passed as 500.
    RunOnPicture(*viewer, [=](Picture& p) { return platform::Emboss(p, *direction, 10 * *depth); });
    FinishImageCommand(*viewer);
}

void menuCEnhancp_Click(frame::PelmoraSession& session) {
    Viewer* viewer = BeginImageCommand(session);
    if (!viewer) {
        return;
    }
    // The edges are worked out in a second picture, because the original pixels are still needed
    // for the addition.
    Picture scratch = viewer->Document().Picture();
    RunOnPicture(*viewer, [&scratch](Picture& p) {
        const auto error = platform::EdgeFilter(scratch, platform::kEdgeLaplacian);
        // If the edge filter fails, its error is returned and the picture is left as it was.
        // Otherwise the edges are added over the full size of the scratch picture, from corner to
        // corner.
        return error ? error
                     : platform::Combine(p, 0, 0, scratch.Width(), scratch.Height(), scratch, 0, 0,
                                         platform::kCombineAdd);
    });
    FinishImageCommand(*viewer);
}

// Lays the picture of a chosen open image window under the active one.
void menuCUnderlay_Click(frame::PelmoraSession& session) {
    Viewer* target = BeginImageCommand(session);
    if (!target) {
        return;
    }
    const ChildWindowList& children = Imaging(session).Children;
    // A handle without an image window gives an empty caption. GetFilter keeps empty pieces as
    // rows, so such a piece still counts in the numbering.
    const QString list = children.BuildKidList([&session](int32_t handle) {
        const Viewer* viewer = ViewerOfHandle(session.Registry, handle);
        return viewer ? viewer->windowTitle() : QString();
    });
    const std::optional<int> chosen = AskChoice(*target, QStringLiteral("ｱﾝﾀﾞｰﾚｲ ｲﾒｰｼﾞ"), list);
    if (!chosen) {
        return;
    }
    // The row is cast straight to UnderlayMode further down, so these entries have to stay in the
    // order of that enum, starting at 0.
    const std::optional<int> mode =
        AskChoice(*target, QStringLiteral("ｱﾝﾀﾞｰﾚｲ ｴﾌｪｸﾄ"), QStringLiteral("ﾀｲﾙ;ｽﾄﾚｯﾁ"));
    if (!mode) {
        return;
    }
    // A caption holding ";" makes more entries than windows; an entry past the windows is the last one.
    const int index = std::min<int>(*chosen, children.KidCount - 1);
    // With three windows and row 4 chosen, the index is 2. The lookup may still find no image
    // window for the handle, and the command then ends with the picture unchanged.
    const Viewer* source = ViewerOfHandle(session.Registry, children.Kids[index]);
    if (!source) {
        return;
    }
    // Nothing here keeps the user from choosing the target itself, so Underlay reads from a
    // separate picture and not from the one it is changing.
    const Picture scratch = source->Document().Picture();
    target->Form_Activate();
    RunOnPicture(*target, [&scratch, m = *mode](Picture& p) {
        return platform::Underlay(p, scratch, static_cast<platform::UnderlayMode>(m));
    });
    FinishImageCommand(*target);
}

} // namespace

void ConnectImageCommands(frame::MainForm& main) {
    static const char* const kConnected = "imagingCommandsConnected";
    // The mark is a dynamic property of the window, so each main window is connected once. Without
    // it, a second call would make one menu choice run its command twice.
    if (main.property(kConnected).toBool()) {
        return;
    }
    main.setProperty(kConnected, true);
    for (const ValueCommand& c : ValueCommands()) {
        // `c` refers to a row of the static table and not to a loop copy, so the reference stays
        // valid after the loop.
        ConnectItem(main, c.item, [&c](frame::PelmoraSession& session) { RunValueCommand(session, c); });
    }
    for (const PlainCommand& c : PlainCommands()) {
        ConnectItem(main, c.item, [&c](frame::PelmoraSession& session) { RunPlainCommand(session, c); });
    }
    ConnectItem(main, "menuCResolusion", menuCResolusion_Click);
    ConnectItem(main, "menuCDetect", menuCDetect_Click);
    ConnectItem(main, "menuCFill", menuCFill_Click);
    ConnectItem(main, "menuCCout", menuCCout_Click);
    ConnectItem(main, "menuCEmboss", menuCEmboss_Click);
    ConnectItem(main, "menuCEnhancp", menuCEnhancp_Click);
    ConnectItem(main, "menuCUnderlay", menuCUnderlay_Click);
    // Placed behind the same guard, as ConnectGeometryCommands has none of its own.
    ConnectGeometryCommands(main);
}

} // namespace imaging
