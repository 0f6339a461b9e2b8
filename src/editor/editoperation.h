#pragma once
// One editor command with its parameters, as the editor window builds it from its menus and
// dialogs and as `vistrola-make edit` reads it from "--op NAME[:ARGS]". Both run it through
// ApplyOperation, so the window and the command line edit alike.

#include "editor/editops.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vistrola {

enum class EditOpKind {
    Rotate,         // angle
    FlipHorizontal,
    FlipVertical,
    Negative,
    Crop,           // left, top, right, bottom
    Sharpen,
    Smooth,
    Brightness,     // percent
    Contrast,       // increase
    EdgeDetection,
    Emboss,
    Gamma,          // gamma
    Grey,
    Resize,         // resize
    FormatConversion, // format
};

struct EditOperation {
    EditOpKind kind = EditOpKind::Negative;
    double angle = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int percent = 0;
    bool increase = true;
    double gamma = 1.0;
    ResizeParams resize;
    FormatParams format;

    // The operation in the command line's words, e.g. "rotate:90" or "resize:640,480,lanczos3".
    QString text() const;
};

// Reads "NAME[:ARGS]". Nothing, with `*error` set to a sentence for the user, when the name is
// unknown or an argument is missing, not a number or out of its range.
std::optional<EditOperation> ParseEditOperation(const QString &text, QString *error = nullptr);

// One line per operation: its syntax and what it does (for `vistrola-make edit --list`).
QStringList EditOperationHelp();

// Runs the operation from `src` into `out`; `src` is left as it was. Done, cancelled (through
// `progress`), or failed with a message when the parameters do not fit the picture or memory ran
// out; `out` is changed only when done.
OpResult ApplyOperation(const EditOperation &op, const EditImage &src, EditImage &out, ProgressSink *progress = nullptr);

} // namespace vistrola
